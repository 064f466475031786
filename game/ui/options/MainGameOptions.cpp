/*
 * Carries picks from the selectors to GameSettings and, once, the stored choices the other way.
 * The constructor connects the handlers, but `_isInitialized` holds every pick back until
 * Initialize has shown the stored values. The handlers capture `this`, so the subscriptions must
 * not outlive the object.
 */
#include "game/ui/options/MainGameOptions.h"

#include "game/game_state/GameSettings.h"
#include "game/ui/hud/SelectDifficulty.h"
#include "game/ui/hud/SelectGraphics.h"

namespace CompositeRoot {

MainGameOptions::MainGameOptions(std::shared_ptr<MainGame::GameSettings> gameSettings,
                                 MainGame::UI::SelectDifficulty* difficulty,
                                 MainGame::UI::SelectGraphics* graphics)
    : _gameSettings(std::move(gameSettings)), _difficulty(difficulty), _graphics(graphics) {
    if (_difficulty)
        _subscriptions.push_back(
            _difficulty->OnLabelClicked.Connect([this](MainGame::Difficulty d) { ChangeDifficulty(d); }));
    if (_graphics)
        _subscriptions.push_back(_graphics->OnLabelClicked.Connect(
            [this](MainGame::Graphics::GraphicsLevel g) { ChangeGraphics(g); }));
}

void MainGameOptions::Initialize() {
    // A second call leaves the labels as they are.
    if (_isInitialized) return;
    if (_difficulty) _difficulty->SetDefaultLabel(_gameSettings->Difficulty());
    if (_graphics) _graphics->SetDefaultLabel(_gameSettings->GraphicsLevel());
    // Set last: if SetDefaultLabel raises OnLabelClicked, ChangeDifficulty or ChangeGraphics still
    // sees false and drops it.
    _isInitialized = true;
}

void MainGameOptions::ChangeDifficulty(MainGame::Difficulty difficulty) {
    if (_isInitialized) _gameSettings->ChangeDifficulty(difficulty);
}

void MainGameOptions::ChangeGraphics(MainGame::Graphics::GraphicsLevel graphicsLevel) {
    if (_isInitialized) _gameSettings->ChangeGraphics(graphicsLevel);
}

// A selector destroyed with its scene before the scene's services are disposed has taken its handlers along.
void MainGameOptions::Dispose() {
    _subscriptions.clear();
}

}  // namespace CompositeRoot
