/*
 * Steps the end-of-game view through flags: Open works once, Close needs an earlier Open, and
 * EndGame checks neither. Close leaves _isOpened set, so a later Open does nothing.
 */
#include "game/ui/gameover/EndGameView.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/game_state/ExitScene.h"

namespace MainGame::UI {

engine::Task<> EndGameView::Open(float gameTime) {
    if (_isOpened) co_return;
    _isOpened = true;
    _closed = false;
    _gameTime = gameTime;
    engine::Log::Info("End game view: " + FormatTime(gameTime));
    co_return;
}

engine::Task<> EndGameView::Close() {
    if (!_isOpened || _closed) co_return;
    _closed = true;
    engine::Log::Info("End game view closed");
    co_return;
}

void EndGameView::EndGame() {
    if (_ending) return;
    if (!_exitScene) {
        engine::Log::Error("End game view: no ExitScene to leave the scene with", this);
        return;
    }
    // Set only after the ExitScene check, so a press without one leaves the button usable.
    _ending = true;
    _exitScene->CompleteGame().Forget();
}

std::string EndGameView::FormatTime(float seconds) {
    // NaN and infinity become 0 because casting them to an integer is undefined; 3725.9 floors to
    // 3725 and reads "1h 2m 5s".
    const std::int64_t total =
        std::isfinite(seconds) && seconds > 0 ? static_cast<std::int64_t>(std::floor(seconds)) : 0;
    return engine::Format("{0}h {1}m {2}s", total / 3600, total / 60 % 60, total % 60);
}

}  // namespace MainGame::UI
