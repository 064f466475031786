#pragma once
// The head bob on the camera rig: its walking bob follows the body's speed, its step beats become the
// player's footsteps, a "drunk" sway fades in and out, and a hard landing or an electric shock plays a
// one-shot camera animation.
//
// The head-bob animator ("_animator", optional) gets "MoveSpeed" and "Drunk"; its walking clip's "Step"
// events are the step beats (without an animator only a call of Step() is one). The one-shot animations are
// states of the extra animation ("_extraAnimation", optional); without it they end at once.
//
// Content ("type": "CameraShake"): "_animator", "_extraAnimation", "_fallAnimationKey", "_shockAnimationKey".

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/AnimatorExtension.h"

namespace MainGame::Character {

class CameraShake final : public engine::Behaviour {
public:
    CameraShake() = default;
    CameraShake(engine::Ref<engine::Animator> animator,
                engine::Ref<Animations::AnimatorExtension> extraAnimation)
        : _animator(std::move(animator)), _extraAnimation(std::move(extraAnimation)) {}
    // A copy has the same keys and a bob at rest; its step listeners are its own.
    CameraShake(const CameraShake& other)
        : Behaviour(other),
          _animator(other._animator),
          _extraAnimation(other._extraAnimation),
          _fallAnimationKey(other._fallAnimationKey),
          _shockAnimationKey(other._shockAnimationKey),
          _enabled(other._enabled) {}
    HUSH_CLONABLE(CameraShake)

    static void Describe(engine::Fields<CameraShake>& f) {
        f.Ref("_animator", &CameraShake::_animator)
            .Ref("_extraAnimation", &CameraShake::_extraAnimation)
            .Field("_fallAnimationKey", &CameraShake::_fallAnimationKey)
            .Field("_shockAnimationKey", &CameraShake::_shockAnimationKey);
    }

    // Raised at each step beat of the walking bob while the bob is enabled.
    engine::Event<> OnStep;

    // The body's relative speed, every physics step: the bob's speed, clamped to 0..1. Nothing while
    // disabled.
    void Move(float velocityMagnitude);
    // A step beat of the walking animation.
    void Step();
    // The hard-landing shake; completes when it ends, at once while the extra animation plays anything.
    engine::Task<> FallAnimation(engine::CancellationToken token);
    // The electric-shock shake; completes when it ends, at once while the shock state already plays.
    engine::Task<> ElectricShockAnimation(engine::CancellationToken token);
    // Kills the running fade and fades "Drunk" from where it is to `value` over `duration` seconds.
    void TweenDrunk(float value, float duration);
    // Kills the running fade and sets "Drunk" at once.
    void SetDrunk(float value);
    void Enable();
    // Also stops the bob.
    void Disable();

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    [[nodiscard]] float ShakeSpeed() const { return _shakeSpeed; }
    // The animator's "MoveSpeed".
    [[nodiscard]] float MoveSpeed() const { return _moveSpeed; }
    [[nodiscard]] const std::string& FallAnimationKey() const { return _fallAnimationKey; }
    [[nodiscard]] const std::string& ShockAnimationKey() const { return _shockAnimationKey; }
    // The animator's "Drunk" (kept without an animator too).
    [[nodiscard]] float Drunk() const { return _drunk; }
    [[nodiscard]] bool IsDrunkFading() const { return _tween.IsActive(); }

    void OnCloned(const engine::CloneMap& map) override {
        map.Remap(_animator);
        map.Remap(_extraAnimation);
    }

protected:
    void Awake() override;
    void OnDisable() override { SetMoveSpeed(0); }
    void OnDestroy() override { _tween.Kill(); }

private:
    void SetMoveSpeed(float speed);
    void ApplyDrunk(float value);
    engine::Task<> PlayExtra(const std::string& state, engine::CancellationToken token);

    engine::Ref<engine::Animator> _animator;
    engine::Ref<Animations::AnimatorExtension> _extraAnimation;
    std::shared_ptr<void> _stepHandler;
    engine::Tween _tween;
    float _drunk = 0;
    std::string _fallAnimationKey = "Fall";
    std::string _shockAnimationKey = "Shock";
    float _shakeSpeed = 0;
    float _moveSpeed = 0;
    bool _enabled = true;
};

}  // namespace MainGame::Character
