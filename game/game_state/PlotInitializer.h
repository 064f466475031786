#pragma once
// A location scene's story states: which component plays each state, and the state the scene is in. The
// scene starts in the location's saved state, or always in `_initState` when `_specificState` is set (the
// saved record then takes that state at the start).
//
//   "_states": {"Start": "States/Start:FarmStart", ...}, "_specificState": false
//
// A state without a component is an error, "Cannot get state", when the scene starts in it or changes to it.

#include <map>
#include <memory>
#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Exception.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/game_state/IPlotInitializer.h"
#include "game/game_state/LocationStates.h"
#include "game/game_state/ScenePlot.h"

namespace MainGame::States::GameProgress {

template <class TState>
class PlotInitializer : public engine::Behaviour, public IPlotInitializer {
public:
    template <class Self>
    static void Describe(engine::Fields<Self>& f) {
        f.Ref("_states", &PlotInitializer::_states)
            .Field("_specificState", &PlotInitializer::_specificState)
            .Field("_initState", &PlotInitializer::_initState);
    }

    void Construct(std::shared_ptr<ScenePlot<TState>> scenePlot) {
        _scenePlot = std::move(scenePlot);
        _currentState = _specificState ? _initState : _scenePlot->GetCurrentState();
    }

    [[nodiscard]] TState CurrentState() const { return _currentState; }

    [[nodiscard]] ISpawnPlacer* SpawnPlacer() override {
        return dynamic_cast<ISpawnPlacer*>(&GetGameState(_currentState));
    }

    void Initialize() override { _scenePlot->InitializeState(GetGameState(_currentState), _currentState); }

    void ChangeState(TState state) {
        IGameState<TState>& component = GetGameState(state);
        _currentState = state;
        _scenePlot->EnterState(component, state);
    }

    [[nodiscard]] IGameState<TState>& GetGameState(TState state) const {
        const auto found = _states.find(state);
        if (found == _states.end() || !found->second) throw engine::KeyNotFoundException("Cannot get state");
        return *found->second;
    }

    std::map<TState, engine::Ref<IGameState<TState>>> _states;
    bool _specificState = false;
    TState _initState{};

private:
    std::shared_ptr<ScenePlot<TState>> _scenePlot;
    TState _currentState{};
};

class FarmInitializer final : public PlotInitializer<FarmState> {};
class LairInitializer final : public PlotInitializer<LairState> {};
class SewerageInitializer final : public PlotInitializer<SewerageState> {};
class ForestInitializer final : public PlotInitializer<ForestState> {};
class CircusInitializer final : public PlotInitializer<CircusState> {};

}  // namespace MainGame::States::GameProgress
