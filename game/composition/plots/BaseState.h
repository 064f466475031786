#pragma once
// What every story state of a location does with the scene: where the player and the antagonist start,
// whether the antagonist is about (a fixed answer or a roll), the travel map's icons, and, when the scene is
// loaded in this state, the lighting, the player's restorer, the saved entities, the start cutscene (or the
// restore of a player killed before the load) and the antagonist's start.
//
// Loaded in this state (Initialize, the scene-start checkpoint follows it):
//   lighting (then 10 frames) · PlayerKilled read · RestorePlayer.Initialize · icons (Default) ·
//   LoadEntities · OnInitialize · PlayStartAnimation · SetActiveAntagonist · OnGameStart(killed)
// Changed to during play (Enter, nothing saved):
//   icons (RewriteAll) · antagonist roll (absent: disabled, walls down) · StartState · lighting ·
//   OnGameStart(false)
//
// The player starts locked: the start cutscene's end or the restore lets it go. Every routine ends when the
// component is destroyed.

#include <memory>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/LightingScenarios.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/Antagonist.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/obstacles/PlayerWallsActivator.h"
#include "game/antagonist/states/DisabledState.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/core/extensions/EnumerableExtension.h"
#include "game/game_state/GameState.h"
#include "game/game_state/IPlotInitializer.h"
#include "game/game_state/PlotInitializer.h"
#include "game/game_state/SceneArgs.h"
#include "game/game_state/ScenePlot.h"
#include "game/game_state/cutscenes/CutScenePlayer.h"
#include "game/game_state/data/ItemsFilter.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/player/Player.h"
#include "game/ui/SceneIconSwitcher.h"

namespace MainGame::States {

template <class TState>
class BaseState : public engine::Behaviour, public GameProgress::IGameState<TState>, public ISpawnPlacer {
public:
    using Initializer = GameProgress::PlotInitializer<TState>;
    using UpdateMode = UI::SceneIconSwitcher::UpdateMode;

    template <class Self>
    static void Describe(engine::Fields<Self>& f) {
        f.Ref("PlotInitializer", &BaseState::PlotInitializer)
            .Ref("_playerSpawnPoint", &BaseState::_playerSpawnPoint)
            .Ref("_antagonistSpawnPoints", &BaseState::_antagonistSpawnPoints)
            .Field("_selectLight", &BaseState::_selectLight)
            .Ref("_lightChanger", &BaseState::_lightChanger)
            .Field("_lightIndex", &BaseState::_lightIndex)
            .Field("_enableAntagonistRandom", &BaseState::_enableAntagonistRandom)
            .Field("_enableAntagonist", &BaseState::_enableAntagonist)
            .Field("_enableChance", &BaseState::_enableChance)
            .Ref("_startCutscene", &BaseState::_startCutscene)
            .Ref("_sceneIconSwitcher", &BaseState::_sceneIconSwitcher)
            .Field("_availableScenes", &BaseState::_availableScenes)
            .Asset("_filter", &BaseState::_filter);
    }

    void Construct(std::shared_ptr<Serialization::SceneLoader> loader,
                   std::shared_ptr<Character::Player> player,
                   std::shared_ptr<AntagonistBrain::Antagonist> antagonist,
                   std::shared_ptr<Data::OtherGameSettings> otherSettings,
                   std::shared_ptr<RestorePlayer> restore, std::shared_ptr<GameState> gameState,
                   std::shared_ptr<Traps::PlayerWallsActivator> playerWalls) {
        _loader = std::move(loader);
        _player = std::move(player);
        Antagonist = std::move(antagonist);
        _otherSettings = std::move(otherSettings);
        _restore = std::move(restore);
        _gameState = std::move(gameState);
        _playerWalls = std::move(playerWalls);
    }

    void Enter() override {
        UpdateAvailableScenes(UpdateMode::RewriteAll);
        if (!EnableAntagonist()) {
            Antagonist->template MoveToState<AntagonistBrain::States::DisabledState>();
            _playerWalls->DeactivateWalls();
        }
        StartState();
        if (_selectLight) LoadLighting();
        OnGameStart(false);
    }

    engine::Task<> Initialize() override {
        const engine::CancellationToken token = _lifetime.Token();
        if (_selectLight && LoadLighting()) co_await engine::DelayFrame(10, token);
        const bool playerKilled = _gameState->PlayerKilled();
        _restore->Initialize();
        UpdateAvailableScenes(UpdateMode::Default);
        LoadEntities();
        OnInitialize();
        co_await PlayStartAnimation(playerKilled);
        token.ThrowIfCancellationRequested();
        SetActiveAntagonist();
        OnGameStart(playerKilled);
    }

    engine::Transform* GetPlayerSpawn() override { return _playerSpawnPoint.Get(); }
    // None when the state names no point: the antagonist then stays where the scene put it.
    engine::Transform* GetAntagonistSpawn() override {
        if (_antagonistSpawnPoints.empty()) return nullptr;
        return Utils::Extensions::EnumerableExtension::Random(_antagonistSpawnPoints).Get();
    }

    // Rolled anew on each read when the presence is random.
    [[nodiscard]] bool EnableAntagonist() const {
        if (_enableAntagonistRandom) return engine::Random::Range(0, 100) < _enableChance;
        return _enableAntagonist;
    }

    void UpdateAvailableScenes(UpdateMode mode) {
        if (_sceneIconSwitcher) _sceneIconSwitcher->UpdateSceneIcons(_availableScenes, true, mode);
    }

    void LoadEntities() {
        if (_filter) {
            _loader->LoadSceneData(*_filter);
        } else {
            _loader->LoadSceneData(Data::Items::AllPassFilter{});
        }
    }

    void SetActiveAntagonist() {
        if (EnableAntagonist()) {
            Antagonist->template MoveToState<AntagonistBrain::States::LookAroundState>();
        } else {
            _playerWalls->DeactivateWalls();
        }
    }

    engine::Ref<Initializer> PlotInitializer;
    engine::Ref<engine::Transform> _playerSpawnPoint;
    std::vector<engine::Ref<engine::Transform>> _antagonistSpawnPoints;
    bool _selectLight = false;
    engine::Ref<engine::LightingScenarios> _lightChanger;
    int _lightIndex = 0;
    bool _enableAntagonistRandom = false;
    bool _enableAntagonist = true;
    int _enableChance = 0;
    engine::Ref<Cutscenes::CutScenePlayer> _startCutscene;
    engine::Ref<UI::SceneIconSwitcher> _sceneIconSwitcher;
    std::vector<Scenes::SceneArgs> _availableScenes;
    std::shared_ptr<const Data::Items::IItemsFilter> _filter;

    std::shared_ptr<AntagonistBrain::Antagonist> Antagonist;

protected:
    virtual void OnInitialize() {}
    virtual void OnGameStart(bool /*playerKilled*/) {}
    virtual void StartState() {}

    virtual engine::Task<> PlayStartAnimation(bool playerKilled) {
        if (playerKilled) {
            _restore->Restore(_gameState->RestoreType());
        } else if (_startCutscene) {
            co_await _startCutscene->Play();
        }
    }

    // Cancels the routines; a state that overrides it calls this one.
    void OnDestroy() override { _lifetime.Cancel(); }

    // The location's state now; a handler that acts in one state only checks it first.
    [[nodiscard]] bool InState(TState state) const {
        return PlotInitializer && PlotInitializer->CurrentState() == state;
    }
    void ChangeState(TState state) { PlotInitializer->ChangeState(state); }
    [[nodiscard]] engine::CancellationToken LifetimeToken() const { return _lifetime.Token(); }

    std::shared_ptr<Serialization::SceneLoader> _loader;
    std::shared_ptr<Character::Player> _player;
    std::shared_ptr<Data::OtherGameSettings> _otherSettings;
    std::shared_ptr<RestorePlayer> _restore;
    std::shared_ptr<GameState> _gameState;
    std::shared_ptr<Traps::PlayerWallsActivator> _playerWalls;

private:
    // False when the scene has no lighting switcher to ask.
    bool LoadLighting() {
        if (!_lightChanger) return false;
        _lightChanger->LoadScenario(_lightIndex);
        return true;
    }

    engine::CancellationTokenSource _lifetime;
};

}  // namespace MainGame::States
