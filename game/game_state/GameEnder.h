#pragma once
// The end of a run: back to the menu or the start scene.

#include "engine/core/Event.h"

namespace MainGame {

class GameEnder {
public:
    engine::Event<> OnRestart;
};

}  // namespace MainGame
