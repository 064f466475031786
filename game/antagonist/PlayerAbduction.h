#pragma once
// The restorer after a catch: the antagonist carries the player off to an escape place. For now only the
// announcement of the place and the end of its wake-up scene; choosing and playing it comes with the
// abductions.

#include "engine/core/Event.h"
#include "game/game_state/DeathTypes.h"

namespace MainGame {

class PlayerAbduction {
public:
    // The player has been put at a place of this type.
    engine::Event<AbductionType> OnAbduct;
    // The place's wake-up scene has played to its end (not raised for a cancelled one).
    engine::Event<> OnAbductAnimationEnd;
};

}  // namespace MainGame
