#pragma once
// Editor tools: a scene's list of state components, each with the state it should start in, gathered into
// the StateDataSet. Nothing in the running game reads the presets.

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/game_state/data/StateDataSet.h"
#include "game/game_state/save/TypedStateData.h"
#include "game/interaction/SerializeState.h"

namespace MainGame::Data::States {

template <class T>
struct SerializeStateData {
    engine::Ref<Serialization::SerializeState<T>> Object;
    T TargetState{};
};

template <class T>
class StateDataCollector : public engine::Behaviour {
public:
    std::shared_ptr<::MainGame::Data::States::StateDataSet> StateDataSet;

    // One preset per entry, in order: the entry's object's id with its target state.
    [[nodiscard]] std::vector<Serialization::TypedStateData<T>> CollectData() const {
        std::vector<Serialization::TypedStateData<T>> data;
        data.reserve(_data.size());
        for (const auto& entry : _data) data.push_back({entry.Object->Id(), entry.TargetState});
        return data;
    }

protected:
    explicit StateDataCollector(std::vector<SerializeStateData<T>> data = {}) : _data(std::move(data)) {}

private:
    std::vector<SerializeStateData<T>> _data;
};

class OpeningDataCollector final : public StateDataCollector<MainGame::States::Opening::OpeningState> {
public:
    explicit OpeningDataCollector(
        std::vector<SerializeStateData<MainGame::States::Opening::OpeningState>> data = {})
        : StateDataCollector(std::move(data)) {}
    void SetData() { StateDataSet->SetOpeningData(CollectData()); }
};

class DisposableDataCollector final : public StateDataCollector<Interaction::DisposableState> {
public:
    explicit DisposableDataCollector(std::vector<SerializeStateData<Interaction::DisposableState>> data = {})
        : StateDataCollector(std::move(data)) {}
    void SetData() { StateDataSet->SetDisposableData(CollectData()); }
};

}  // namespace MainGame::Data::States
