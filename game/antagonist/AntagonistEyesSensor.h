#pragma once
// The antagonist's sight. Every frame, after all per-frame ticks (so the state machine reads the previous
// frame's answer), it tests a view cone and a small fan of rays toward the player; a sighting builds up
// over time (faster at higher attentiveness, at once when the player is very close) before OnGetInSight.
// It also steers the head's aim point toward the player's head while it sees the player.
//
// A scene service, bound once, created eagerly, late-ticked and disposed by the scene container.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Character {
class Player;
}
namespace MainGame::Data::Characters {
class AntagonistEyesData;
}

namespace MainGame::AntagonistBrain {

class AntagonistBindings;
class AntagonistStats;

class AntagonistEyesSensor : public engine::ILateTickable, public engine::IDisposable {
public:
    // Takes the eyes (RaycastPoint), the aim point and its resting point from `bindings` and listens to the
    // stats' permanent visibility. Throws engine::ArgumentNullException for a missing service; the bindings
    // throw InvalidOperationException for a point the template leaves unset.
    AntagonistEyesSensor(std::shared_ptr<AntagonistStats> stats, std::shared_ptr<Character::Player> player,
                         std::shared_ptr<const Data::Characters::AntagonistEyesData> eyesData,
                         const AntagonistBindings& bindings);
    ~AntagonistEyesSensor() override;
    AntagonistEyesSensor(const AntagonistEyesSensor&) = delete;
    AntagonistEyesSensor& operator=(const AntagonistEyesSensor&) = delete;

    engine::Event<> OnGetInSight;
    engine::Event<> OnGetOutSight;

    // The eyes saw the player in their last check and the antagonist may see the player, or the stats make
    // the player visible everywhere.
    [[nodiscard]] virtual bool IsPlayerVisible() const;

    // The sight test of this frame; see the .cpp.
    void LateTick() override;
    void Dispose() override;

private:
    void PermanentVisibleChanged();
    void PlaceAimPoint();
    void CheckVisibility();
    void SeePlayer();
    [[nodiscard]] bool LookingAtPlayer() const;
    [[nodiscard]] bool RaysHitPlayer() const;
    [[nodiscard]] bool RayHitsPlayer(const engine::Vector3& origin, const engine::Vector3& direction) const;

    std::shared_ptr<AntagonistStats> _stats;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<const Data::Characters::AntagonistEyesData> _eyesData;
    engine::Ref<engine::Transform> _raycastPoint;
    engine::Ref<engine::Transform> _aimPoint;
    engine::Ref<engine::Transform> _defaultAimPoint;
    engine::Vector3 _playerDirection{0, 0, 0};
    engine::Vector3 _velocity{0, 0, 0};
    float _angleToPlayer = 0;  // degrees
    float _timer = 0;          // sighting progress, 0..1
    bool _isPlayerVisible = false;
    engine::Subscription _permanentVisibleChanged;
};

}  // namespace MainGame::AntagonistBrain
