/*
 * Decides what follows a death and carries out the player's choice. The death animation's event
 * enters at PlayerKilled, which restores the player or ends the game; the panel's clicks lead to
 * EndGame, Restart or AddLifeClicked. EndGame gets the dialog's answer in EndGameResult, and an
 * ad's reward comes back through AllLifeReward to AddLife. _gameEnded and _lastDeath carry the
 * state between these separate callbacks.
 */
#include "game/ui/EndGameVariants.h"

#include <utility>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/antagonist/KillPlayer.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/GameState.h"
#include "game/game_state/IPlayerRestore.h"
#include "game/game_state/save/GameProgress.h"
#include "game/save/GeneralSerializationData.h"

namespace MainGame {

EndGameVariants::AllLifeReward::AllLifeReward(std::weak_ptr<EndGameVariants> endGamevariants)
    : _endGamevariants(std::move(endGamevariants)) {}

void EndGameVariants::AllLifeReward::GetReward() {
    engine::Log::Info("Add life reward");
    // The lock keeps the owner alive for the call; once the owner is gone, the reward is dropped.
    if (auto owner = _endGamevariants.lock()) owner->AddLife();
}

EndGameVariants::EndGameVariants(
    std::shared_ptr<IPlayerRestore> restore, std::shared_ptr<ExitScene> exitScene,
    std::shared_ptr<KillPlayer> killPlayer, std::shared_ptr<GameState> gameState,
    engine::Ref<UI::GameOverSwitcher> gameOver, engine::Ref<UI::Confirmation> confirmation,
    std::shared_ptr<Ads::AdsVisualizer> adsVisualizer,
    std::shared_ptr<Serialization::GameProgress> gameProgress,
    std::shared_ptr<Serialization::GeneralSerializationData> generalSerialization)
    : _restore(engine::NotNull(std::move(restore), "restore")),
      _exitScene(engine::NotNull(std::move(exitScene), "exitScene")),
      _killPlayer(engine::NotNull(std::move(killPlayer), "killPlayer")),
      _gameState(engine::NotNull(std::move(gameState), "gameState")),
      _gameOver(std::move(gameOver)),
      _confirmation(std::move(confirmation)),
      _adsVisualizer(engine::NotNull(std::move(adsVisualizer), "adsVisualizer")),
      _gameProgress(engine::NotNull(std::move(gameProgress), "gameProgress")),
      _generalSerialization(engine::NotNull(std::move(generalSerialization), "generalSerialization")) {
    // The panel and the dialog are the installer's editor fields: a scene without them is a content fault.
    if (!_gameOver) throw engine::ArgumentNullException("gameOver is null: the scene has no game-over panel");
    if (!_confirmation)
        throw engine::ArgumentNullException("confirmation is null: the scene has no confirmation dialog");
    // The handlers capture a bare this, so their subscriptions are kept as members for Dispose to
    // end.
    _deathAnimationEnded =
        _killPlayer->OnDeathAnimationEnded.Connect([this](DeathType type) { PlayerKilled(type); });
    _menuClick = _gameOver->OnMenuClick.Connect([this] { EndGame(); });
    _restartClick = _gameOver->OnRestartClick.Connect([this] { Restart(); });
    _addLifeClick = _gameOver->OnAddLifeClick.Connect([this] { AddLifeClicked(); });
}

void EndGameVariants::Dispose() {
    _deathAnimationEnded.Reset();
    _menuClick.Reset();
    _restartClick.Reset();
    _addLifeClick.Reset();
}

bool EndGameVariants::Wired() const {
    // One pointer stands for all the services: the full constructor requires each of them, and the
    // default one leaves them all empty.
    if (_restore) return true;
    engine::Log::Error("EndGameVariants was made without the scene's services: nothing follows");
    return false;
}

void EndGameVariants::PlayerKilled(DeathType type) {
    if (!Wired()) return;
    // Kept before the branch because AddLife restores with it, well after this call has returned.
    _lastDeath = type;
    if (_gameState->Lifes() > 0) {
        _restore->Restore(Convert(type));
        return;
    }
    // Set before the event so that listeners asking GameEnded() already get true.
    _gameEnded = true;
    OnGameEnd.Invoke();
    if (!_gameState->CanAddLife()) {
        _gameProgress->Clear();
        return;
    }
    engine::Log::Info("Save game state, scene: " + _gameState->SerializedScene());
    _generalSerialization->Save(*_gameState);
}

void EndGameVariants::EndGame() {
    if (!Wired()) return;
    _confirmation->Show();
    _gameOver->Disable();
    (void)_confirmation->TryConfirm([this](bool confirm) { EndGameResult(confirm); });
}

void EndGameVariants::EndGameResult(bool confirm) {
    if (!Wired()) return;
    _confirmation->Hide();
    if (confirm) {
        _gameEnded = false;
        _exitScene->EndGame().Forget();
        return;
    }
    // Refused: _gameEnded stays true and the panel comes back with the type it reports.
    _gameOver->SetActive(_gameOver->Type());
}

void EndGameVariants::Restart() {
    if (!Wired()) return;
    _gameEnded = false;
    _exitScene->RestartGame().Forget();
}

void EndGameVariants::AddLifeClicked() {
    if (!Wired()) return;
    // weak_from_this needs this object to be held by a shared_ptr; otherwise the reward finds no
    // owner and adds nothing.
    _adsVisualizer->PlayRewarded(std::make_shared<AllLifeReward>(weak_from_this())).Forget();
}

void EndGameVariants::AddLife() {
    if (!Wired()) return;
    _gameEnded = false;
    // Raised before the restore, so the game state has its new life when the restore saves it.
    OnLifeAdded.Invoke();
    _restore->Restore(Convert(_lastDeath));
}

}  // namespace MainGame
