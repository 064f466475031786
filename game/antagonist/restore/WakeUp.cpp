/*
 * Puts the player back at one place held by the scene and plays that place's animation. Each
 * method looks the place up again through its ref, because a scene object can be destroyed between
 * the two calls.
 */
#include "game/antagonist/restore/WakeUp.h"

#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/antagonist/Antagonist.h"
#include "game/player/Player.h"

namespace MainGame {

WakeUp::WakeUp(std::shared_ptr<Character::Player> player,
               std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
               engine::Ref<IRestoreBehaviour> restore, RestoreType restoreType)
    : _player(engine::NotNull(std::move(player), "player")),
      _antagonist(std::move(antagonist)),
      _restore(std::move(restore)),
      _restoreType(restoreType) {}

bool WakeUp::TryRestore() {
    IRestoreBehaviour* place = _restore.Get();
    if (!place) {
        engine::Log::Error(engine::Format("No restore place for the restore type {0}", _restoreType));
        return false;
    }
    // The antagonist travels as a raw pointer because it may be null; the player can be a
    // reference because the constructor rejects null.
    place->Restore(_antagonist.get(), *_player);
    return true;
}

engine::Task<> WakeUp::PlayAnimation(engine::CancellationToken token) {
    IRestoreBehaviour* place = _restore.Get();
    if (!place) co_return;
    auto play = place->PlayAnimation(std::move(token));
    co_await play;
}

}  // namespace MainGame
