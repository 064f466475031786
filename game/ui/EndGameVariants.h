#pragma once
// What follows a death once its animation has ended: a restore while lives remain, else the game is over
// and the game-over panel offers the menu (confirmed first), a restart, or a life for a rewarded ad. A
// final game over (no life may be added any more) clears the progress, so the menu no longer continues;
// otherwise only the game state is saved, with no lives, until a life is added and the restore saves all.
//
// It lives in the UI area because it drives the panel and hears the player's death (antagonist area); the
// run state below hears it through its events.

#include <memory>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/game_state/DeathTypes.h"
#include "game/ui/ads/AdsVisualizer.h"
#include "game/ui/gameover/Confirmation.h"
#include "game/ui/gameover/GameOverSwitcher.h"

namespace MainGame {
class IPlayerRestore;
class ExitScene;
class KillPlayer;
class GameState;
}  // namespace MainGame
namespace MainGame::Serialization {
class GameProgress;
class GeneralSerializationData;
}  // namespace MainGame::Serialization

namespace MainGame {

class EndGameVariants final : public engine::IDisposable,
                              public std::enable_shared_from_this<EndGameVariants> {
public:
    // The reward of the add-life ad. It holds its owner weakly: an ad may end after the scene.
    class AllLifeReward final : public Ads::IRewarding {
    public:
        explicit AllLifeReward(std::weak_ptr<EndGameVariants> endGamevariants);
        // Logs "Add life reward", then the owner's AddLife().
        void GetReward() override;

    private:
        std::weak_ptr<EndGameVariants> _endGamevariants;
    };

    // Without the scene's death, restore and panel: only the events, for their listeners (a scene
    // without the game-over choices). Its choices log an error and do nothing.
    EndGameVariants() = default;
    EndGameVariants(std::shared_ptr<IPlayerRestore> restore, std::shared_ptr<ExitScene> exitScene,
                    std::shared_ptr<KillPlayer> killPlayer, std::shared_ptr<GameState> gameState,
                    engine::Ref<UI::GameOverSwitcher> gameOver, engine::Ref<UI::Confirmation> confirmation,
                    std::shared_ptr<Ads::AdsVisualizer> adsVisualizer,
                    std::shared_ptr<Serialization::GameProgress> gameProgress,
                    std::shared_ptr<Serialization::GeneralSerializationData> generalSerialization);
    EndGameVariants(const EndGameVariants&) = delete;
    EndGameVariants& operator=(const EndGameVariants&) = delete;

    // The game is over: the game-over panel is to be shown.
    engine::Event<> OnGameEnd;
    // The rewarded ad granted a life; the game state adds it.
    engine::Event<> OnLifeAdded;

    // True from a game over until a restart, a confirmed way to the menu or an added life.
    [[nodiscard]] bool GameEnded() const { return _gameEnded; }

    void Dispose() override;

    // The death animation of a death of `type` has ended.
    void PlayerKilled(DeathType type);
    // The panel's menu button: the confirmation dialog replaces the panel.
    void EndGame();
    void EndGameResult(bool confirm);
    // The panel's restart button.
    void Restart();
    // The panel's add-life button: a rewarded ad, whose reward adds the life.
    void AddLifeClicked();
    // A life back, and the player restored as after the last death.
    void AddLife();

private:
    [[nodiscard]] bool Wired() const;

    std::shared_ptr<IPlayerRestore> _restore;
    std::shared_ptr<ExitScene> _exitScene;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<GameState> _gameState;
    engine::Ref<UI::GameOverSwitcher> _gameOver;
    engine::Ref<UI::Confirmation> _confirmation;
    std::shared_ptr<Ads::AdsVisualizer> _adsVisualizer;
    std::shared_ptr<Serialization::GameProgress> _gameProgress;
    std::shared_ptr<Serialization::GeneralSerializationData> _generalSerialization;
    DeathType _lastDeath = DeathType::Catch;
    bool _gameEnded = false;
    engine::Subscription _deathAnimationEnded;
    engine::Subscription _menuClick;
    engine::Subscription _restartClick;
    engine::Subscription _addLifeClick;
};

}  // namespace MainGame
