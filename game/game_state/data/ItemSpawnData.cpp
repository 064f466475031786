/*
 * Keeps one spawn group's entries in a flat list that is searched by scene path. AddPosition
 * replaces before it appends, so it never gives a scene a second entry, which matters because
 * TryGetPosition draws an entry, not a scene name. TryGetPosition and TryGetMockupData copy their
 * results into the caller's variables.
 */
#include "game/game_state/data/ItemSpawnData.h"

#include <algorithm>

#include "engine/content/FieldReaders.h"
#include "engine/core/Random.h"

namespace MainGame::Data::Items {

void SceneSpawnMockup::Describe(engine::Fields<SceneSpawnMockup>& f) {
    f.Field("scene", &SceneSpawnMockup::Scene).Base<SpawnMockupData>();
}

void ItemSpawnData::Describe(engine::Fields<ItemSpawnData>& f) {
    f.Field("Id", &ItemSpawnData::_id)
        .Field("CanSpawn", &ItemSpawnData::_canSpawn)
        .Field("_data", &ItemSpawnData::_data);
}

bool ItemSpawnData::TryGetPosition(std::vector<ItemPosition>& positions, std::string& scene) const {
    if (_data.empty()) return false;
    // Range leaves its upper bound out, so three entries give an index from 0 to 2. The empty
    // check above must come first, as there would be no index to draw.
    const auto& entry =
        _data[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(_data.size())))];
    scene = entry.Scene;
    positions = entry.GetPoints();
    return true;
}

void ItemSpawnData::AddPosition(const std::string& scene, const SpawnMockupData& data) {
    const auto found = std::find_if(_data.begin(), _data.end(),
                                    [&](const SceneSpawnMockup& entry) { return entry.Scene == scene; });
    if (found != _data.end()) {
        // The cast assigns only the base part, so the entry keeps its Scene and its place in the
        // list.
        static_cast<SpawnMockupData&>(*found) = data;
    } else {
        _data.emplace_back(scene, data);
    }
}

void ItemSpawnData::RemovePosition(const std::string& scene) {
    std::erase_if(_data, [&](const SceneSpawnMockup& entry) { return entry.Scene == scene; });
}

bool ItemSpawnData::TryGetMockupData(const std::string& scene, SpawnMockupData& data) const {
    const auto found = std::find_if(_data.begin(), _data.end(),
                                    [&](const SceneSpawnMockup& entry) { return entry.Scene == scene; });
    if (found == _data.end()) return false;
    // Copies the base part without Scene; when no entry matches, `data` stays as the caller passed
    // it.
    data = *found;
    return true;
}

}  // namespace MainGame::Data::Items
