#pragma once
// The story state of every location: the progress record "SceneStates". A cleared plot starts each location
// in its state 0. `Plot::Update` copies each location's reported change into it and makes the checkpoint
// save when a location's state has finished initialising.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "engine/json/RecordFields.h"
#include "game/game_state/IEpisodeCompleteCondition.h"
#include "game/game_state/LocationStates.h"
#include "game/save/Serializers.h"

namespace MainGame::Serialization {
class GameProgress;
}

namespace MainGame::States::GameProgress {

class FarmPlot;
class LairPlot;
class SeweragePlot;
class ForestPlot;
class CircusPlot;
class IPlotAnalytics;

class Plot : public Serialization::IProgressSerializer, public IEpisodeCompleteCondition {
public:
    class Update;

    struct EpisodeStates {
        ::MainGame::States::GameProgress::FarmState FarmState =
            ::MainGame::States::GameProgress::FarmState::Start;
        ::MainGame::States::GameProgress::LairState LairState =
            ::MainGame::States::GameProgress::LairState::Start;
        ::MainGame::States::GameProgress::SewerageState SewerageState =
            ::MainGame::States::GameProgress::SewerageState::Start;
        ::MainGame::States::GameProgress::ForestState ForestState =
            ::MainGame::States::GameProgress::ForestState::Default;
        ::MainGame::States::GameProgress::CircusState CircusState =
            ::MainGame::States::GameProgress::CircusState::Default;

        friend bool operator==(const EpisodeStates&, const EpisodeStates&) = default;

        static void Describe(engine::RecordFields<EpisodeStates>& f) {
            f.Field("FarmState", &EpisodeStates::FarmState)
                .Field("LairState", &EpisodeStates::LairState)
                .Field("SewerageState", &EpisodeStates::SewerageState)
                .Field("ForestState", &EpisodeStates::ForestState)
                .Field("CircusState", &EpisodeStates::CircusState);
        }
    };

    // A location's story state is ready (after its checkpoint save).
    engine::Event<> OnStateInitialized;

    [[nodiscard]] std::string Id() const override { return "SceneStates"; }
    std::string GetSerializedData() override;
    // A readable record sets the five states; a missing or empty text, or one that does not read (a
    // number naming no member of its location's states among them), resets them to 0 and fails.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // Resets the five states; the completed flag stays.
    void Clear() override;

    engine::Event<>& OnComplete() override { return _onComplete; }
    [[nodiscard]] bool CheckComplete() const override { return _completed; }
    // Nothing calls it yet, so the story never reads as completed.
    void CompletePlot();

    [[nodiscard]] ::MainGame::States::GameProgress::FarmState FarmState() const {
        return _episodeStates.FarmState;
    }
    void SetFarmState(::MainGame::States::GameProgress::FarmState state) { _episodeStates.FarmState = state; }
    [[nodiscard]] ::MainGame::States::GameProgress::LairState LairState() const {
        return _episodeStates.LairState;
    }
    void SetLairState(::MainGame::States::GameProgress::LairState state) { _episodeStates.LairState = state; }
    [[nodiscard]] ::MainGame::States::GameProgress::SewerageState SewerageState() const {
        return _episodeStates.SewerageState;
    }
    void SetSewerageState(::MainGame::States::GameProgress::SewerageState state) {
        _episodeStates.SewerageState = state;
    }
    [[nodiscard]] ::MainGame::States::GameProgress::ForestState ForestState() const {
        return _episodeStates.ForestState;
    }
    void SetForestState(::MainGame::States::GameProgress::ForestState state) {
        _episodeStates.ForestState = state;
    }
    [[nodiscard]] ::MainGame::States::GameProgress::CircusState CircusState() const {
        return _episodeStates.CircusState;
    }
    void SetCircusState(::MainGame::States::GameProgress::CircusState state) {
        _episodeStates.CircusState = state;
    }

private:
    EpisodeStates _episodeStates;
    bool _completed = false;
    engine::Event<> _onComplete;
};

// Records every location's state change in the plot (with its analytics parameter) and saves the game
// progress when a location's state has finished initialising, then raises Plot.OnStateInitialized.
// Reaching the farm's End also ends the circus.
class Plot::Update final : public engine::IDisposable {
public:
    Update(std::shared_ptr<Plot> statesData, std::shared_ptr<FarmPlot> farmPlot,
           std::shared_ptr<LairPlot> lairPlot, std::shared_ptr<ForestPlot> forestPlot,
           std::shared_ptr<SeweragePlot> seweragePlot, std::shared_ptr<CircusPlot> circusPlot,
           std::shared_ptr<Serialization::GameProgress> gameProgress,
           std::shared_ptr<IPlotAnalytics> analytics);
    ~Update() override;
    Update(const Update&) = delete;
    Update& operator=(const Update&) = delete;

    void Dispose() override;

private:
    void OnFarmStateChanged(::MainGame::States::GameProgress::FarmState state);
    void OnStateInitialized();

    std::shared_ptr<Plot> _statesData;
    std::shared_ptr<FarmPlot> _farmPlot;
    std::shared_ptr<LairPlot> _lairPlot;
    std::shared_ptr<ForestPlot> _forestPlot;
    std::shared_ptr<SeweragePlot> _seweragePlot;
    std::shared_ptr<CircusPlot> _circusPlot;
    std::shared_ptr<Serialization::GameProgress> _gameProgress;
    std::shared_ptr<IPlotAnalytics> _analytics;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::States::GameProgress
