#pragma once
// The player's physical rig as the rest of the game meets it: movement, pose and speed requests go to the
// movement component; placing the body also snaps the smoothed camera so a teleport does not glide; the
// crouch, stand-up and fall notifications are re-raised while this component is enabled.

#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SmoothFollow.h"
#include "game/core/IChangableTransform.h"
#include "game/game_state/IMovable.h"
#include "game/interaction/HeavyItem.h"
#include "game/interaction/ICharacter.h"
#include "game/interaction/IDoorsOpening.h"
#include "game/interaction/IPlayerCharacter.h"
#include "game/player/PlayerMovement.h"

namespace MainGame::Character {

// A smoothing component of the camera root (engine/scene/SmoothFollow.h): jumps to where it is heading.
using ISmoothFollow = engine::ISmoothFollow;

class PlayerBody final : public engine::Behaviour,
                         public ICharacter,
                         public IPlayerCharacter,
                         public Interaction::IDoorsOpening,
                         public IMovable,
                         public AntagonistBrain::Movement::IChangableTransform,
                         public Interaction::IHeavyItemCarrier {
public:
    static void Describe(engine::Fields<PlayerBody>& f);

    engine::Event<> OnCrouch;
    engine::Event<> OnStandUp;
    engine::Event<> OnFall;

    [[nodiscard]] PlayerBody& Body() override { return *this; }
    [[nodiscard]] bool MovementEnabled() const { return _movement && _movement->enabled(); }
    void SetMovementEnabled(bool enabled) {
        if (_movement) _movement->SetEnabled(enabled);
    }
    [[nodiscard]] engine::Transform* CatchPoint() const { return _catchPoint.Get(); }
    [[nodiscard]] const ClimbingData* GetClimbingData() const;
    [[nodiscard]] bool IsCrouching() const { return _movement && _movement->IsCrouching(); }
    [[nodiscard]] bool IsClimbing() const { return _movement && _movement->IsClimbing(); }
    [[nodiscard]] bool IsGrounded() const { return _movement && _movement->IsGrounded(); }
    [[nodiscard]] engine::Vector3 Position() const override;
    [[nodiscard]] engine::Quaternion Rotation() const override;
    [[nodiscard]] engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    [[nodiscard]] PlayerMovement* Movement() const { return _movement.Get(); }
    // The body's speed over the walking speed (about 1 at full walking speed); 0 while the speed is 0.
    [[nodiscard]] float VelocityMagnitude() const;
    [[nodiscard]] int Priority() const override { return 2; }
    [[nodiscard]] bool AutoOpen() const override { return false; }

    void Move(float forward, float side) override;
    void Crouch();
    void StandUp();
    void Jump();
    void SetHeaviItem(bool value) override;
    void SetSlowZone(bool value);
    void SetElectricTrap(bool value);
    void SetActive(bool active) { gameObject().SetActive(active); }

    void SetPosition(const engine::Vector3& position) override;
    void SetRotation(const engine::Quaternion& rotation) override;
    void SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) override;

    // The camera root's smoothing components, when the rig has them (they are reset after a teleport).
    void SetCameraSmoothing(ISmoothFollow* position, ISmoothFollow* rotation);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ResetCameraSmoothing();

    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<PlayerMovement> _movement;
    engine::Ref<engine::Behaviour> _smoothCameraPosition;  // components that are ISmoothFollow
    engine::Ref<engine::Behaviour> _smoothCameraRotation;
    engine::Ref<engine::Behaviour> _crouching;  // an ICrouching
    engine::Ref<engine::Behaviour> _climbing;   // an IClimbing
    engine::Ref<engine::Transform> _catchPoint;

    ISmoothFollow* _positionSmoothing = nullptr;  // set by hand (tests); content uses the refs
    ISmoothFollow* _rotationSmoothing = nullptr;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Character
