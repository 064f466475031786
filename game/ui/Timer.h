#pragma once
// A count-up timer with a limit, in whatever unit its owner feeds it (the gameplay timers count
// milliseconds).

namespace MainGame {

class Timer {
public:
    // engine::ArgumentException "Invalid time" for a negative limit.
    explicit Timer(float maxTime);

    [[nodiscard]] float MaxTime() const { return _maxTime; }

private:
    float _maxTime;
};

}  // namespace MainGame
