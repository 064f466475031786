#include "game/player/CameraShake.h"

#include "engine/math/Math.h"

namespace MainGame::Character {

void CameraShake::Awake() {
    if (auto* animator = _animator.Get())
        _stepHandler = animator->AddEventHandler("Step", [this] { Step(); });
}

void CameraShake::Move(float velocityMagnitude) {
    if (!_enabled) return;
    _shakeSpeed = engine::Mathf::Clamp(velocityMagnitude, 0.0f, 1.0f);
    SetMoveSpeed(_shakeSpeed);
}

void CameraShake::SetMoveSpeed(float speed) {
    _moveSpeed = speed;
    if (auto* animator = _animator.Get()) animator->SetFloat("MoveSpeed", speed);
}

void CameraShake::Step() {
    if (_enabled) OnStep.Invoke();
}

engine::Task<> CameraShake::FallAnimation(engine::CancellationToken /*token*/) {
    return engine::CompletedTask();
}

void CameraShake::Enable() {
    _enabled = true;
    if (auto* animator = _animator.Get()) animator->SetEnabled(true);
}

void CameraShake::Disable() {
    _shakeSpeed = 0;
    SetMoveSpeed(0);
    _enabled = false;
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
}

}  // namespace MainGame::Character
