#include "game/player/CharacterCrouch.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"

namespace MainGame::Character {

void CharacterCrouch::Awake() {
    if (_mover) {
        _startColliderHeight = _mover->height();
        _startHeightRatio = _startColliderHeight > 0 ? _mover->stepOffset() / _startColliderHeight : 0;
    }
    if (_cameraRoot) _startCameraHeight = _cameraRoot->localPosition().y;
}

void CharacterCrouch::Crouch() {
    SetPose(_colliderHeight, _stepHeightRatio, _cameraHeight, true);
    OnCrouch.Invoke();
}

void CharacterCrouch::StandUp() {
    const float current = _cameraRoot ? _cameraRoot->localPosition().y : _startCameraHeight;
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
        center.y += (colliderHeight - _mover->height()) * 0.5f;
        _mover->SetHeight(colliderHeight);
        _mover->SetCenter(center);
        _mover->SetStepOffset(stepHeightRatio * colliderHeight);
    }
    if (_cameraRoot) _cameraRoot->SetLocalPosition({0, cameraHeight, 0});
    _isCrouching = crouching;
}

}  // namespace MainGame::Character
