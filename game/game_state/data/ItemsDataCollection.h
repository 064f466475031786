#pragma once
// Where the story items lie when a new game begins: the designers' spawn groups, each with one entry per
// scene it was placed in. Every call of GetItemsByScenes draws anew (a scene per group, points per group).
//
//   {"type": "ItemsDataCollection", "_data": [
//     {"Id": "brick-group", "CanSpawn": true, "_data": [
//       {"scene": "demo", "_randomizer": null, "_items": ["Items/Brick"],
//        "_points": [{"Position": {"x": -4.1, "y": 0.775, "z": 2.2}, "Rotation": {"x": 0, "y": 0, "z": 0,
//        "w": 1}}],
//        "_id": "brick-group", "_canSpawn": true}]}]}
//
// Reading it refuses an item that is not a known item template and a group with no items or fewer points
// than items.

#include <memory>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "game/game_state/data/ItemSpawnData.h"
#include "game/game_state/data/SpawnMockupData.h"

namespace engine {
class FieldReader;
template <class T>
class Fields;
}  // namespace engine

namespace MainGame::Data::Items {

class ItemSceneTransform;

class ItemsDataCollection {
public:
    using Trackers = std::vector<std::shared_ptr<ItemSceneTransform>>;

    static void Describe(engine::Fields<ItemsDataCollection>& f);
    void CheckContent(engine::FieldReader& reader) const;

    // Fresh trackers of the starting positions, keyed by item kind (ItemId), in the groups' order; a new
    // draw on every call. A group with no items or fewer points than items throws.
    [[nodiscard]] engine::OrderedDictionary<Trackers> GetItemsByScenes() const;
    // Editor: makes `items` this scene's entries (CurrentScene()), by group id; groups left out lose their
    // entry for this scene, other scenes' entries stay.
    void SetItems(const std::vector<SpawnMockupData>& items);
    // The active scene's path; "" without a scene manager.
    [[nodiscard]] std::string CurrentScene() const;

    [[nodiscard]] const std::vector<ItemSpawnData>& Data() const { return _data; }

private:
    std::vector<ItemSpawnData> _data;
};

}  // namespace MainGame::Data::Items
