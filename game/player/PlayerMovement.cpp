/*
 * Adds the vertical speed to the step's velocity, steers the push body, and works out the movement
 * direction on a ladder. The jump flag and the vertical speed are shared state: Jump sets both,
 * UpdateVerticalSpeed brings them back to rest, and GroundedChanged reads the speed to judge a
 * landing. Changes of pose, load or zone set a flag in the speed model and must then recalculate
 * it.
 */
#include "game/player/PlayerMovement.h"

#include <cmath>

#include "engine/content/FieldReaders.h"
#include "engine/core/Time.h"

namespace MainGame::Character {

using engine::Vector3;

void PlayerMovement::Describe(engine::Fields<PlayerMovement>& f) {
    f.Ref("_mover", &PlayerMovement::_mover)
        .Ref("_playerBody", &PlayerMovement::_playerBody)
        .Ref("_pushBody", &PlayerMovement::_pushBody)
        .Ref("_pushBodyTarget", &PlayerMovement::_pushBodyTarget)
        .Ref("_climbing", &PlayerMovement::_climbing)
        .Ref("_crouching", &PlayerMovement::_crouching)
        .Field("_movementSpeed", &PlayerMovement::_movementSpeed)
        .Field("_crouchSpeedMultiplier", &PlayerMovement::_crouchSpeedMultiplier)
        .Field("_heavyItemMultiplier", &PlayerMovement::_heavyItemMultiplier)
        .Field("_slowZoneMultiplier", &PlayerMovement::_slowZoneMultiplier)
        .Field("_trapMultiplier", &PlayerMovement::_trapMultiplier)
        .Field("_jumpSpeed", &PlayerMovement::_jumpSpeed)
        .Field("_gravity", &PlayerMovement::_gravity)
        .Field("_increaseGroundForce", &PlayerMovement::_increaseGroundForce)
        .Field("_pushBodySpeed", &PlayerMovement::_pushBodySpeed)
        .Field("_minFallDistance", &PlayerMovement::_minFallDistance);
}

// Null when no component is set or when it does not implement the interface, so callers check the
// result.
ICrouching* PlayerMovement::Crouching() const {
    return dynamic_cast<ICrouching*>(_crouching.Get());
}
IClimbing* PlayerMovement::Climbing() const {
    return dynamic_cast<IClimbing*>(_climbing.Get());
}

bool PlayerMovement::IsCrouching() const {
    const ICrouching* crouching = Crouching();
    return crouching && crouching->IsCrouching();
}
bool PlayerMovement::IsClimbing() const {
    const IClimbing* climbing = Climbing();
    return climbing && climbing->IsClimbing();
}

Vector3 PlayerMovement::Velocity() const {
    return _mover ? _mover->velocity() : Vector3{0, 0, 0};
}

// The climbing-start subscription belongs to the old component, so an active movement drops it and
// connects to the new one. This also switches the push body off and on again.
void PlayerMovement::SetStates(engine::Behaviour* crouching, engine::Behaviour* climbing) {
    const bool resubscribe = isActiveAndEnabled();
    if (resubscribe) Unsubscribe();
    _crouching = crouching;
    _climbing = climbing;
    if (resubscribe) Subscribe();
}

void PlayerMovement::SetPushBody(engine::Rigidbody* pushBody, engine::Transform* target) {
    _pushBody = pushBody;
    _pushBodyTarget = target;
}

void PlayerMovement::Awake() {
    if (!_mover) _mover = GetComponent<engine::CharacterMover>();
}

// The walking speed is both base and cap. A negative one makes the model's constructor throw.
std::unique_ptr<PlayerSpeedModel> PlayerMovement::GetSpeedModel() {
    return std::make_unique<PlayerSpeedModel>(_movementSpeed, _movementSpeed, _crouchSpeedMultiplier,
                                              _heavyItemMultiplier, _slowZoneMultiplier, _trapMultiplier);
}

void PlayerMovement::Crouch() {
    ICrouching* crouching = Crouching();
    if (_isJump || IsClimbing() || !crouching || crouching->IsCrouching()) return;
    crouching->Crouch();
    SpeedModel().SetCrouch(true);
    SpeedModel().CalculateSpeed();
}

void PlayerMovement::StandUp() {
    if (IsClimbing() || !IsCrouching()) return;
    StandUpPose();
}

// Also the handler for the start of a climb, which cannot use StandUp because that refuses while
// climbing.
void PlayerMovement::StandUpPose() {
    ICrouching* crouching = Crouching();
    if (!crouching) return;
    crouching->StandUp();
    if (crouching->IsCrouching()) return;  // the head room was taken
    SpeedModel().SetCrouch(false);
    SpeedModel().CalculateSpeed();
}

void PlayerMovement::SetHeavyItem(bool value) {
    SpeedModel().SetHeavyItem(value);
    SpeedModel().CalculateSpeed();
}
void PlayerMovement::SetSlowZone(bool value) {
    SpeedModel().SetSlowZone(value);
    SpeedModel().CalculateSpeed();
}
void PlayerMovement::SetElectricTrap(bool value) {
    SpeedModel().SetElectricTrap(value);
    SpeedModel().CalculateSpeed();
}

// The jump speed replaces the vertical speed instead of adding to it.
void PlayerMovement::Jump() {
    if (_isJump || IsCrouching() || IsClimbing()) return;
    _isJump = true;
    _currentVerticalSpeed = _jumpSpeed;
}

bool PlayerMovement::IsExtendSensorRange() {
    return !IsClimbing() && !_isJump;
}

void PlayerMovement::UpdateVerticalSpeed(float dt) {
    const bool grounded = IsGrounded();
    if (_isJump) {
        _currentVerticalSpeed -= _gravity * dt;
        // Ground counts as a landing only once the rise is spent, since the sensor may still
        // report ground just after take-off. With speed 10, gravity 25 and steps of 0.02 s, each
        // step takes off 0.5, so the jump lasts about 20 steps at least.
        if (_currentVerticalSpeed <= 0 && grounded) {
            _currentVerticalSpeed = 0;
            _isJump = false;
        }
        return;
    }
    if (!grounded) {
        _currentVerticalSpeed -= _gravity * dt;
    } else if (_currentVerticalSpeed <= 0) {
        _currentVerticalSpeed = 0;
    }
}

void PlayerMovement::UpdateVelocity(Vector3& velocity) {
    const float dt = engine::Time::fixedDeltaTime();
    const IClimbing* climbing = Climbing();
    // While climbing or at the peak, gravity is neither accumulated nor applied; the vertical
    // speed and the jump flag keep their last values.
    const bool atPeak = climbing && climbing->IsClimbingPeak();
    if (!IsClimbing() && !atPeak) {
        UpdateVerticalSpeed(dt);
        velocity += transform().up() * _currentVerticalSpeed;
    }
    engine::Rigidbody* pushBody = _pushBody.Get();
    engine::Transform* target = _pushBodyTarget.Get();
    if (pushBody && target) {
        Vector3 d = target->position() - pushBody->position();
        // A distant target is chased at constant speed, and within one unit the body slows in
        // proportion: offset 3 becomes 1, offset 0.5 stays 0.5.
        if (engine::Vector::SqrMagnitude(d) > 1) d = engine::Vector::Normalized(d);
        pushBody->SetVelocity(d * _pushBodySpeed * dt);
        const Vector3 flat = engine::Vector::ProjectOnPlane(GetForward(), engine::Vectors::up);
        // Looking straight up or down leaves no flat direction to face, so the body keeps its
        // rotation.
        if (engine::Vector::SqrMagnitude(flat) > 0)
            pushBody->SetRotation(engine::Rotation::LookRotation(flat, engine::Vectors::up));
    }
}

// The push body is switched on here and off in Unsubscribe, together with the climbing
// subscription.
void PlayerMovement::Subscribe() {
    if (IClimbing* climbing = Climbing())
        _climbingStart = climbing->OnClimbingStart.Connect([this] { StandUpPose(); });
    if (_pushBody) _pushBody->gameObject().SetActive(true);
}

void PlayerMovement::Unsubscribe() {
    _climbingStart.Reset();
    if (_pushBody) _pushBody->gameObject().SetActive(false);
}

// The landing speed is the movement's own vertical speed: the mover, not the simulation, moves the body,
// so the rigid body has no falling velocity of its own to read.
void PlayerMovement::GroundedChanged() {
    if (IsClimbing() || !IsGrounded()) return;
    // Falling speed is negative, hence the sign change: threshold 12 and speed -15 fire the event,
    // speed -8 does not. This needs the speed from before UpdateVerticalSpeed zeroes it on the
    // ground.
    if (_minFallDistance <= -_currentVerticalSpeed) OnFall.Invoke();
}

Vector3 PlayerMovement::CalculateMovementDirection(float forward, float side) {
    const IClimbing* climbing = Climbing();
    if (!climbing || !climbing->IsClimbing() || !climbing->GetClimbingData()) {
        return BaseMovement::CalculateMovementDirection(forward, side);
    }
    const ClimbingData& data = *climbing->GetClimbingData();
    // On a ladder the view direction is laid into the ladder's plane and scaled by the forward
    // input; the side input counts only in the grounded case below.
    const Vector3 c = engine::Vector::ProjectOnPlane(GetForward(), data.Normal);
    Vector3 m = c * forward;
    // This is the movement without its part along Up. The test below rounds its dot product with
    // -Forward, so anything above 0.5 (within 60 degrees) passes and leaves the movement as it is,
    // while exactly 0.5 rounds to 0 and does not.
    const Vector3 h = engine::Vector::ProjectOnPlane(m, -data.Up);
    // Rounding half to even, as the default floating-point mode does.
    if (std::nearbyint(engine::Vector::Dot(engine::Vector::Normalized(h), -data.Forward)) != 1.0f) {
        // Returns before the length limit at the end, so the ground force can make this direction
        // longer than 1.
        if (IsGrounded()) return FlatCameraDirection(forward, side) * _increaseGroundForce;
        // At the peak the part along Up is dropped, so the player cannot climb higher. Pressing
        // forward while looking down the ladder adds the downward part back.
        if (climbing->IsClimbingPeak()) {
            m = h;
            if (forward > 0 &&
                std::nearbyint(engine::Vector::Dot(engine::Vector::Normalized(c), -data.Up)) == 1.0f) {
                m += engine::Vector::ProjectOnPlane(c, data.Forward);
            }
        } else {
            // Mirrors the part along Forward, assuming Forward has unit length: with Forward (0,
            // 0, 1), (0, 0.6, 0.8) becomes (0, 0.6, -0.8).
            m = m - data.Forward * (2 * engine::Vector::Dot(m, data.Forward));
        }
    }
    // Only longer directions are shortened, so a partial stick tilt still moves slowly.
    if (engine::Vector::Magnitude(m) > 1) m = engine::Vector::Normalized(m);
    return m;
}

}  // namespace MainGame::Character
