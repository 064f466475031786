/*
 * Stores a timer's limit; a negative one throws, zero is accepted.
 */
#include "game/ui/Timer.h"

#include "engine/core/Exception.h"

namespace MainGame {

Timer::Timer(float maxTime) : _maxTime(maxTime) {
    if (maxTime < 0) throw engine::ArgumentException("Invalid time");
}

}  // namespace MainGame
