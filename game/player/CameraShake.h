#pragma once
// The head bob on the camera rig: its walking bob follows the body's speed, its step beats become the
// player's footsteps, and a hard landing plays a one-shot shake.
//
// For now without its animator: "MoveSpeed" is kept here (MoveSpeed()), nothing raises the step beats but
// a call of Step(), and the fall shake has nothing to play, so it ends at once.
//
// Content ("type": "CameraShake"): "_fallAnimationKey", "_shockAnimationKey".

#include <string>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace MainGame::Character {

class CameraShake final : public engine::Behaviour {
public:
    CameraShake() = default;
    // A copy has the same keys and a bob at rest; its step listeners are its own.
    CameraShake(const CameraShake& other)
        : Behaviour(other),
          _fallAnimationKey(other._fallAnimationKey),
          _shockAnimationKey(other._shockAnimationKey),
          _enabled(other._enabled) {}
    HUSH_CLONABLE(CameraShake)

    static void Describe(engine::Fields<CameraShake>& f) {
        f.Field("_fallAnimationKey", &CameraShake::_fallAnimationKey)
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

protected:
    void OnDisable() override { _moveSpeed = 0; }

private:
    std::string _fallAnimationKey = "Fall";
    std::string _shockAnimationKey = "Shock";
    float _shakeSpeed = 0;
    float _moveSpeed = 0;
    bool _enabled = true;
};

}  // namespace MainGame::Character
