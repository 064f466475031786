#pragma once
// The player's death. For now only its announcement; the kill itself (locks, camera, death animation) comes
// with the antagonist's catch.

#include "engine/core/Event.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {

class KillPlayer {
public:
    // A death begins.
    engine::Event<DeathType> OnDeath;
};

}  // namespace MainGame
