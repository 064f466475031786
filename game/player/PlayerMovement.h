#pragma once
// The player's walking: camera-relative input at the speed model's speed, gravity and the jump, ladder
// climbing, hard landings (OnFall) and the push body that shoves loose objects ahead of the player.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/BaseMovement.h"
#include "game/player/IClimbing.h"
#include "game/player/ICrouching.h"
#include "game/player/PlayerSpeedModel.h"

namespace MainGame::Character {

class PlayerMovement final : public BaseMovement<PlayerSpeedModel> {
public:
    static void Describe(engine::Fields<PlayerMovement>& f);

    engine::Event<> OnFall;

    [[nodiscard]] float CurrentSpeed() { return SpeedModel().CurrentSpeed(); }
    [[nodiscard]] bool IsCrouching() const;
    [[nodiscard]] bool IsClimbing() const;
    [[nodiscard]] bool IsJump() const { return _isJump; }
    [[nodiscard]] float VerticalSpeed() const { return _currentVerticalSpeed; }
    // What the mover actually did in the last step (distance over time).
    [[nodiscard]] engine::Vector3 Velocity() const;

    // Refused while jumping, climbing or already crouched.
    void Crouch();
    // Refused while climbing or standing; a blocked stand-up keeps the crouch speed.
    void StandUp();
    void SetHeavyItem(bool value);
    void SetSlowZone(bool value);
    void SetElectricTrap(bool value);
    // Refused while jumping, crouching or climbing.
    void Jump();

    // The crouch and climbing components, each also an ICrouching or IClimbing; content sets them too.
    void SetStates(engine::Behaviour* crouching, engine::Behaviour* climbing);
    void SetPushBody(engine::Rigidbody* pushBody, engine::Transform* target);
    [[nodiscard]] ICrouching* Crouching() const;
    [[nodiscard]] IClimbing* Climbing() const;

protected:
    void Awake() override;
    [[nodiscard]] std::unique_ptr<PlayerSpeedModel> GetSpeedModel() override;
    [[nodiscard]] bool IsExtendSensorRange() override;
    void UpdateVelocity(engine::Vector3& velocity) override;
    void Subscribe() override;
    void Unsubscribe() override;
    void GroundedChanged() override;
    [[nodiscard]] engine::Vector3 CalculateMovementDirection(float forward, float side) override;

private:
    void StandUpPose();
    void UpdateVerticalSpeed(float dt);

    engine::Ref<engine::Rigidbody> _playerBody;
    engine::Ref<engine::Rigidbody> _pushBody;
    engine::Ref<engine::Transform> _pushBodyTarget;
    engine::Ref<engine::Behaviour> _climbing;   // a component that is an IClimbing
    engine::Ref<engine::Behaviour> _crouching;  // a component that is an ICrouching
    float _movementSpeed = 0;
    float _crouchSpeedMultiplier = 0;
    float _heavyItemMultiplier = 0.5f;
    float _slowZoneMultiplier = 0.5f;
    float _trapMultiplier = 0.65f;
    float _jumpSpeed = 10;
    float _gravity = 25;
    float _increaseGroundForce = 2;
    float _pushBodySpeed = 0;
    float _minFallDistance = 0;
    float _currentVerticalSpeed = 0;
    bool _isJump = false;

    engine::Subscription _climbingStart;
};

}  // namespace MainGame::Character
