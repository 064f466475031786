#pragma once
// A count-up timer with a limit, in whatever unit its owner feeds it (the gameplay timers count
// milliseconds, the antagonist's attentiveness seconds). It raises OnTimeOver once, when the time reaches
// the limit, and then ignores updates until it is started anew.

#include "engine/core/Event.h"

namespace MainGame {

class Timer {
public:
    // engine::ArgumentException "Invalid time" for a negative limit.
    explicit Timer(float maxTime);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    engine::Event<> OnTimeOver;

    // Adds `time` unless the time is already over; reaching the limit sets TimeOver, then raises OnTimeOver.
    void Update(float time);
    // A new limit, from zero; engine::ArgumentException "Invalid time" for a negative one (nothing changes).
    void StartNewTimer(float time);
    // The same limit, from zero.
    void Restart() {
        _currentTime = 0;
        _timeOver = false;
    }
    // Back to zero; a time already over stays over.
    void DropTimer() { _currentTime = 0; }

    [[nodiscard]] float MaxTime() const { return _maxTime; }
    [[nodiscard]] float CurrentTime() const { return _currentTime; }
    void SetCurrentTime(float time) { _currentTime = time; }
    [[nodiscard]] bool TimeOver() const { return _timeOver; }
    void SetTimeOver(bool timeOver) { _timeOver = timeOver; }

private:
    float _maxTime;
    float _currentTime = 0;
    bool _timeOver = false;
};

}  // namespace MainGame
