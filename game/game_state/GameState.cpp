/*
 * Keeps the saved record, the current difficulty's settings and a few flags that are never saved.
 * A change in GameSettings arrives through the subscription at SetDifficulty, which caches the new
 * settings and resets the lives and the can-see flag. Loading uses the same route by changing the
 * difficulty first, and Clear calls SetDifficulty directly. The difficulty getters read only that
 * cache, so one of these has to run before them.
 */
#include "game/game_state/GameState.h"

#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/Pause.h"
#include "game/game_state/Plot.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/DifficultySettings.h"
#include "game/game_state/data/ScenesData.h"
#include "game/save/GeneralSerializationData.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

namespace {

// Every enumeration of the record names one of its members.
bool MembersDefined(const GameState::GameStateSerialized& record) {
    // An enumeration added to the record has to be added here too, or its numbers are loaded
    // unchecked.
    return engine::IsDefined(record.Difficulty) && engine::IsDefined(record.AbductionType) &&
           engine::IsDefined(record.RestoreType) && engine::IsDefined(record.DeathType) &&
           engine::IsDefined(record.LastCatchPose);
}

}  // namespace

GameState::GameState(std::shared_ptr<GameSettings> settings,
                     std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                     std::shared_ptr<const Data::Scenes::ScenesData> scenesData)
    : _settings(engine::NotNull(std::move(settings), "settings")),
      _sceneTransfer(engine::NotNull(std::move(sceneTransfer), "sceneTransfer")),
      _scenesData(engine::NotNull(std::move(scenesData), "scenesData")) {
    _difficultyChanged = _settings->OnDifficultyChanged.Connect([this] { SetDifficulty(); });
}

GameState::~GameState() = default;

void GameState::Dispose() {
    // Later difficulty changes no longer reset the lives. The cached settings stay, so the getters
    // keep answering with the last ones taken.
    _difficultyChanged.Reset();
}

std::string GameState::GetSerializedData() {
    engine::Log::Info("Save game state in file");
    // The stamp goes into the live record, so SerializedScene also returns this scene from now on.
    _state.Scene = _sceneTransfer->CurrentScene();
    _state.Difficulty = _settings->Difficulty();
    return JsonSerialize::Serialize(Wrapper<GameStateSerialized>(_state));
}

bool GameState::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) {
        _state = GameStateSerialized{};
        return false;
    }
    // Read into a local, so an exception from the reader leaves the current record as it was.
    const GameStateSerialized loaded = JsonSerialize::Deserialize<Wrapper<GameStateSerialized>>(json).Data;
    // A number that names no member did not come from this game. A difficulty without settings would also
    // fail the clear that follows a failed load, and so stop the game from starting.
    // The scene is loaded on "continue": only a scene of the game's own list may come from a file.
    if (!MembersDefined(loaded) || !Scenes::SceneTransfer::IsSceneInList(loaded.Scene)) {
        _state = GameStateSerialized{};
        return false;
    }
    // Also writes the preference and, through the event, fills the settings cache. With a maximum
    // of 5 and 2 saved lives, the event sets 5 and the assignment below brings back 2. A rejected
    // record never gets this far and leaves the chosen difficulty alone.
    _settings->ChangeDifficulty(loaded.Difficulty);
    // After the change, so the saved lives and can-see flag win over the fresh ones SetDifficulty gave.
    _state = loaded;
    return true;
}

void GameState::Clear() {
    // Has to come first: Settings throws while nothing is cached. The last death, restore,
    // abduction and catch pose keep their values through a clear.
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
    // If this throws, the former settings, lives and flag all remain. Otherwise a change in
    // mid-run refills the lives, while the count of added lives and the killed flag stay.
    _difficultySettings = _settings->GetDifficultySettings();
    _state.Lifes = _difficultySettings->MaxLifes();
    _state.CanSeePlayer = _difficultySettings->CanSeePlayer();
}

void GameState::SetLifes(int lifes) {
    // Stored as given, with no limit to 0 or MaxLifes; keeping the range is up to the caller.
    _state.Lifes = lifes;
    OnLifesChanged.Invoke();
}

bool GameState::CanSeePlayer() const {
    // The killed flag masks the stored one without changing it, so clearing it gives back the
    // earlier answer, with no OnCanSeeChanged. Settings are read last, and only if the first two
    // conditions hold.
    return _state.CanSeePlayer && !_state.PlayerKilled && Settings().CanSeePlayer();
}

void GameState::SetCanSeePlayer(bool value) {
    _state.CanSeePlayer = value;
    // Raised for an unchanged value too. Listeners should ask CanSeePlayer, which may still be
    // false after a true was set.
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
    // The reference belongs to the cached settings, which the next SetDifficulty replaces; use it
    // at once and don't keep it.
    return *_difficultySettings;
}

int GameState::MaxLifes() const {
    return Settings().MaxLifes();
}
bool GameState::Ghost() const {
    // Decided by the can-see flag of the settings, not by the Ghost member of Difficulty.
    return !Settings().CanSeePlayer();
}
bool GameState::CanAddLife() const {
    // With an allowance of 2, counts 0 and 1 give true and 2 gives false; an allowance of 0 never
    // permits one.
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
    // The chase speed, as AntagonistSpeed is the patrol speed; neither is used as a limit here.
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

}  // namespace MainGame
