#pragma once
// One spawn group across the scenes it was placed in: per scene, the group's items and points there. A new
// game draws one of those scenes for the whole group.

#include <string>
#include <utility>
#include <vector>

#include "game/game_state/data/ItemPosition.h"
#include "game/game_state/data/SpawnMockupData.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::Data::Items {

// Content form of a scene's entry: the group's SpawnMockupData fields beside "scene" (the scene's path).
struct SceneSpawnMockup : SpawnMockupData {
    std::string Scene;

    SceneSpawnMockup() = default;
    SceneSpawnMockup(std::string scene, SpawnMockupData data)
        : SpawnMockupData(std::move(data)), Scene(std::move(scene)) {}

    static void Describe(engine::Fields<SceneSpawnMockup>& f);
};

class ItemSpawnData {
public:
    ItemSpawnData() = default;
    ItemSpawnData(std::string id, bool canSpawn) : _id(std::move(id)), _canSpawn(canSpawn) {}

    // Content form: {"Id": "brick-group", "CanSpawn": true, "_data": [{"scene": "demo", ...}, ...]}, one
    // entry per scene.
    static void Describe(engine::Fields<ItemSpawnData>& f);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] bool CanSpawn() const { return _canSpawn; }
    // The per-scene entries, in the order they were added.
    [[nodiscard]] const std::vector<SceneSpawnMockup>& Entries() const { return _data; }

    // False with neither when the group is in no scene; otherwise a scene drawn uniformly (the shared
    // generator) and the group's positions there. Throws as SpawnMockupData::GetPoints does.
    bool TryGetPosition(std::vector<ItemPosition>& positions, std::string& scene) const;
    // Adds or replaces the entry of `scene`.
    void AddPosition(const std::string& scene, const SpawnMockupData& data);
    void RemovePosition(const std::string& scene);
    bool TryGetMockupData(const std::string& scene, SpawnMockupData& data) const;

private:
    std::vector<SceneSpawnMockup> _data;
    std::string _id;
    bool _canSpawn = true;
};

}  // namespace MainGame::Data::Items
