/*
 * Adds fed time up to a limit and raises an event once per run when the limit is reached.
 */
#include "game/core/Timer.h"

#include "engine/core/Exception.h"

namespace MainGame {

Timer::Timer(float maxTime) : _maxTime(maxTime) {
    if (maxTime < 0) throw engine::ArgumentException("Invalid time");
}

void Timer::Update(float time) {
    if (_timeOver) return;
    _currentTime += time;
    if (_currentTime < _maxTime) return;
    // Set before the event, so that a handler may call StartNewTimer or Restart without its reset
    // being overwritten.
    _timeOver = true;
    OnTimeOver.Invoke();
}

void Timer::StartNewTimer(float time) {
    if (time < 0) throw engine::ArgumentException("Invalid time");
    _maxTime = time;
    _currentTime = 0;
    _timeOver = false;
}

}  // namespace MainGame
