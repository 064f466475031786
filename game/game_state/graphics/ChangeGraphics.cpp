/*
 * Passes the graphics level to the engine as a quality level, once on construction and again on
 * each OnGraphicsChanged until Dispose.
 */
#include "game/game_state/graphics/ChangeGraphics.h"

#include "engine/json/Enums.h"
#include "engine/render/QualitySettings.h"
#include "game/game_state/GameSettings.h"

namespace MainGame {

namespace {
// The quality table's level of graphics level Low.
constexpr int kFirstQualityLevel = 2;
}  // namespace

ChangeGraphics::ChangeGraphics(std::shared_ptr<GameSettings> gameSettings)
    : _gameSettings(std::move(gameSettings)) {
    _subscription = _gameSettings->OnGraphicsChanged.Connect([this] { UpdateGraphics(); });
    UpdateGraphics();
}

void ChangeGraphics::Dispose() {
    _subscription.Reset();
}

void ChangeGraphics::UpdateGraphics() {
    const Graphics::GraphicsLevel level = _gameSettings->GraphicsLevel();
    if (!engine::IsDefined(level)) return;
    // The sum relies on the enum's numbers: High is 2, so 2 + 2 gives level 4.
    engine::QualitySettings::SetQualityLevel(kFirstQualityLevel + static_cast<int>(level), true);
}

}  // namespace MainGame
