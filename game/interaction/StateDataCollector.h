#pragma once
// Editor tools: a scene's list of state components, each with the state it should start in, gathered into
// the StateDataSet. Nothing in the running game reads the presets.

#include <memory>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Exception.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/game_state/data/StateDataSet.h"
#include "game/game_state/save/TypedStateData.h"
#include "game/interaction/SerializeState.h"

namespace MainGame::Data::States {

// Editor form: {"Object": "Door:SerializeOpenState", "TargetState": "Locked"}.
template <class T>
struct SerializeStateData {
    engine::Ref<Serialization::SerializeState<T>> Object;
    T TargetState{};

    static void Describe(engine::Fields<SerializeStateData>& f) {
        f.Ref("Object", &SerializeStateData::Object).Field("TargetState", &SerializeStateData::TargetState);
    }
};

template <class T>
class StateDataCollector : public engine::Behaviour {
public:
    // Editor form: {"StateDataSet": "States/Demo", "_data": [SerializeStateData, ...]}. The editor writes
    // the designers' asset in place; nothing in play does.
    std::shared_ptr<const ::MainGame::Data::States::StateDataSet> StateDataSet;

    template <class Collector>
    static void DescribeCollector(engine::Fields<Collector>& f) {
        f.Asset("StateDataSet", &StateDataCollector::StateDataSet).Field("_data", &StateDataCollector::_data);
    }

    // One preset per entry, in order: the entry's object's id with its target state.
    [[nodiscard]] std::vector<Serialization::TypedStateData<T>> CollectData() const {
        std::vector<Serialization::TypedStateData<T>> data;
        data.reserve(_data.size());
        for (const auto& entry : _data) data.push_back({entry.Object->Id(), entry.TargetState});
        return data;
    }

protected:
    [[nodiscard]] ::MainGame::Data::States::StateDataSet& Target() const {
        if (!StateDataSet) throw engine::InvalidOperationException("The state collector has no StateDataSet");
        return const_cast<::MainGame::Data::States::StateDataSet&>(*StateDataSet);
    }

    explicit StateDataCollector(std::vector<SerializeStateData<T>> data = {}) : _data(std::move(data)) {}

private:
    std::vector<SerializeStateData<T>> _data;
};

class OpeningDataCollector final : public StateDataCollector<MainGame::States::Opening::OpeningState> {
public:
    explicit OpeningDataCollector(
        std::vector<SerializeStateData<MainGame::States::Opening::OpeningState>> data = {})
        : StateDataCollector(std::move(data)) {}
    static void Describe(engine::Fields<OpeningDataCollector>& f) { DescribeCollector(f); }
    void SetData() { Target().SetOpeningData(CollectData()); }
};

class DisposableDataCollector final : public StateDataCollector<Interaction::DisposableState> {
public:
    explicit DisposableDataCollector(std::vector<SerializeStateData<Interaction::DisposableState>> data = {})
        : StateDataCollector(std::move(data)) {}
    static void Describe(engine::Fields<DisposableDataCollector>& f) { DescribeCollector(f); }
    void SetData() { Target().SetDisposableData(CollectData()); }
};

}  // namespace MainGame::Data::States
