#pragma once
// The head bob on the camera rig: its walking bob follows the body's speed, its step beats become the
// player's footsteps, and a hard landing plays a one-shot shake.
//
// The head-bob animator ("_animator", optional) gets "MoveSpeed"; its walking clip's "Step" events are the
// step beats (without an animator only a call of Step() is one). The fall shake has nothing to play yet, so
// it ends at once.
//
// Content ("type": "CameraShake"): "_animator", "_fallAnimationKey", "_shockAnimationKey".

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"

namespace MainGame::Character {

class CameraShake final : public engine::Behaviour {
public:
    CameraShake() = default;
    // A copy has the same keys and a bob at rest; its step listeners are its own.
    CameraShake(const CameraShake& other)
        : Behaviour(other),
          _animator(other._animator),
          _fallAnimationKey(other._fallAnimationKey),
          _shockAnimationKey(other._shockAnimationKey),
          _enabled(other._enabled) {}
    HUSH_CLONABLE(CameraShake)

    static void Describe(engine::Fields<CameraShake>& f) {
        f.Ref("_animator", &CameraShake::_animator)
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
    // The hard-landing shake; completes when it ends.
    engine::Task<> FallAnimation(engine::CancellationToken token);
    void Enable();
    // Also stops the bob.
    void Disable();

    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    [[nodiscard]] float ShakeSpeed() const { return _shakeSpeed; }
    // The animator's "MoveSpeed".
    [[nodiscard]] float MoveSpeed() const { return _moveSpeed; }
    [[nodiscard]] const std::string& FallAnimationKey() const { return _fallAnimationKey; }

    void OnCloned(const engine::CloneMap& map) override { map.Remap(_animator); }

protected:
    void Awake() override;
    void OnDisable() override { SetMoveSpeed(0); }

private:
    void SetMoveSpeed(float speed);

    engine::Ref<engine::Animator> _animator;
    std::shared_ptr<void> _stepHandler;
    std::string _fallAnimationKey = "Fall";
    std::string _shockAnimationKey = "Shock";
    float _shakeSpeed = 0;
    float _moveSpeed = 0;
    bool _enabled = true;
};

}  // namespace MainGame::Character
