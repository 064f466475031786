#include "game/player/CameraShake.h"

#include "engine/math/Math.h"

namespace MainGame::Character {

void CameraShake::Move(float velocityMagnitude) {
    if (!_enabled) return;
    _shakeSpeed = engine::Mathf::Clamp(velocityMagnitude, 0.0f, 1.0f);
    _moveSpeed = _shakeSpeed;
}

void CameraShake::Step() {
    if (_enabled) OnStep.Invoke();
}

engine::Task<> CameraShake::FallAnimation(engine::CancellationToken /*token*/) {
    return engine::CompletedTask();
}

void CameraShake::Enable() {
    _enabled = true;
}

void CameraShake::Disable() {
    _shakeSpeed = 0;
    _moveSpeed = 0;
    _enabled = false;
}

}  // namespace MainGame::Character
