#pragma once
// Connects the scene's difficulty and graphics selectors to the game settings, which store the choices.
// The menu has both selectors, a location scene the graphics one only. Picks made before Initialize (the
// echo of showing the stored choice) are not applied.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/game_state/data/Difficulty.h"
#include "game/game_state/graphics/GraphicsLevel.h"
#include "game/ui/hud/SelectDifficulty.h"
#include "game/ui/hud/SelectGraphics.h"

namespace MainGame {
class GameSettings;
}

namespace CompositeRoot {

class MainGameOptions final : public engine::IInitializable, public engine::IDisposable {
public:
    // Either selector may be absent (null).
    MainGameOptions(std::shared_ptr<MainGame::GameSettings> gameSettings,
                    MainGame::UI::SelectDifficulty* difficulty, MainGame::UI::SelectGraphics* graphics);
    MainGameOptions(const MainGameOptions&) = delete;
    MainGameOptions& operator=(const MainGameOptions&) = delete;

    // Once: shows the stored choices on the selectors present, then starts applying picks.
    void Initialize() override;
    // Both ignored until initialised.
    void ChangeDifficulty(MainGame::Difficulty difficulty);
    void ChangeGraphics(MainGame::Graphics::GraphicsLevel graphicsLevel);
    void Dispose() override;

private:
    std::shared_ptr<MainGame::GameSettings> _gameSettings;
    engine::Ref<MainGame::UI::SelectDifficulty> _difficulty;
    engine::Ref<MainGame::UI::SelectGraphics> _graphics;
    bool _isInitialized = false;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace CompositeRoot
