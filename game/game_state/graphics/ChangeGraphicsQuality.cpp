/*
 * Sets one shader on a shared list of materials, at construction and on each OnGraphicsChanged
 * until Dispose drops the subscription.
 */
#include "game/game_state/graphics/ChangeGraphicsQuality.h"

#include "game/game_state/GameSettings.h"
#include "game/game_state/VisualSettings.h"

namespace MainGame::Graphics {

ChangeGraphicsQuality::ChangeGraphicsQuality(std::shared_ptr<GameSettings> gameSettings,
                                             std::shared_ptr<const VisualSettings> visualSettings)
    : _gameSettings(std::move(gameSettings)), _visualSettings(std::move(visualSettings)) {
    _subscription = _gameSettings->OnGraphicsChanged.Connect([this] { SetGraphics(); });
    SetGraphics();
}

void ChangeGraphicsQuality::Dispose() {
    _subscription.Reset();
}

void ChangeGraphicsQuality::SetGraphics() {
    // Fetched before the null check, so its exception reaches the caller even without visual
    // settings.
    const auto settings = _gameSettings->GetGraphicsSettings();
    if (!_visualSettings) return;
    for (const auto& material : _visualSettings->ChangeableMaterials()) {
        // Empty slots in the list are skipped.
        if (material) material->SetShader(settings->Shader());
    }
}

}  // namespace MainGame::Graphics
