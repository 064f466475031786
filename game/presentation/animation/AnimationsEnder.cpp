/*
 * Connects two game events to a list of stoppable animations: travel disposes them, death stops
 * them. The constructor subscribes, and travel and killPlayer must not be null, while null entries
 * in the list are skipped.
 */
#include "game/presentation/animation/AnimationsEnder.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "game/antagonist/KillPlayer.h"
#include "game/game_state/cutscenes/Travel.h"

namespace MainGame {

AnimationsEnder::AnimationsEnder(std::vector<std::shared_ptr<IStopable>> stopables,
                                 std::shared_ptr<Travel> travel, std::shared_ptr<KillPlayer> killPlayer)
    : _stopables(std::move(stopables)),
      _travel(engine::NotNull(std::move(travel), "travel")),
      _killPlayer(engine::NotNull(std::move(killPlayer), "killPlayer")) {
    // The handlers capture this, so the subscriptions must not outlast the object.
    _onTravel = _travel->OnTravel.Connect([this] { DisposeAnimations(); });
    _onDeath = _killPlayer->OnDeath.Connect([this](DeathType) { StopAnimations(); });
}

// Only ends the listening; the animations themselves are left as they are.
void AnimationsEnder::Dispose() {
    _onTravel.Reset();
    _onDeath.Reset();
}

void AnimationsEnder::StopAnimations() {
    for (const auto& stopable : _stopables)
        if (stopable) stopable->Stop();
}

void AnimationsEnder::DisposeAnimations() {
    for (const auto& stopable : _stopables)
        if (stopable) stopable->Dispose();
}

}  // namespace MainGame
