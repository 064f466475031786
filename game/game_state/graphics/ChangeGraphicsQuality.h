#pragma once
// Gives every changeable material of the visual settings the shader of the graphics level.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace MainGame {
class GameSettings;
class VisualSettings;
}  // namespace MainGame

namespace MainGame::Graphics {

class ChangeGraphicsQuality final : public engine::IDisposable {
public:
    // Follows the settings from now on, starting with the current level.
    ChangeGraphicsQuality(std::shared_ptr<GameSettings> gameSettings,
                          std::shared_ptr<const VisualSettings> visualSettings);
    ChangeGraphicsQuality(const ChangeGraphicsQuality&) = delete;
    ChangeGraphicsQuality& operator=(const ChangeGraphicsQuality&) = delete;

    void Dispose() override;

    // The current level's shader on each material, in the designers' order. Throws as
    // GameSettings::GetGraphicsSettings does.
    void SetGraphics();

private:
    std::shared_ptr<GameSettings> _gameSettings;
    std::shared_ptr<const VisualSettings> _visualSettings;
    engine::Subscription _subscription;
};

}  // namespace MainGame::Graphics
