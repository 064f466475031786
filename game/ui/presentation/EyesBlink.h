#pragma once
// Blinking eyes: while enabled, fires the animator trigger "Blink" after a random wait of _minTime to
// _maxTime seconds of game time, again and again.
//
// Content ("type": "EyesBlink"): "_animator", "_minTime", "_maxTime" (seconds).

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::Animations {

class EyesBlink final : public engine::Behaviour {
public:
    EyesBlink() = default;
    EyesBlink(engine::Animator& animator, float minTime, float maxTime)
        : _animator(animator), _minTime(minTime), _maxTime(maxTime) {}
    EyesBlink(const EyesBlink& other)
        : engine::Behaviour(other),
          _animator(other._animator),
          _minTime(other._minTime),
          _maxTime(other._maxTime) {}
    HUSH_CLONABLE(EyesBlink)
    void OnCloned(const engine::CloneMap& map) override;

    static void Describe(engine::Fields<EyesBlink>& f) {
        f.Ref("_animator", &EyesBlink::_animator)
            .Field("_minTime", &EyesBlink::_minTime)
            .Field("_maxTime", &EyesBlink::_maxTime);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<> Blink(engine::CancellationToken token);

    engine::Ref<engine::Animator> _animator;
    float _minTime = 0;
    float _maxTime = 0;
    std::unique_ptr<engine::CancellationTokenSource> _token;
};

}  // namespace MainGame::Animations
