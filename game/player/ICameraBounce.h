#pragma once
// The camera bounce played on a hard landing; completes when it ends.

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"

namespace MainGame::Character {

class ICameraBounce {
public:
    virtual ~ICameraBounce() = default;
    virtual engine::Task<> Play(engine::CancellationToken token) = 0;
};

}  // namespace MainGame::Character
