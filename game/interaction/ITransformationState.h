#pragma once
// The move of a door into one of its states; a door keeps one per state.

#include "engine/async/Task.h"

namespace MainGame::States {

class ITransformationState {
public:
    virtual ~ITransformationState() = default;
    // Ends when the move has ended, also when `token` stopped it.
    virtual engine::Task<> Transform(engine::CancellationToken token) = 0;
};

}  // namespace MainGame::States
