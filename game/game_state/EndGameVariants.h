#pragma once
// What follows a death: a restore while lives remain, else the game-over choices. For now only the
// announcement of a life won back; the choices come with the end of game.

#include "engine/core/Event.h"

namespace MainGame {

class EndGameVariants {
public:
    // The rewarded ad granted a life.
    engine::Event<> OnLifeAdded;
};

}  // namespace MainGame
