/*
 * Links the camera's animator with the game: walking speed and drunkenness go in as animator
 * floats, and the animator's "Step" events come out through OnStep. Fall and shock play on a
 * separate extra animation. The enabled flag holds back speed and steps only; drunkenness and the
 * extras ignore it.
 */
#include "game/player/CameraShake.h"

#include "engine/math/Math.h"

namespace MainGame::Character {

void CameraShake::Awake() {
    if (auto* animator = _animator.Get())
        _stepHandler = animator->AddEventHandler("Step", [this] { Step(); });
}

void CameraShake::Move(float velocityMagnitude) {
    if (!_enabled) return;
    // A velocity of 3.5 becomes 1, while 0.4 stays 0.4.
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

engine::Task<> CameraShake::FallAnimation(engine::CancellationToken token) {
    auto* extra = _extraAnimation.Get();
    // A fall gives way to any extra animation already running.
    if (!extra || extra->Played()) return engine::CompletedTask();
    return PlayExtra(_fallAnimationKey, std::move(token));
}

engine::Task<> CameraShake::ElectricShockAnimation(engine::CancellationToken token) {
    auto* extra = _extraAnimation.Get();
    // A shock gives way only to itself: it cuts a running fall short, but a second shock does not
    // restart the first.
    if (!extra || (extra->Played() && extra->AnimatorStateName() == _shockAnimationKey))
        return engine::CompletedTask();
    return PlayExtra(_shockAnimationKey, std::move(token));
}

engine::Task<> CameraShake::PlayExtra(const std::string& state, engine::CancellationToken token) {
    // A new play of a running extra animation starts it over in the new state.
    auto* extra = _extraAnimation.Get();
    if (extra->Played()) extra->Stop();
    extra->SetAnimatorStateName(state);
    return extra->Play(std::move(token));
}

void CameraShake::TweenDrunk(float value, float duration) {
    // Two live tweens would both write the value, so the old one goes first. The new one starts
    // from the current value: turned back to 0 at 0.4, it falls from 0.4.
    _tween.Kill();
    _tween = engine::Tween::To([this] { return _drunk; }, [this](float drunk) { ApplyDrunk(drunk); }, value,
                               duration)
                 .SetTarget(*this);
}

void CameraShake::SetDrunk(float value) {
    _tween.Kill();
    ApplyDrunk(value);
}

void CameraShake::ApplyDrunk(float value) {
    // Kept even without an animator, because the tween reads its start from here.
    _drunk = value;
    if (auto* animator = _animator.Get()) animator->SetFloat("Drunk", value);
}

void CameraShake::Enable() {
    _enabled = true;
    if (auto* animator = _animator.Get()) animator->SetEnabled(true);
}

void CameraShake::Disable() {
    _shakeSpeed = 0;
    // Zeroed before the animator is switched off, so enabling it again does not resume the old
    // walk.
    SetMoveSpeed(0);
    _enabled = false;
    if (auto* animator = _animator.Get()) animator->SetEnabled(false);
}

}  // namespace MainGame::Character
