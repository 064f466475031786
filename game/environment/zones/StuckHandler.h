#pragma once
// Tells when a moving body has got stuck: standing within `_minDistance` of where it was one physics step
// earlier for `_maxTime` seconds in all raises OnStuck; the first step that moves it further raises
// OnUnstuck. Moving steps before that wind the timer down step by step rather than resetting it, so a body
// that only jitters forward still counts as stuck in the end.
//
// Its owner calls FixedTick once per physics step (the engine does not); time is the physics step.

#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Environment {

class StuckHandler final {
public:
    engine::Event<> OnStuck;
    engine::Event<> OnUnstuck;

    // Records the body's position now.
    StuckHandler(engine::Transform& body, float maxTime, float minDistance);
    StuckHandler(const StuckHandler&) = delete;
    StuckHandler& operator=(const StuckHandler&) = delete;

    // One physics step: see the header comment. A destroyed body is never stuck or freed again.
    void FixedTick();

    [[nodiscard]] bool IsStuck() const { return _isStuck; }
    [[nodiscard]] float Timer() const { return _timer; }

private:
    engine::Ref<engine::Transform> _body;
    float _maxTime;
    float _minDistance;
    engine::Vector3 _lastPosition;
    float _timer = 0;
    bool _isStuck = false;
};

}  // namespace MainGame::Environment
