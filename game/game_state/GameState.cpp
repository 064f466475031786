#include "game/game_state/GameState.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/antagonist/AntagonistEyesSensor.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/PlayerAbduction.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/EndGameVariants.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/Pause.h"
#include "game/game_state/Plot.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/DifficultySettings.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/GeneralSerializationData.h"
#include "game/game_state/save/JsonSerialize.h"
#include "game/game_state/save/Wrapper.h"
#include "game/presentation/CatchCutsceneManager.h"
#include "game/ui/Intro.h"
#include "game/ui/StartGame.h"

namespace MainGame {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

namespace {

template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
    if (!service) throw engine::ArgumentNullException(std::string(name) + " is null");
    return service;
}

// Every enumeration of the record names one of its members.
bool MembersDefined(const GameState::GameStateSerialized& record) {
    return engine::IsDefined(record.Difficulty) && engine::IsDefined(record.AbductionType) &&
           engine::IsDefined(record.RestoreType) && engine::IsDefined(record.DeathType) &&
           engine::IsDefined(record.LastCatchPose);
}

}  // namespace

GameState::GameState(std::shared_ptr<GameSettings> settings,
                     std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                     std::shared_ptr<const Data::Scenes::ScenesData> scenesData)
    : _settings(Required(std::move(settings), "settings")),
      _sceneTransfer(Required(std::move(sceneTransfer), "sceneTransfer")),
      _scenesData(Required(std::move(scenesData), "scenesData")) {
    _difficultyChanged = _settings->OnDifficultyChanged.Subscribe([this] { SetDifficulty(); });
}

GameState::~GameState() {
    Dispose();
}

void GameState::Dispose() {
    _settings->OnDifficultyChanged.Unsubscribe(_difficultyChanged);
    _difficultyChanged = {};
}

std::string GameState::GetSerializedData() {
    engine::Log::Info("Save game state in file");
    _state.Scene = _sceneTransfer->CurrentScene();
    _state.Difficulty = _settings->Difficulty();
    return JsonSerialize::Serialize(Wrapper<GameStateSerialized>(_state));
}

bool GameState::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) {
        _state = GameStateSerialized{};
        return false;
    }
    const GameStateSerialized loaded = JsonSerialize::Deserialize<Wrapper<GameStateSerialized>>(json).Data;
    // A number that names no member did not come from this game. A difficulty without settings would also
    // fail the clear that follows a failed load, and so stop the game from starting.
    // The scene is loaded on "continue": only a scene of the game's own list may come from a file.
    if (!MembersDefined(loaded) || !Scenes::SceneTransfer::IsSceneInList(loaded.Scene)) {
        _state = GameStateSerialized{};
        return false;
    }
    _settings->ChangeDifficulty(loaded.Difficulty);
    // After the change, so the saved lives and can-see flag win over the fresh ones SetDifficulty gave.
    _state = loaded;
    return true;
}

void GameState::Clear() {
    SetDifficulty();
    const Data::DifficultySettings& settings = Settings();
    _state.Lifes = settings.MaxLifes();
    _state.AdditionalLifes = 0;
    _state.CanSeePlayer = settings.CanSeePlayer();
    _state.Scene = _scenesData->Start().path;
    _state.PlayerKilled = false;
    _state.IsAbducted = false;
    _isPause = false;
    _immortal = false;
}

void GameState::SetDifficulty() {
    _difficultySettings = _settings->GetDifficultySettings();
    _state.Lifes = _difficultySettings->MaxLifes();
    _state.CanSeePlayer = _difficultySettings->CanSeePlayer();
}

void GameState::SetLifes(int lifes) {
    _state.Lifes = lifes;
    OnLifesChanged.Invoke();
}

bool GameState::CanSeePlayer() const {
    return _state.CanSeePlayer && !_state.PlayerKilled && Settings().CanSeePlayer();
}

void GameState::SetCanSeePlayer(bool value) {
    _state.CanSeePlayer = value;
    OnCanSeeChanged.Invoke();
}

void GameState::SetIsPause(bool value) {
    _isPause = value;
    OnPauseChanged.Invoke();
}

MainGame::Difficulty GameState::Difficulty() const {
    return _settings->Difficulty();
}

const Data::DifficultySettings& GameState::Settings() const {
    if (!_difficultySettings) {
        throw engine::InvalidOperationException(
            "The difficulty settings are read before progress was loaded or cleared");
    }
    return *_difficultySettings;
}

int GameState::MaxLifes() const {
    return Settings().MaxLifes();
}
bool GameState::Ghost() const {
    return !Settings().CanSeePlayer();
}
bool GameState::CanAddLife() const {
    return _state.AdditionalLifes < Settings().AdditionalLifes();
}
bool GameState::AdsByTimer() const {
    return Settings().AdsByTimer();
}
int GameState::IdleDelay() const {
    return Settings().AntagonistIdleDelay();
}
int GameState::StunDelay() const {
    return Settings().AntagonistStunDelay();
}
int GameState::StunTrapDelay() const {
    return Settings().AntagonistTrapStunDelay();
}
bool GameState::UseRepath() const {
    return Settings().UseRepath();
}
float GameState::RepathStartDistance() const {
    return Settings().RepathStartDistance();
}
float GameState::RepathEndDistance() const {
    return Settings().RepathEndDistance();
}
float GameState::LookAngle() const {
    return Settings().AntagonistLookAngle();
}
float GameState::HearDistance() const {
    return Settings().AntagonistHearDistance();
}
float GameState::LookDistance() const {
    return Settings().AntagonistLookDistance();
}
float GameState::DistractSphere() const {
    return Settings().DistractSphere();
}
float GameState::AntagonistSpeed() const {
    return Settings().AntagonistPatrolSpeed();
}
float GameState::AntagonistMaxSpeed() const {
    return Settings().AntagonistChaseSpeed();
}
float GameState::SightSpeed() const {
    return Settings().SightSpeed();
}
float GameState::PatrolSphere() const {
    return Settings().PatrolSphere();
}
float GameState::SpotChanceDistance() const {
    return Settings().SpotChanceDistance();
}
int GameState::ShelterHideChance() const {
    return Settings().SpotHideChance();
}
int GameState::CatchInShelterChance() const {
    return Settings().GetFromShelterChance();
}
float GameState::DelaySeeDistance() const {
    return Settings().DelaySeeDistance();
}
int GameState::MaxElectricTraps() const {
    return Settings().MaxElectricTraps();
}
float GameState::ElectricTrapStunDuration() const {
    return Settings().ElectricTrapStunDuration();
}
float GameState::MinDistanceBetweenTraps() const {
    return Settings().MinDistanceBetweenTraps();
}
float GameState::GetElectricTrapRandomSpawnTime() const {
    return Settings().GetElectricTrapRandomSpawnTime();
}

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
    : _state(Required(std::move(state), "state")),
      _hide(Required(std::move(hide), "hide")),
      _continuousControl(Required(std::move(continuousControl), "continuousControl")),
      _restore(Required(std::move(restore), "restore")),
      _abduction(Required(std::move(abduction), "abduction")),
      _killPlayer(Required(std::move(killPlayer), "killPlayer")),
      _endGameVariants(Required(std::move(endGameVariants), "endGameVariants")),
      _pause(Required(std::move(pause), "pause")),
      _plot(Required(std::move(plot), "plot")),
      _antagonistEyesSensor(Required(std::move(antagonistEyesSensor), "antagonistEyesSensor")),
      _catchCutsceneManager(Required(std::move(catchCutsceneManager), "catchCutsceneManager")),
      _generalSerialization(Required(std::move(generalSerialization), "generalSerialization")) {
    _tokens.enter = _hide->OnEnter.Subscribe([this] { EnterShelter(); });
    _tokens.exit = _hide->OnExit.Subscribe([this] { ExitShelter(); });
    _tokens.continuousStart =
        _continuousControl->OnContiniousStart.Subscribe([this](IPermissive& p) { EnterContinuous(p); });
    _tokens.continuousEnd = _continuousControl->OnContiniousEnd.Subscribe([this] { ExitContinuous(); });
    _tokens.continuousChanged =
        _continuousControl->OnContiniousChanged.Subscribe([this](IPermissive& p) { PermessionsChanged(p); });
    _tokens.death = _killPlayer->OnDeath.Subscribe([this](MainGame::DeathType type) { PlayerKilled(type); });
    _tokens.restoreAnimationEnded =
        _restore->OnRestoreAnimationEnded.Subscribe([this](MainGame::RestoreType type) { Restored(type); });
    _tokens.restoring =
        _restore->OnRestoring.Subscribe([this](MainGame::RestoreType type) { Restoring(type); });
    _tokens.abduct = _abduction->OnAbduct.Subscribe([this](MainGame::AbductionType type) { Abducted(type); });
    _tokens.lifeAdded = _endGameVariants->OnLifeAdded.Subscribe([this] { AddLife(); });
    _tokens.pauseChanged = _pause->OnPauseChanged.Subscribe([this] { ChangePause(); });
    _tokens.stateInitialized = _plot->OnStateInitialized.Subscribe([this] { DropContinueState(); });
    _tokens.catchPose = _catchCutsceneManager->OnCatch.Subscribe(
        [this](AgentAnimator::CatchPose pose) { OnCatchPoseChanged(pose); });
    _subscribed = true;
}

GameState::GameplaySetter::~GameplaySetter() {
    Unsubscribe();
}

void GameState::GameplaySetter::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    _hide->OnEnter.Unsubscribe(_tokens.enter);
    _hide->OnExit.Unsubscribe(_tokens.exit);
    _continuousControl->OnContiniousStart.Unsubscribe(_tokens.continuousStart);
    _continuousControl->OnContiniousEnd.Unsubscribe(_tokens.continuousEnd);
    _continuousControl->OnContiniousChanged.Unsubscribe(_tokens.continuousChanged);
    _killPlayer->OnDeath.Unsubscribe(_tokens.death);
    _restore->OnRestoreAnimationEnded.Unsubscribe(_tokens.restoreAnimationEnded);
    _restore->OnRestoring.Unsubscribe(_tokens.restoring);
    _abduction->OnAbduct.Unsubscribe(_tokens.abduct);
    _endGameVariants->OnLifeAdded.Unsubscribe(_tokens.lifeAdded);
    _pause->OnPauseChanged.Unsubscribe(_tokens.pauseChanged);
    _plot->OnStateInitialized.Unsubscribe(_tokens.stateInitialized);
    _catchCutsceneManager->OnCatch.Unsubscribe(_tokens.catchPose);
}

void GameState::GameplaySetter::Dispose() {
    if (_disposed) return;
    _disposed = true;
    Unsubscribe();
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

void GameState::GameplaySetter::EnterContinuous(IPermissive& permissive) {
    // Inside a hiding place the shelter decided the flag.
    if (_hide->IsHid()) return;
    _state->SetCanSeePlayer(permissive.Permessions()->CanAntagonistWatch());
}

void GameState::GameplaySetter::PermessionsChanged(IPermissive& permissive) {
    EnterContinuous(permissive);
}

void GameState::GameplaySetter::ExitContinuous() {
    if (_hide->IsHid()) return;
    _state->SetCanSeePlayer(_state->Settings().CanSeePlayer());
}

void GameState::GameplaySetter::PlayerKilled(MainGame::DeathType type) {
    if (_state->Settings().CanSeePlayer() && !_state->Immortal()) _state->SetLifes(_state->Lifes() - 1);
    _state->SetDeathType(type);
    _state->SetPlayerKilled(true);
    engine::Log::Info(engine::Format("PlayerKilled Lifes: {0}", _state->Lifes()));
}

void GameState::GameplaySetter::Restoring(MainGame::RestoreType type) {
    _state->SetRestoreType(type);
    _state->SetRestoring(true);
    engine::Log::Info("Player restoring");
}

void GameState::GameplaySetter::Restored(MainGame::RestoreType) {
    _state->SetPlayerKilled(false);
    _state->SetRestoring(false);
    engine::Log::Info("Player restored");
}

void GameState::GameplaySetter::Abducted(MainGame::AbductionType type) {
    _state->SetAbductionType(type);
    _generalSerialization->Save(*_state);
    engine::Log::Info(engine::Format("Abduct IsAbducted: {0}", type));
}

void GameState::GameplaySetter::AddLife() {
    // Both counters first, so OnLifesChanged sees the added life counted.
    _state->_state.Lifes += 1;
    _state->_state.AdditionalLifes += 1;
    _state->OnLifesChanged.Invoke();
    engine::Log::Info(engine::Format("AddLife Lifes:{0}", _state->Lifes()));
}

void GameState::GameplaySetter::ChangePause() {
    _state->SetIsPause(_pause->IsPause());
    engine::Log::Info(engine::Format("ChangePause Pause:{0}", _state->IsPause()));
}

void GameState::GameplaySetter::DropContinueState() {
    _state->SetContinue(false);
}

void GameState::GameplaySetter::OnCatchPoseChanged(AgentAnimator::CatchPose pose) {
    _state->SetLastCatchPose(pose);
}

void GameState::GameplaySetter::ResetLife() {
    _state->SetLifes(_state->Settings().MaxLifes());
    _state->SetAdditionalLifes(0);
}

// ---- MenuSetter ----

GameState::MenuSetter::MenuSetter(std::shared_ptr<GameState> state, std::shared_ptr<UI::Intro> intro,
                                  std::shared_ptr<UI::StartGame> startGame)
    : _state(Required(std::move(state), "state")),
      _intro(Required(std::move(intro), "intro")),
      _startGame(Required(std::move(startGame), "startGame")) {
    _introToken = _intro->OnIntro.Subscribe([this] { DisableIntro(); });
    _startToken = _startGame->OnStart.Subscribe([this] { Start(); });
    _continueToken = _startGame->OnContinue.Subscribe([this] { Continue(); });
}

GameState::MenuSetter::~MenuSetter() {
    Dispose();
}

void GameState::MenuSetter::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _intro->OnIntro.Unsubscribe(_introToken);
    _startGame->OnStart.Unsubscribe(_startToken);
    _startGame->OnContinue.Unsubscribe(_continueToken);
}

void GameState::MenuSetter::DisableIntro() {
    engine::Log::Info("DisableIntro");
    _state->SetIsIntroPlayed(true);
}

void GameState::MenuSetter::Start() {
    _state->SetContinue(false);
}

void GameState::MenuSetter::Continue() {
    _state->SetContinue(true);
}

}  // namespace MainGame
