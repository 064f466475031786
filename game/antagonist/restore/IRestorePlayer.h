#pragma once
// A restorer: brings the player back after a death of its restore type (an abduction after a catch, a
// wake-up after steam or a fan).

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {

class IRestorePlayer {
public:
    virtual ~IRestorePlayer() = default;

    [[nodiscard]] virtual RestoreType Type() const = 0;
    virtual void Initialize() = 0;
    // Places the characters; false when this restorer cannot (no place for the player).
    [[nodiscard]] virtual bool TryRestore() = 0;
    // The wake-up scene after TryRestore.
    virtual engine::Task<> PlayAnimation(engine::CancellationToken token) = 0;
};

}  // namespace MainGame
