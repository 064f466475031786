#include "game/game_state/save/StateSerializer.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

bool StateSerializer::TryGetData(const std::string& id, StateData& data) const {
    const auto found = _states.find(id);
    if (found == _states.end()) {
        data = StateData{};
        return false;
    }
    data = found->second;
    return true;
}

void StateSerializer::SetData(const StateData& data) {
    _states[data.Id] = data;
}

void StateSerializer::Clear() {
    _states.clear();
}

std::string StateSerializer::GetSerializedData() {
    Wrapper<std::vector<StateData>> record;
    record.Data.reserve(_states.size());
    for (const auto& [id, state] : _states) record.Data.push_back(state);
    return JsonSerialize::Serialize(record);
}

bool StateSerializer::TryDeserialize(const std::optional<std::string>& json) {
    engine::Log::Info("Load states from file");
    _states.clear();
    if (!json || json->empty()) return false;
    try {
        // An absent (or null) "Data" is no record at all, unlike an empty array.
        const auto record = JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<StateData>>>>(json);
        if (!record.Data) return false;
        // An id saved twice keeps the state listed last, as a second SetData would.
        for (const auto& state : *record.Data) _states[state.Id] = state;
        return true;
    } catch (const engine::JsonException& error) {
        engine::Log::Exception(error);
        return false;
    }
}

}  // namespace MainGame::Serialization
