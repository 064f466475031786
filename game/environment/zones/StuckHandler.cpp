#include "game/environment/zones/StuckHandler.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace MainGame::Environment {

namespace {
// Step durations summed in single precision fall a hair short of a whole number of steps (50 x 0.02 is
// 0.99999994): a limit a whole number of steps long must be reached on that step, not the next.
constexpr float kTimerTolerance = 1e-5f;
}  // namespace

StuckHandler::StuckHandler(engine::Transform& body, float maxTime, float minDistance)
    : _body(&body), _maxTime(maxTime), _minDistance(minDistance), _lastPosition(body.position()) {}

void StuckHandler::FixedTick() {
    const engine::Transform* body = _body.Get();
    if (!body) return;
    const float step = engine::Time::fixedDeltaTime();
    const engine::Vector3 position = body->position();
    if (engine::Vector::Distance(_lastPosition, position) <= _minDistance) {
        if (!_isStuck) {
            _timer += step;
            if (_timer + kTimerTolerance >= _maxTime) {
                _timer = 0;
                _isStuck = true;
                OnStuck.Invoke();
            }
        }
    } else if (_isStuck) {
        _isStuck = false;
        OnUnstuck.Invoke();
    } else {
        _timer = engine::Mathf::Clamp(_timer - step, 0.0f, _maxTime);
    }
    _lastPosition = position;
}

}  // namespace MainGame::Environment
