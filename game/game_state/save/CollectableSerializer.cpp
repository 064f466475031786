/*
 * Keeps a list of id and state pairs in step with a record in the general store. Load reads the
 * record, recounts and raises OnLoaded; SetData changes only the list in memory. A caller that
 * records a change must therefore call UpdateCounter to refresh the count and Save to write it
 * out.
 */
#include "game/game_state/save/CollectableSerializer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

CollectableSerializer::CollectableSerializer(
    std::shared_ptr<const Data::OtherGameSettings> otherGameSettings,
    std::shared_ptr<GeneralSerializationData> generalSerializationData)
    : _otherGameSettings(std::move(otherGameSettings)),
      _generalSerializationData(
          engine::NotNull(std::move(generalSerializationData), "generalSerializationData")) {
    _dataLoaded = _generalSerializationData->OnDataLoaded.Connect([this] { Load(); });
    // Covers a store that loaded before this object subscribed, whose event has thus already
    // passed.
    if (_generalSerializationData->Loaded()) Load();
}

void CollectableSerializer::Dispose() {
    _dataLoaded.Reset();
}

int CollectableSerializer::MaxCount() const {
    return _otherGameSettings ? _otherGameSettings->MaxCollectables() : 0;
}

void CollectableSerializer::Load() {
    Deserialize(_generalSerializationData->GetData(Id()));
    // The count and the flag are set before the event, so listeners already see the new values.
    UpdateCounter();
    _loaded = true;
    OnLoaded.Invoke();
}

void CollectableSerializer::Deserialize(const std::optional<std::string>& json) {
    std::vector<StateData> states;
    try {
        states =
            JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<StateData>>>>(json).Data.value_or(
                std::vector<StateData>{});
    } catch (const engine::JsonException& error) {
        engine::Log::Error(std::string("The collectables could not be read: ") + error.what());
        states.clear();
    }
    // Old entries go only now, and the new ones pass through SetData so that ids stay unique.
    _states.clear();
    for (const auto& state : states) SetData(state);  // a repeated id keeps its last state
}

std::string CollectableSerializer::GetSerializedData() const {
    return JsonSerialize::Serialize(Wrapper<std::vector<StateData>>(_states));
}

bool CollectableSerializer::TryGetData(const std::string& id, StateData& data) const {
    auto found =
        std::find_if(_states.begin(), _states.end(), [&id](const StateData& s) { return s.Id == id; });
    if (found == _states.end()) {
        // Clears what the caller passed in, so no earlier entry survives a miss.
        data = StateData{};
        return false;
    }
    data = *found;
    return true;
}

void CollectableSerializer::SetData(const StateData& data) {
    auto found =
        std::find_if(_states.begin(), _states.end(), [&data](const StateData& s) { return s.Id == data.Id; });
    if (found == _states.end())
        _states.push_back(data);
    else
        *found = data;
}

void CollectableSerializer::UpdateCounter() {
    // An entry whose state is Available stays listed but is not counted.
    _collectedCount = static_cast<int>(std::count_if(
        _states.begin(), _states.end(), [](const StateData& s) { return s.State == "Collected"; }));
}

void CollectableSerializer::Save() {
    // The store needs the new text first, since its Save takes no data here.
    _generalSerializationData->SetData(Id(), GetSerializedData());
    _generalSerializationData->Save();
    engine::Log::Info("Save collectables");
}

}  // namespace MainGame::Serialization
