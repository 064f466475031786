#pragma once
// Bringing the player back after a death. For now only its announcements; the restorers and the restore
// routine come with the antagonist's catch.

#include "engine/core/Event.h"
#include "game/antagonist/DeathTypes.h"

namespace MainGame {

class RestorePlayer {
public:
    // A restore begins.
    engine::Event<RestoreType> OnRestoring;
    // The restore's animation has played to its end.
    engine::Event<RestoreType> OnRestoreAnimationEnded;
};

}  // namespace MainGame
