#pragma once
// How other subsystems hold an animation they only play: the awaitable ends when the animation has ended.

#include "engine/async/Task.h"

namespace MainGame {

class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual engine::Task<void> Play() = 0;
};

}  // namespace MainGame
