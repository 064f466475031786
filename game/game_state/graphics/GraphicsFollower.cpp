#include "game/game_state/graphics/GraphicsFollower.h"

#include "game/game_state/GameSettings.h"

namespace MainGame::Graphics {

void GraphicsFollower::Construct(GameSettings& gameSettings) {
    Unsubscribe();
    _gameSettings = &gameSettings;
    UpdateGraphics();
    // Injected after it was enabled (a component added at run time): it follows from now on.
    if (isActiveAndEnabled()) Subscribe();
}

void GraphicsFollower::OnEnable() {
    Subscribe();
}

void GraphicsFollower::OnDisable() {
    Unsubscribe();
}

void GraphicsFollower::OnDestroy() {
    Unsubscribe();
}

void GraphicsFollower::Subscribe() {
    if (!_gameSettings || _subscription) return;
    _subscription = _gameSettings->OnGraphicsChanged.Subscribe([this] { UpdateGraphics(); });
}

void GraphicsFollower::Unsubscribe() {
    if (_gameSettings) _gameSettings->OnGraphicsChanged.Unsubscribe(_subscription);
    _subscription = {};
}

}  // namespace MainGame::Graphics
