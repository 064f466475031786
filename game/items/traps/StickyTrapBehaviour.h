#pragma once
// A sticky trap the player lays: it finds the ground and any obstacle ahead, flies its mock-up from the
// hand to its launch point, then scatters its sticky elements around. From the landing on it stuns the
// antagonist that runs into its stun trigger (the antagonist's stun trigger finds this component on the
// trap's rigid body).
//
// Content ("type": "StickyTrapBehaviour"): "_mockup", "_launchPoint", "_stunTrigger" (transforms), "_bodies"
// (the elements' rigid bodies, in order), "_force" (3), "_upForce" (0.2), "_dropElementsOffset" (1),
// "_interactionColliderOffset" (1.5), "_downCastDistance" (10), "_colliderDownCastDistance" (10),
// "_forwardCastDistance" (1.5), "_distanceToObstacle" (0.15), "_mockupAnimationDuration" (0.35),
// "_timeToActivate" (1).

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/movement/TransformMovement.h"
#include "game/interaction/IEnemyStun.h"
#include "game/items/traps/TrapData.h"

namespace MainGame::Traps {

class StickyTrapBehaviour : public engine::Behaviour, public AntagonistBrain::Stun::IEnemyStun {
public:
    StickyTrapBehaviour() = default;
    // A copy has the designer's settings; its record, routine and mover are its own.
    StickyTrapBehaviour(const StickyTrapBehaviour& other);
    HUSH_CLONABLE(StickyTrapBehaviour)
    void OnCloned(const engine::CloneMap& map) override;

    static void Describe(engine::Fields<StickyTrapBehaviour>& f);

    [[nodiscard]] AntagonistBrain::States::EnemyStunType StunType() const override {
        return AntagonistBrain::States::EnemyStunType::StickyTrap;
    }
    [[nodiscard]] bool CanStun() const override { return _canStun; }
    void SetActiveStun(bool active) override { _canStun = active; }
    [[nodiscard]] const std::string& Id() const { return _trapData.Id; }
    [[nodiscard]] const TrapData& Data() const { return _trapData; }

    // Keeps the record and makes the mock-up's mover.
    void Initialize(TrapData trapData);
    // Records the elements' poses, switches them off, sets the trap's own pose and starts the mock-up's
    // flight from the hand (the item pose) to the launch point.
    void PlaceTrap(const engine::Vector3& itemPointForward, const engine::Vector3& itemPosition,
                   const engine::Quaternion& itemRotation, const engine::Vector3& itemScale);

protected:
    void OnDestroy() override;

private:
    void SetSelfPosition(const engine::Vector3& itemPointForward, const engine::Vector3& itemPosition);
    engine::Task<> MoveMockup(engine::Vector3 itemPosition, engine::Quaternion itemRotation,
                              engine::Vector3 itemScale, engine::CancellationToken token);
    void SetElementsPositions();
    void SetElementsActive(bool active);

    engine::Ref<engine::Transform> _mockup;
    engine::Ref<engine::Transform> _launchPoint;
    engine::Ref<engine::Transform> _stunTrigger;
    std::vector<engine::Ref<engine::Rigidbody>> _bodies;
    float _force = 3;
    float _upForce = 0.2f;
    float _dropElementsOffset = 1;
    float _interactionColliderOffset = 1.5f;
    float _downCastDistance = 10;
    float _colliderDownCastDistance = 10;
    float _forwardCastDistance = 1.5f;
    float _distanceToObstacle = 0.15f;
    float _mockupAnimationDuration = 0.35f;
    float _timeToActivate = 1;
    TrapData _trapData;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    std::unique_ptr<Presentation::TransformMovement> _movement;
    bool _canStun = false;
};

}  // namespace MainGame::Traps
