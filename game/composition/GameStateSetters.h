#pragma once
// The game state's two setters, which feed it with the events of the areas above it: GameplaySetter lives as
// long as a gameplay scene, MenuSetter as long as the menu scene. They are nested in GameState by name but
// built here, where every area they listen to is in reach.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/DeathTypes.h"
#include "game/game_state/GameState.h"

namespace CompositeRoot {
class Pause;
}
namespace MainGame::AntagonistBrain {
class AntagonistEyesSensor;
}
namespace MainGame::Presentation {
class CatchCutsceneManager;
}
namespace MainGame::Serialization {
class GeneralSerializationData;
}
namespace MainGame::States::GameProgress {
class Plot;
}
namespace MainGame::UI {
class Intro;
class StartGame;
}  // namespace MainGame::UI

namespace MainGame {

class ContinuousControl;
class EndGameVariants;
class HidePlayer;
class IPermissive;
class KillPlayer;
class PlayerAbduction;
class RestorePlayer;

// Binds the gameplay events of one scene into the game state.
class GameState::GameplaySetter final : public engine::IDisposable {
public:
    // Subscribes to the hiding, continuous, death, restore, abduction, added-life, pause, plot and catch
    // events, in that order.
    GameplaySetter(std::shared_ptr<GameState> state, std::shared_ptr<HidePlayer> hide,
                   std::shared_ptr<ContinuousControl> continuousControl,
                   std::shared_ptr<RestorePlayer> restore, std::shared_ptr<PlayerAbduction> abduction,
                   std::shared_ptr<KillPlayer> killPlayer, std::shared_ptr<EndGameVariants> endGameVariants,
                   std::shared_ptr<CompositeRoot::Pause> pause,
                   std::shared_ptr<States::GameProgress::Plot> plot,
                   std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> antagonistEyesSensor,
                   std::shared_ptr<Presentation::CatchCutsceneManager> catchCutsceneManager,
                   std::shared_ptr<Serialization::GeneralSerializationData> generalSerialization);
    // Unsubscribes only; the pause flag is cleared by Dispose.
    ~GameplaySetter() override = default;

    // Unsubscribes in the same order, then clears the pause flag (raising OnPauseChanged): a new scene never
    // starts paused.
    void Dispose() override;

    // Full lives again and no added lives (raises OnLifesChanged). For the test tools.
    void ResetLife();

private:
    void EnterShelter();
    void ExitShelter();
    void EnterContinuous(IPermissive& permissive);
    void PermessionsChanged(IPermissive& permissive);
    void ExitContinuous();
    void PlayerKilled(MainGame::DeathType type);
    void Restoring(MainGame::RestoreType type);
    void Restored(MainGame::RestoreType type);
    void Abducted(MainGame::AbductionType type);
    void AddLife();
    void ChangePause();
    void DropContinueState();
    void OnCatchPoseChanged(AgentAnimator::CatchPose pose);

    std::shared_ptr<GameState> _state;
    std::shared_ptr<HidePlayer> _hide;
    std::shared_ptr<ContinuousControl> _continuousControl;
    std::shared_ptr<RestorePlayer> _restore;
    std::shared_ptr<PlayerAbduction> _abduction;
    std::shared_ptr<KillPlayer> _killPlayer;
    std::shared_ptr<EndGameVariants> _endGameVariants;
    std::shared_ptr<CompositeRoot::Pause> _pause;
    std::shared_ptr<States::GameProgress::Plot> _plot;
    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> _antagonistEyesSensor;
    std::shared_ptr<Presentation::CatchCutsceneManager> _catchCutsceneManager;
    std::shared_ptr<Serialization::GeneralSerializationData> _generalSerialization;

    std::vector<engine::Subscription> _subscriptions;
    bool _disposed = false;
};

// Binds the menu's intro, new game and continue into the game state.
class GameState::MenuSetter final : public engine::IDisposable {
public:
    MenuSetter(std::shared_ptr<GameState> state, std::shared_ptr<UI::Intro> intro,
               std::shared_ptr<UI::StartGame> startGame);
    void Dispose() override;

    void DisableIntro();
    void Start();
    void Continue();

private:
    std::shared_ptr<GameState> _state;
    std::shared_ptr<UI::Intro> _intro;
    std::shared_ptr<UI::StartGame> _startGame;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame
