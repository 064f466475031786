/*
 * Stops the body on entry, does nothing on a tick and, when left, breaks a link the body is still
 * crossing.
 */
#include "game/antagonist/states/CatchState.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/di/Resolver.h"
#include "game/antagonist/body/AntagonistBody.h"

namespace MainGame::AntagonistBrain::States {

CatchState::CatchState(AntagonistBrain::AntagonistBody& antagonist) : _antagonist(antagonist) {}

std::shared_ptr<CatchState> CatchState::Create(engine::Resolver& resolver, AntagonistStateMachine&) {
    auto body = resolver.Resolve<AntagonistBrain::AntagonistBody>();
    if (!body) resolver.ThrowNull(typeid(AntagonistBrain::AntagonistBody));
    return std::make_shared<CatchState>(*body);
}

void CatchState::Init() {
    engine::Log::Info("Enter Catch");
    _antagonist.Stop();
}

// Leaving always completes: a failing break is only logged.
void CatchState::Dispose() {
    // The machine disposes the old state before it makes the next, so an exception escaping from
    // here would end the transition with no new state.
    try {
        if (_antagonist.Linking()) _antagonist.BreakLink();
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}

}  // namespace MainGame::AntagonistBrain::States
