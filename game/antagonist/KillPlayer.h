#pragma once
// The player's death. For now its announcement and the death-animation flag; the kill itself (locks,
// camera, the death routine that raises and clears the flag) comes with the antagonist's catch.

#include "engine/core/Event.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {

class KillPlayer {
public:
    // A death begins.
    engine::Event<DeathType> OnDeath;

    // True while the player's death animation plays; cutscenes that must not run over it read this.
    [[nodiscard]] bool DeathAnimation() const { return _deathAnimation; }
    // The death routine's switch. Until Kill owns it, whoever plays a death animation sets it.
    void SetDeathAnimation(bool playing) { _deathAnimation = playing; }

private:
    bool _deathAnimation = false;
};

}  // namespace MainGame
