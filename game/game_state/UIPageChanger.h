#pragma once
// The in-game page state machine as the game state sees it: which page is shown and whether the pause page
// came from the application going to the background. The pages themselves arrive with the interface.

#include "engine/core/Event.h"
#include "engine/json/Enums.h"

namespace MainGame::UI {

enum class GamePageType : int { Game = 0, Pause = 1, Settings = 2, Hints = 3, Rate = 4 };
HUSH_ENUM_NAMES(GamePageType, Game, Pause, Settings, Hints, Rate)

class UIPageChanger {
public:
    virtual ~UIPageChanger() = default;
    // Raised with the new page each time the page changes.
    engine::Event<GamePageType> OnStateChanged;
    [[nodiscard]] virtual bool IsAppPause() const { return false; }
};

}  // namespace MainGame::UI
