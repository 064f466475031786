/*
 * Turns gameplay and menu events into changes of GameState. GameplaySetter listens to hiding,
 * continuous actions, death, restoring, abduction, extra lives, pausing, the plot and catch poses;
 * MenuSetter listens to the intro and the start and continue choices. Both connect in their
 * constructors and keep the connections in _subscriptions until Dispose. Several handlers write
 * the same can-see-player flag, and being hidden takes precedence over continuous actions. The
 * continue flag is set from the menu and dropped once the plot has initialized its state.
 */
#include "game/composition/GameStateSetters.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/Pause.h"
#include "game/game_state/Plot.h"
#include "game/game_state/data/DifficultySettings.h"
#include "game/presentation/cutscenes/CatchCutsceneManager.h"
#include "game/save/GeneralSerializationData.h"
#include "game/ui/EndGameVariants.h"
#include "game/ui/Intro.h"
#include "game/ui/StartGame.h"

namespace MainGame {

// ---- GameplaySetter ----

GameState::GameplaySetter::GameplaySetter(
    std::shared_ptr<GameState> state, std::shared_ptr<HidePlayer> hide,
    std::shared_ptr<ContinuousControl> continuousControl, std::shared_ptr<RestorePlayer> restore,
    std::shared_ptr<PlayerAbduction> abduction, std::shared_ptr<KillPlayer> killPlayer,
    std::shared_ptr<EndGameVariants> endGameVariants, std::shared_ptr<CompositeRoot::Pause> pause,
    std::shared_ptr<States::GameProgress::Plot> plot,
    std::shared_ptr<AntagonistBrain::AntagonistEyesSensor> antagonistEyesSensor,
    std::shared_ptr<Presentation::CatchCutsceneManager> catchCutsceneManager,
    std::shared_ptr<Serialization::GeneralSerializationData> generalSerialization)
    : _state(engine::NotNull(std::move(state), "state")),
      _hide(engine::NotNull(std::move(hide), "hide")),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")),
      _restore(engine::NotNull(std::move(restore), "restore")),
      _abduction(engine::NotNull(std::move(abduction), "abduction")),
      _killPlayer(engine::NotNull(std::move(killPlayer), "killPlayer")),
      _endGameVariants(engine::NotNull(std::move(endGameVariants), "endGameVariants")),
      _pause(engine::NotNull(std::move(pause), "pause")),
      _plot(engine::NotNull(std::move(plot), "plot")),
      _antagonistEyesSensor(engine::NotNull(std::move(antagonistEyesSensor), "antagonistEyesSensor")),
      _catchCutsceneManager(engine::NotNull(std::move(catchCutsceneManager), "catchCutsceneManager")),
      _generalSerialization(engine::NotNull(std::move(generalSerialization), "generalSerialization")) {
    // The handlers capture this, so the connections are held in _subscriptions and must not
    // outlive the setter. The dependencies have already passed their NotNull checks when the first
    // one is connected.
    _subscriptions.push_back(_hide->OnEnter.Connect([this] { EnterShelter(); }));
    _subscriptions.push_back(_hide->OnExit.Connect([this] { ExitShelter(); }));
    _subscriptions.push_back(
        _continuousControl->OnContiniousStart.Connect([this](IPermissive& p) { EnterContinuous(p); }));
    _subscriptions.push_back(_continuousControl->OnContiniousEnd.Connect([this] { ExitContinuous(); }));
    _subscriptions.push_back(
        _continuousControl->OnContiniousChanged.Connect([this](IPermissive& p) { PermessionsChanged(p); }));
    _subscriptions.push_back(
        _killPlayer->OnDeath.Connect([this](MainGame::DeathType type) { PlayerKilled(type); }));
    _subscriptions.push_back(
        _restore->OnRestoreAnimationEnded.Connect([this](MainGame::RestoreType type) { Restored(type); }));
    _subscriptions.push_back(
        _restore->OnRestoring.Connect([this](MainGame::RestoreType type) { Restoring(type); }));
    _subscriptions.push_back(
        _abduction->OnAbduct.Connect([this](MainGame::AbductionType type) { Abducted(type); }));
    _subscriptions.push_back(_endGameVariants->OnLifeAdded.Connect([this] { AddLife(); }));
    _subscriptions.push_back(_pause->OnPauseChanged.Connect([this] { ChangePause(); }));
    _subscriptions.push_back(_plot->OnStateInitialized.Connect([this] { DropContinueState(); }));
    _subscriptions.push_back(_catchCutsceneManager->OnCatch.Connect(
        [this](AgentAnimator::CatchPose pose) { OnCatchPoseChanged(pose); }));
}

// The guard makes a repeated call do nothing, so a later Dispose cannot clear a pause that was set
// on the state in the meantime.
void GameState::GameplaySetter::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _subscriptions.clear();
    // Only the state's copy of the flag is cleared; _pause itself is left alone. A state that
    // lives on after this setter therefore doesn't stay paused.
    _state->SetIsPause(false);
    engine::Log::Info(engine::Format("Dispose Pause: {0}", _state->IsPause()));
}

void GameState::GameplaySetter::EnterShelter() {
    // A player who hides in the antagonist's sight stays visible.
    _state->SetCanSeePlayer(_antagonistEyesSensor->IsPlayerVisible());
}

void GameState::GameplaySetter::ExitShelter() {
    _state->SetCanSeePlayer(true);
}

// Serves both the start of a continuous action and a change of its permissions. An action whose
// permissions deny CanAntagonistWatch makes the player unseen until the permissions change or the
// action ends.
void GameState::GameplaySetter::EnterContinuous(IPermissive& permissive) {
    // Inside a hiding place the shelter decided the flag.
    if (_hide->IsHid()) return;
    _state->SetCanSeePlayer(permissive.Permessions()->CanAntagonistWatch());
}

void GameState::GameplaySetter::PermessionsChanged(IPermissive& permissive) {
    EnterContinuous(permissive);
}

void GameState::GameplaySetter::ExitContinuous() {
    // While hidden, the value chosen by EnterShelter stays, even if the action ends inside the
    // hiding place.
    if (_hide->IsHid()) return;
    // Falls back to the settings' value, not to true as ExitShelter does, so settings that make
    // the player unseen hold again after an action.
    _state->SetCanSeePlayer(_state->Settings().CanSeePlayer());
}

void GameState::GameplaySetter::PlayerKilled(MainGame::DeathType type) {
    // The test reads the settings' CanSeePlayer, not the state's flag that hiding changes. With 3
    // lives, a death leaves 2; if the player is immortal or the settings make him unseen, 3
    // remain, yet the death is still recorded below.
    if (_state->Settings().CanSeePlayer() && !_state->Immortal()) _state->SetLifes(_state->Lifes() - 1);
    // The type is written before the killed flag, so code that reacts to the flag already finds
    // the matching type.
    _state->SetDeathType(type);
    _state->SetPlayerKilled(true);
    engine::Log::Info(engine::Format("PlayerKilled Lifes: {0}", _state->Lifes()));
}

// The killed flag is not touched here: after a death, killed and restoring are both set until
// Restored clears them together.
void GameState::GameplaySetter::Restoring(MainGame::RestoreType type) {
    _state->SetRestoreType(type);
    _state->SetRestoring(true);
    engine::Log::Info("Player restoring");
}

// The type is ignored because Restoring has already stored it, and it stays in the state
// afterwards.
void GameState::GameplaySetter::Restored(MainGame::RestoreType) {
    _state->SetPlayerKilled(false);
    _state->SetRestoring(false);
    engine::Log::Info("Player restored");
}

void GameState::GameplaySetter::Abducted(MainGame::AbductionType type) {
    _state->SetAbductionType(type);
    // Saved at once, and after the type is set, so the state handed to the save already carries
    // the abduction.
    _generalSerialization->Save(*_state);
    engine::Log::Info(engine::Format("Abduct IsAbducted: {0}", type));
}

// Writes the fields directly instead of going through the setters, and so raises OnLifesChanged
// itself, once for both. From 2 lives and 0 additional, listeners see 3 and 1.
void GameState::GameplaySetter::AddLife() {
    // Both counters first, so OnLifesChanged sees the added life counted.
    _state->_state.Lifes += 1;
    _state->_state.AdditionalLifes += 1;
    _state->OnLifesChanged.Invoke();
    engine::Log::Info(engine::Format("AddLife Lifes:{0}", _state->Lifes()));
}

void GameState::GameplaySetter::ChangePause() {
    // Copies the current value instead of toggling, so a repeated event cannot turn the state the
    // wrong way round.
    _state->SetIsPause(_pause->IsPause());
    engine::Log::Info(engine::Format("ChangePause Pause:{0}", _state->IsPause()));
}

// The continue flag has served its purpose once the plot's state is initialized; left set, it
// would still mark the run as a continued one.
void GameState::GameplaySetter::DropContinueState() {
    _state->SetContinue(false);
}

void GameState::GameplaySetter::OnCatchPoseChanged(AgentAnimator::CatchPose pose) {
    _state->SetLastCatchPose(pose);
}

// Additional lives are dropped along with the count. With a maximum of 3, a state of 4 lives, 1 of
// them additional, goes back to 3 and 0.
void GameState::GameplaySetter::ResetLife() {
    _state->SetLifes(_state->Settings().MaxLifes());
    _state->SetAdditionalLifes(0);
}

// ---- MenuSetter ----

GameState::MenuSetter::MenuSetter(std::shared_ptr<GameState> state, std::shared_ptr<UI::Intro> intro,
                                  std::shared_ptr<UI::StartGame> startGame)
    : _state(engine::NotNull(std::move(state), "state")),
      _intro(engine::NotNull(std::move(intro), "intro")),
      _startGame(engine::NotNull(std::move(startGame), "startGame")) {
    // As in GameplaySetter, the handlers capture this and the connections last until Dispose.
    _subscriptions.push_back(_intro->OnIntro.Connect([this] { DisableIntro(); }));
    _subscriptions.push_back(_startGame->OnStart.Connect([this] { Start(); }));
    _subscriptions.push_back(_startGame->OnContinue.Connect([this] { Continue(); }));
}

// Needs no guard against a second call, since clearing an empty list changes nothing.
void GameState::MenuSetter::Dispose() {
    _subscriptions.clear();
}

void GameState::MenuSetter::DisableIntro() {
    engine::Log::Info("DisableIntro");
    _state->SetIsIntroPlayed(true);
}

// Written explicitly, so that a flag left over from an earlier Continue doesn't carry into a new
// game.
void GameState::MenuSetter::Start() {
    _state->SetContinue(false);
}

// The flag stays set past the menu, until GameplaySetter::DropContinueState clears it on the state
// it was given.
void GameState::MenuSetter::Continue() {
    _state->SetContinue(true);
}

}  // namespace MainGame
