/*
 * Turns travel, death and restore events into calls on the player. Death and Restored work as a
 * pair: what one hides the other shows again, and both branch on the catch type. The subscriptions
 * made in the constructor last until Dispose.
 */
#include "game/antagonist/DropItems.h"

#include "engine/core/NotNull.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/game_state/cutscenes/Travel.h"
#include "game/player/Player.h"

namespace MainGame::Items {

DropItems::DropItems(std::shared_ptr<Travel> travel, std::shared_ptr<KillPlayer> killPlayer,
                     std::shared_ptr<RestorePlayer> restore, std::shared_ptr<Character::Player> player)
    : _travel(engine::NotNull(std::move(travel), "travel")),
      _killPlayer(engine::NotNull(std::move(killPlayer), "killPlayer")),
      _restore(engine::NotNull(std::move(restore), "restore")),
      _player(engine::NotNull(std::move(player), "player")) {
    _subscriptions.push_back(_travel->OnTravel.Connect([this] { _player->DropItem(); }));
    _subscriptions.push_back(_killPlayer->OnDeath.Connect([this](DeathType type) { Death(type); }));
    _subscriptions.push_back(_restore->OnRestored.Connect([this](RestoreType type) { Restored(type); }));
}

// The handlers capture this, so they must be disconnected before the object goes away.
void DropItems::Dispose() {
    _subscriptions.clear();
}

void DropItems::Death(DeathType type) {
    if (type == DeathType::Catch) {
        _player->DropItem();
    } else {
        _player->HideItem();
    }
}

void DropItems::Restored(RestoreType type) {
    // Death already dropped the item on a catch, so nothing is hidden here.
    if (type == RestoreType::Catch) return;
    _player->ShowItem();
    _player->DropItem();
}

}  // namespace MainGame::Items
