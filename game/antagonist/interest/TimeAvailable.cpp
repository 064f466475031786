#include "game/antagonist/interest/TimeAvailable.h"

#include "engine/core/Time.h"

namespace MainGame::AntagonistBrain {

namespace {
// The clock's double, not Time::time(): a float loses the cool-down's precision in long sessions.
double Now() {
    return engine::Time::Current().time;
}
}  // namespace

bool TimeAvailable::Available() const {
    return _time <= Now() - _lastTime;
}

void TimeAvailable::InitTimer() {
    _lastTime = Now() - _time;
}

void TimeAvailable::DropTimer() {
    _lastTime = Now();
}

}  // namespace MainGame::AntagonistBrain
