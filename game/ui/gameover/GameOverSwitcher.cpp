/*
 * Keeps the shown state of the game-over panel and the confirmation dialog and logs each change.
 * The dialog's stored callback doubles as its waiting flag, which Show and Hide leave alone.
 */
#include "game/ui/gameover/GameOverSwitcher.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/ui/gameover/Confirmation.h"

namespace MainGame::UI {

void GameOverSwitcher::SetActive(GameOverType type) {
    _type = type;
    _shown = true;
    engine::Log::Info("Game over panel: " + std::string(EnumName(type)));
}

void GameOverSwitcher::Disable() {
    _shown = false;
    engine::Log::Info("Game over panel hidden");
}

void Confirmation::Show() {
    _shown = true;
    engine::Log::Info("Confirmation shown");
}

void Confirmation::Hide() {
    _shown = false;
    engine::Log::Info("Confirmation hidden");
}

bool Confirmation::TryConfirm(std::function<void(bool)> callback) {
    if (_callback) return false;
    _callback = std::move(callback);
    return true;
}

void Confirmation::Answer(bool confirm) {
    if (!_callback) return;
    // Moved out and cleared before the call, so the callback may itself ask the next question
    // through TryConfirm.
    auto callback = std::move(_callback);
    _callback = nullptr;
    if (callback) callback(confirm);
}

}  // namespace MainGame::UI
