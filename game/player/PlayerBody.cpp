/*
 * Forwards requests to the movement component and keeps the rest of the rig in step with it.
 * Without a movement component the movement commands do nothing, and the pose is read from the
 * object's own transform. Setting a pose writes the movement component, then the rigidbody, and
 * resets the camera smoothing last. Crouch, stand-up and fall events are connected on enable and
 * dropped on disable.
 */
#include "game/player/PlayerBody.h"

#include <cmath>

#include "engine/content/FieldReaders.h"

namespace MainGame::Character {

void PlayerBody::Describe(engine::Fields<PlayerBody>& f) {
    f.Ref("_rigidbody", &PlayerBody::_rigidbody)
        .Ref("_movement", &PlayerBody::_movement)
        .Ref("_smoothCameraPosition", &PlayerBody::_smoothCameraPosition)
        .Ref("_smoothCameraRotation", &PlayerBody::_smoothCameraRotation)
        .Ref("_crouching", &PlayerBody::_crouching)
        .Ref("_climbing", &PlayerBody::_climbing)
        .Ref("_catchPoint", &PlayerBody::_catchPoint);
}

void PlayerBody::Awake() {
    if (!_movement) _movement = GetComponentInChildren<PlayerMovement>(true);
    if (!_rigidbody) _rigidbody = GetComponent<engine::Rigidbody>();
}

// An explicitly assigned climbing component takes precedence over the movement component's own.
// The result points into that component's storage and is null when there is no climb data, so copy
// it before calling anything that could end the climb, as Player::Step does.
const ClimbingData* PlayerBody::GetClimbingData() const {
    const IClimbing* climbing = dynamic_cast<IClimbing*>(_climbing.Get());
    if (!climbing && _movement) climbing = _movement->Climbing();
    if (!climbing || !climbing->GetClimbingData()) return nullptr;
    return &*climbing->GetClimbingData();
}

engine::Vector3 PlayerBody::Position() const {
    return _movement ? _movement->Position() : transform().position();
}
engine::Quaternion PlayerBody::Rotation() const {
    return _movement ? _movement->Rotation() : transform().rotation();
}

// The mover, not the simulation, moves the body, so its measured velocity is the body's velocity.
float PlayerBody::VelocityMagnitude() const {
    if (!_movement) return 0;
    const float speed = _movement->CurrentSpeed();
    // Written as a negation so that a NaN speed is rejected along with zero and negative ones.
    // With a velocity of length 1.5 and a current speed of 3 the result is 0.5.
    if (!(speed > 0)) return 0;
    const float value = engine::Vector::Magnitude(_movement->Velocity()) / speed;
    // An infinite or NaN velocity yields 0, so the head bob is not fed a non-finite speed.
    return std::isfinite(value) ? value : 0;
}

void PlayerBody::Move(float forward, float side) {
    if (_movement) _movement->Move(forward, side);
}
void PlayerBody::Crouch() {
    if (_movement) _movement->Crouch();
}
void PlayerBody::StandUp() {
    if (_movement) _movement->StandUp();
}
void PlayerBody::Jump() {
    if (_movement) _movement->Jump();
}
void PlayerBody::SetHeaviItem(bool value) {
    if (_movement) _movement->SetHeavyItem(value);
}
void PlayerBody::SetSlowZone(bool value) {
    if (_movement) _movement->SetSlowZone(value);
}
void PlayerBody::SetElectricTrap(bool value) {
    if (_movement) _movement->SetElectricTrap(value);
}

void PlayerBody::SetPosition(const engine::Vector3& position) {
    if (_movement) _movement->SetPosition(position);
    if (_rigidbody) _rigidbody->SetPosition(position);
    // Comes after both writes, because the smoothing has to jump to a target that is already at
    // its new place.
    ResetCameraSmoothing();
}

void PlayerBody::SetRotation(const engine::Quaternion& rotation) {
    if (_movement) _movement->SetRotation(rotation);
    if (_rigidbody) _rigidbody->SetRotation(rotation);
    ResetCameraSmoothing();
}

void PlayerBody::SetPositionAndRotation(const engine::Vector3& position, const engine::Quaternion& rotation) {
    if (_movement) _movement->SetPositionAndRotation(position, rotation);
    if (_rigidbody) {
        _rigidbody->SetPosition(position);
        _rigidbody->SetRotation(rotation);
    }
    ResetCameraSmoothing();
}

// The pointers are borrowed and must stay valid while set; passing null returns to the content
// references.
void PlayerBody::SetCameraSmoothing(ISmoothFollow* position, ISmoothFollow* rotation) {
    _positionSmoothing = position;
    _rotationSmoothing = rotation;
}

void PlayerBody::ResetCameraSmoothing() {
    ISmoothFollow* position = _positionSmoothing;
    if (!position) position = dynamic_cast<ISmoothFollow*>(_smoothCameraPosition.Get());
    ISmoothFollow* rotation = _rotationSmoothing;
    if (!rotation) rotation = dynamic_cast<ISmoothFollow*>(_smoothCameraRotation.Get());
    if (position) position->ResetToTarget();
    if (rotation) rotation->ResetToTarget();
}

void PlayerBody::OnEnable() {
    if (!_movement) _movement = GetComponentInChildren<PlayerMovement>(true);
    // The assigned component is preferred and the movement component's crouching is the fallback,
    // so just one source is connected and a crouch is not reported twice.
    ICrouching* crouching = dynamic_cast<ICrouching*>(_crouching.Get());
    if (!crouching && _movement) crouching = _movement->Crouching();
    if (crouching) {
        _subscriptions.push_back(crouching->OnCrouch.Connect([this] { OnCrouch.Invoke(); }));
        _subscriptions.push_back(crouching->OnStandUp.Connect([this] { OnStandUp.Invoke(); }));
    }
    if (_movement) _subscriptions.push_back(_movement->OnFall.Connect([this] { OnFall.Invoke(); }));
}

void PlayerBody::OnDisable() {
    // Without this, enabling again would add a second set of handlers and each event would be
    // raised twice.
    _subscriptions.clear();
}

}  // namespace MainGame::Character
