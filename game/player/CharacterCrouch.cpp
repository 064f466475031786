/*
 * Switches the mover's capsule and the camera height between a configured crouch pose and the
 * standing pose captured in Awake. Crouch applies its pose unconditionally, while StandUp first
 * casts a ray for head room; both go through SetPose and raise their event after it.
 */
#include "game/player/CharacterCrouch.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace MainGame::Character {

void CharacterCrouch::Awake() {
    if (_mover) {
        _startColliderHeight = _mover->height();
        // Kept as a ratio, which SetPose turns back into a step height; a zero height gives 0
        // instead of a division by zero.
        _startHeightRatio = _startColliderHeight > 0 ? _mover->stepOffset() / _startColliderHeight : 0;
    }
    if (engine::SmoothPosition* smoothing = Smoothing()) {
        _startCameraHeight = smoothing->LocalOffset().y;
    } else if (_cameraRoot) {
        _startCameraHeight = _cameraRoot->localPosition().y;
    }
}

engine::SmoothPosition* CharacterCrouch::Smoothing() const {
    return _cameraRoot ? _cameraRoot->GetComponent<engine::SmoothPosition>() : nullptr;
}

void CharacterCrouch::Crouch() {
    SetPose(_colliderHeight, _stepHeightRatio, _cameraHeight, true);
    OnCrouch.Invoke();
}

void CharacterCrouch::StandUp() {
    float current = _startCameraHeight;
    if (engine::SmoothPosition* smoothing = Smoothing()) {
        current = smoothing->SmoothedLocalPosition().y;
    } else if (_cameraRoot) {
        current = _cameraRoot->localPosition().y;
    }
    // The rise still to come: with a standing height of 1.6 and the view at 0.8 the ray is 0.8
    // long, but only 0.4 once the glide has reached 1.2.
    const float raySize = _startCameraHeight - current;
    if (_cameraRoot) {
        if (auto hit = engine::Physics::Raycast(_cameraRoot->position(), _cameraRoot->up(), raySize,
                                                _upRaycastMask)) {
            engine::Log::Info("Player blocked by " + hit->collider->gameObject().name());
            return;
        }
    }
    engine::Log::Info(engine::Format("Player not blocked, raysize = {0}", raySize));
    SetPose(_startColliderHeight, _startHeightRatio, _startCameraHeight, false);
    OnStandUp.Invoke();
}

void CharacterCrouch::SetPose(float colliderHeight, float stepHeightRatio, float cameraHeight,
                              bool crouching) {
    if (_mover) {
        engine::Vector3 center = _mover->center();
        // Half the height change keeps the capsule's bottom in place: from height 2 to 1, a centre
        // at 1 drops to 0.5. This must precede SetHeight, because it reads the old height.
        center.y += (colliderHeight - _mover->height()) * 0.5f;
        _mover->SetHeight(colliderHeight);
        _mover->SetCenter(center);
        _mover->SetStepOffset(stepHeightRatio * colliderHeight);
    }
    if (engine::SmoothPosition* smoothing = Smoothing()) {
        smoothing->SetLocalOffset({0, cameraHeight, 0});
    } else if (_cameraRoot) {
        _cameraRoot->SetLocalPosition({0, cameraHeight, 0});
    }
    _isCrouching = crouching;
}

}  // namespace MainGame::Character
