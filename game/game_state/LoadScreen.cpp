/*
 * Passes load progress to the slider and logs it once per whole percent.
 */
#include "game/game_state/LoadScreen.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace MainGame::Scenes {

void LoadScreen::Report(float value) {
    _value = value;
    if (_slider) _slider->SetValue(value);
    // Rounds to the nearest percent, so 0.496 gives 50.
    const int percent = static_cast<int>(std::lround(value * 100));
    if (percent == _lastPercent) return;
    _lastPercent = percent;
    engine::Log::Info(engine::Format("Loading {0}%", percent));
}

}  // namespace MainGame::Scenes
