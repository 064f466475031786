#pragma once
// A cool-down on the game clock (scaled time, so it stands still while the game is paused). A new timer
// counts from the clock's start: it is available once `time` seconds of game time have passed.

namespace MainGame::AntagonistBrain {

class TimeAvailable {
public:
    explicit TimeAvailable(float time) : _time(time) {}

    // At least the cool-down has passed since the last use.
    [[nodiscard]] bool Available() const;
    // Available at once.
    void InitTimer();
    // Unavailable for the cool-down from now.
    void DropTimer();

private:
    float _time;
    double _lastTime = 0;  // game-clock seconds of the last use
};

}  // namespace MainGame::AntagonistBrain
