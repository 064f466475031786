#pragma once
// Keeps the engine's quality level on the graphics level: Low, Medium and High are the project's quality
// levels 2, 3 and 4 (engine/render/QualitySettings.h).

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"

namespace MainGame {

class GameSettings;

class ChangeGraphics final : public engine::IDisposable {
public:
    // Follows the settings from now on, starting with the current level.
    explicit ChangeGraphics(std::shared_ptr<GameSettings> gameSettings);
    ChangeGraphics(const ChangeGraphics&) = delete;
    ChangeGraphics& operator=(const ChangeGraphics&) = delete;

    void Dispose() override;

    // A level outside Low..High (a stored number) leaves the quality level as it is.
    void UpdateGraphics();

private:
    std::shared_ptr<GameSettings> _gameSettings;
    engine::Subscription _subscription;
};

}  // namespace MainGame
