#pragma once
// A location's story plot: reports the location's state changes and when a state has finished initialising
// (the scene-start checkpoint), and reads the location's saved state from `Plot`. One per location for the
// whole run; only that location's initializer and `Plot::Update` receive it.
//
//   plot.InitializeState(start, FarmState::Start);   // OnStateChanged, then start.Initialize(), not awaited
//   plot.EnterState(next, FarmState::Default);       // OnStateChanged, then next.Enter()

#include <memory>
#include <utility>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "game/game_state/LocationStates.h"
#include "game/game_state/Plot.h"

namespace MainGame::States::GameProgress {

// A scene's component for one story state of its location.
template <class TState>
class IGameState {
public:
    virtual ~IGameState() = default;
    // The state was changed to during play.
    virtual void Enter() = 0;
    // The scene was loaded in this state; completes when the state is ready.
    virtual engine::Task<> Initialize() = 0;
};

template <class TState>
class ScenePlot {
public:
    virtual ~ScenePlot() = default;

    engine::Event<TState> OnStateChanged;
    engine::Event<> OnStateInitialized;

    [[nodiscard]] virtual TState GetCurrentState() const = 0;

    void InitializeState(IGameState<TState>& stateInstance, TState state) {
        OnStateChanged.Invoke(state);
        Initialize(stateInstance).Forget();
    }

    void EnterState(IGameState<TState>& stateInstance, TState state) {
        OnStateChanged.Invoke(state);
        stateInstance.Enter();
    }

private:
    // A failed or cancelled initialisation ends here: no checkpoint for that scene start.
    engine::Task<> Initialize(IGameState<TState>& stateInstance) {
        co_await stateInstance.Initialize();
        OnStateInitialized.Invoke();
    }
};

// The five locations' plots, each reading its field of the saved record.
template <class TState, TState (Plot::*Read)() const>
class LocationPlot : public ScenePlot<TState> {
public:
    explicit LocationPlot(std::shared_ptr<Plot> statesData) : _statesData(std::move(statesData)) {}
    [[nodiscard]] TState GetCurrentState() const override { return ((*_statesData).*Read)(); }

private:
    std::shared_ptr<Plot> _statesData;
};

class FarmPlot final : public LocationPlot<FarmState, &Plot::FarmState> {
    using LocationPlot::LocationPlot;
};
class LairPlot final : public LocationPlot<LairState, &Plot::LairState> {
    using LocationPlot::LocationPlot;
};
class SeweragePlot final : public LocationPlot<SewerageState, &Plot::SewerageState> {
    using LocationPlot::LocationPlot;
};
class ForestPlot final : public LocationPlot<ForestState, &Plot::ForestState> {
    using LocationPlot::LocationPlot;
};
class CircusPlot final : public LocationPlot<CircusState, &Plot::CircusState> {
    using LocationPlot::LocationPlot;
};

}  // namespace MainGame::States::GameProgress
