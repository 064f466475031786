/*
 * Keeps the story state of the five locations as one record that is written to and read from JSON.
 * The nested Update connects the running plots to it: a plot's state change goes to Plot first and
 * then to analytics, while a plot's finished initialization triggers a save and is then passed on
 * through Plot's own event. Update's subscriptions capture this, so they are dropped in Dispose,
 * which the destructor also calls.
 */
#include "game/game_state/Plot.h"

#include "engine/core/Log.h"
#include "game/game_state/IPlotAnalytics.h"
#include "game/game_state/ScenePlot.h"
#include "game/game_state/save/GameProgress.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::States::GameProgress {

using Serialization::JsonSerialize;
using Serialization::Wrapper;

namespace {
// The record is written by number, so a number naming no member reads without complaint; a state that no
// location has would then fail every scene start with "Cannot get state".
bool AllDefined(const Plot::EpisodeStates& states) {
    // Checks each field against its own enum: a FarmState of 3 is End and passes, but a LairState
    // of 3 names nothing and rejects the whole record.
    return engine::IsDefined(states.FarmState) && engine::IsDefined(states.LairState) &&
           engine::IsDefined(states.SewerageState) && engine::IsDefined(states.ForestState) &&
           engine::IsDefined(states.CircusState);
}
}  // namespace

std::string Plot::GetSerializedData() {
    engine::Log::Info("Save plot in file");
    // The Wrapper must match the one TryDeserialize reads through .Data; change both together or
    // existing saves stop loading.
    return JsonSerialize::Serialize(Wrapper<EpisodeStates>(_episodeStates));
}

bool Plot::TryDeserialize(const std::optional<std::string>& json) {
    // Resetting first means that each path returning false leaves the default states, not those of
    // an earlier load.
    _episodeStates = EpisodeStates{};
    if (!json || json->empty()) return false;
    try {
        // Reads into a local, so a record that fails to parse or to validate never reaches
        // _episodeStates.
        const EpisodeStates states = JsonSerialize::Deserialize<Wrapper<EpisodeStates>>(json).Data;
        if (!AllDefined(states)) {
            engine::Log::Error("SceneStates names a story state that no location has");
            return false;
        }
        _episodeStates = states;
        return true;
    } catch (const engine::JsonException& error) {
        // Only JSON errors are turned into false; other exceptions pass to the caller.
        engine::Log::Exception(error);
        return false;
    }
}

void Plot::Clear() {
    _episodeStates = EpisodeStates{};
}

void Plot::CompletePlot() {
    // Subscribers run before _completed is set, so work that relies on the flag belongs after this
    // call.
    _onComplete.Invoke();
    _completed = true;
}

// The plots are dereferenced at once and the other services when events arrive, so no argument may
// be null.
Plot::Update::Update(std::shared_ptr<Plot> statesData, std::shared_ptr<FarmPlot> farmPlot,
                     std::shared_ptr<LairPlot> lairPlot, std::shared_ptr<ForestPlot> forestPlot,
                     std::shared_ptr<SeweragePlot> seweragePlot, std::shared_ptr<CircusPlot> circusPlot,
                     std::shared_ptr<Serialization::GameProgress> gameProgress,
                     std::shared_ptr<IPlotAnalytics> analytics)
    : _statesData(std::move(statesData)),
      _farmPlot(std::move(farmPlot)),
      _lairPlot(std::move(lairPlot)),
      _forestPlot(std::move(forestPlot)),
      _seweragePlot(std::move(seweragePlot)),
      _circusPlot(std::move(circusPlot)),
      _gameProgress(std::move(gameProgress)),
      _analytics(std::move(analytics)) {
    _subscriptions.push_back(_farmPlot->OnStateChanged.Connect(
        [this](::MainGame::States::GameProgress::FarmState state) { OnFarmStateChanged(state); }));
    _subscriptions.push_back(
        _lairPlot->OnStateChanged.Connect([this](::MainGame::States::GameProgress::LairState state) {
            _statesData->SetLairState(state);
            _analytics->LogParameter("Lair_state", state);
        }));
    _subscriptions.push_back(
        _seweragePlot->OnStateChanged.Connect([this](::MainGame::States::GameProgress::SewerageState state) {
            _statesData->SetSewerageState(state);
            _analytics->LogParameter("Sewerage_state", state);
        }));
    _subscriptions.push_back(
        _forestPlot->OnStateChanged.Connect([this](::MainGame::States::GameProgress::ForestState state) {
            _statesData->SetForestState(state);
            _analytics->LogParameter("Forest_state", state);
        }));
    _subscriptions.push_back(
        _circusPlot->OnStateChanged.Connect([this](::MainGame::States::GameProgress::CircusState state) {
            _statesData->SetCircusState(state);
            _analytics->LogParameter("Circus_state", state);
        }));
    // All five plots share one handler, so a save follows whichever location finishes
    // initializing.
    _subscriptions.push_back(_farmPlot->OnStateInitialized.Connect([this] { OnStateInitialized(); }));
    _subscriptions.push_back(_lairPlot->OnStateInitialized.Connect([this] { OnStateInitialized(); }));
    _subscriptions.push_back(_seweragePlot->OnStateInitialized.Connect([this] { OnStateInitialized(); }));
    _subscriptions.push_back(_forestPlot->OnStateInitialized.Connect([this] { OnStateInitialized(); }));
    _subscriptions.push_back(_circusPlot->OnStateInitialized.Connect([this] { OnStateInitialized(); }));
}

Plot::Update::~Update() {
    Dispose();
}

void Plot::Update::Dispose() {
    _subscriptions.clear();
}

void Plot::Update::OnFarmStateChanged(::MainGame::States::GameProgress::FarmState state) {
    _statesData->SetFarmState(state);
    // The farm's end also ends the circus: with FarmState 3, CircusState becomes 1. This goes
    // straight to Plot, not through the circus plot, so this method logs only "Farm_state".
    if (state == ::MainGame::States::GameProgress::FarmState::End)
        _statesData->SetCircusState(::MainGame::States::GameProgress::CircusState::End);
    _analytics->LogParameter("Farm_state", state);
}

void Plot::Update::OnStateInitialized() {
    // Saves before notifying, so listeners run once the save call has returned.
    _gameProgress->Save();
    _statesData->OnStateInitialized.Invoke();
}

}  // namespace MainGame::States::GameProgress
