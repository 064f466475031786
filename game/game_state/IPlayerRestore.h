#pragma once
// A restore's announcements as the run state and the scene states hear them. The restore itself
// (RestorePlayer) belongs to the antagonist's area, above this one.

#include "engine/core/Event.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {

class IPlayerRestore {
public:
    virtual ~IPlayerRestore() = default;

    // A restore begins.
    engine::Event<RestoreType> OnRestoring;
    // The restore's animation has played to its end.
    engine::Event<RestoreType> OnRestoreAnimationEnded;
};

}  // namespace MainGame
