#pragma once
// Bringing the player back after a death. For now only its announcements; the restorers and the restore
// routine come with the antagonist's catch.

#include "engine/core/Event.h"
#include "game/game_state/IPlayerRestore.h"

namespace MainGame {

class RestorePlayer : public IPlayerRestore {
public:
    // The player has been placed back and may play on.
    engine::Event<RestoreType> OnRestored;
};

}  // namespace MainGame
