/*
 * Keeps the latest pose of each object id in memory and turns the whole set into JSON and back.
 * Loading replaces the set and never merges into it.
 */
#include "game/game_state/save/TransportableTracking.h"

#include <vector>

#include "engine/core/Log.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Serialization {

void TransportableTracking::SetPosition(const EntityPosition& position) {
    _positions[position.Id] = position;
}

bool TransportableTracking::TryGetPosition(const std::string& id, EntityPosition& position) const {
    const auto found = _positions.find(id);
    if (found == _positions.end()) {
        // Resets the output so that a miss cannot leave the caller holding a pose from an earlier
        // lookup.
        position = EntityPosition{};
        return false;
    }
    position = found->second;
    return true;
}

void TransportableTracking::Clear() {
    _positions.clear();
}

std::string TransportableTracking::GetSerializedData() {
    engine::Log::Info("Save transportables in file");
    Wrapper<std::vector<EntityPosition>> record;
    record.Data.reserve(_positions.size());
    // The key is not written separately: each pose carries its own Id, from which loading rebuilds
    // the keys.
    for (const auto& [id, position] : _positions) record.Data.push_back(position);
    return JsonSerialize::Serialize(record);
}

bool TransportableTracking::TryDeserialize(const std::optional<std::string>& json) {
    engine::Log::Info("Load transportables from file");
    // Emptied before any check, so poses from an earlier load do not survive a failed one.
    _positions.clear();
    if (!json || json->empty()) return false;
    try {
        const auto record =
            JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<EntityPosition>>>>(json);
        // The optional separates a missing Data, which fails, from an empty array, which succeeds
        // with no poses.
        if (!record.Data) return false;
        for (const auto& position : *record.Data) _positions[position.Id] = position;
        return true;
    } catch (const engine::JsonException& error) {
        engine::Log::Exception(error);
        return false;
    }
}

}  // namespace MainGame::Serialization
