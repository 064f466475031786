#pragma once
// A restore as the run state, the scene states and the end of game see it. The restore itself
// (RestorePlayer) belongs to the antagonist's area, above this one.

#include "engine/core/Event.h"
#include "game/core/animation/IEndGameAnimation.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {

class IPlayerRestore {
public:
    virtual ~IPlayerRestore() = default;

    // Starts bringing the player back after a death of the same number; a running restore is cancelled.
    virtual void Restore(RestoreType type) = 0;
    // Queues an end-of-game animation played, by priority, during every later restore. The animation must
    // outlive the restore, or be a scene object (a destroyed one is passed over); null is ignored.
    virtual void AddAnimation(Animations::IEndGameAnimation* animation, int priority) = 0;

    // A restore begins.
    engine::Event<RestoreType> OnRestoring;
    // The restore's animation has played to its end.
    engine::Event<RestoreType> OnRestoreAnimationEnded;
};

}  // namespace MainGame
