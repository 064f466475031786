#include "game/game_state/graphics/GraphicsFollower.h"

#include "game/game_state/GameSettings.h"

namespace MainGame::Graphics {

void GraphicsFollower::Construct(GameSettings& gameSettings) {
    _subscription.Reset();
    _gameSettings = &gameSettings;
    UpdateGraphics();
    // Injected after it was enabled (a component added at run time): it follows from now on.
    if (isActiveAndEnabled()) Subscribe();
}

void GraphicsFollower::OnEnable() {
    Subscribe();
}

void GraphicsFollower::OnDisable() {
    _subscription.Reset();
}

void GraphicsFollower::OnDestroy() {
    _subscription.Reset();
}

void GraphicsFollower::Subscribe() {
    if (!_gameSettings || _subscription) return;
    _subscription = _gameSettings->OnGraphicsChanged.Connect([this] { UpdateGraphics(); });
}

}  // namespace MainGame::Graphics
