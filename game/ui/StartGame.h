#pragma once
// The main menu's new game and continue. For now only their announcements; clearing or reloading progress
// and loading the scene come with the menu.

#include "engine/core/Event.h"

namespace MainGame::UI {

class StartGame {
public:
    // A new game: progress has been cleared, the start scene is about to load.
    engine::Event<> OnStart;
    // The saved run continues: progress has been loaded again, its scene is about to load.
    engine::Event<> OnContinue;
};

}  // namespace MainGame::UI
