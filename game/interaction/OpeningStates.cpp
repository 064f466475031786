/*
 * Runs a door's openings as one awaitable step: the open and close states gather a task from each
 * opening still present and wait for them together, switching the obstacle around that wait.
 */
#include "game/interaction/OpeningStates.h"

#include <utility>

#include "engine/async/WhenAll.h"

namespace MainGame::States::Opening {

engine::Task<> OpenState::Transform(engine::CancellationToken token) {
    if (auto* obstacle = _obstacle.Get()) obstacle->SetEnabled(true);
    std::vector<engine::Task<>> moves;
    for (const auto& opening : _opening) {
        if (auto* o = opening.Get()) moves.push_back(o->Open(token));
    }
    auto all = engine::WhenAll(std::move(moves));
    co_await all;
}

engine::Task<> CloseState::Transform(engine::CancellationToken token) {
    // Read before the wait: the door that owns this state may be gone when it ends.
    auto obstacle = _obstacle;
    std::vector<engine::Task<>> moves;
    for (const auto& opening : _opening) {
        if (auto* o = opening.Get()) moves.push_back(o->Close(token));
    }
    auto all = engine::WhenAll(std::move(moves));
    co_await all;
    // A cancelled move ends normally, so the end of the wait does not prove the door is shut; the
    // token has to be asked.
    if (token.IsCancellationRequested()) co_return;
    if (auto* o = obstacle.Get()) o->SetEnabled(false);
}

engine::Task<> LockState::Transform(engine::CancellationToken) {
    co_return;
}

}  // namespace MainGame::States::Opening
