/*
 * Checks the designers' spawn groups on reading, draws starting positions from them and lets the
 * editor rewrite one scene's share. Each ItemSpawnData picks its own scene and points; this class
 * merges the results by item kind. SetItems works on the active scene only, through the groups'
 * own add and remove calls.
 */
#include "game/game_state/data/ItemsDataCollection.h"

#include <algorithm>

#include "engine/content/FieldReaders.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemTemplates.h"

namespace MainGame::Data::Items {

void ItemsDataCollection::Describe(engine::Fields<ItemsDataCollection>& f) {
    f.Field("_data", &ItemsDataCollection::_data);
}

void ItemsDataCollection::CheckContent(engine::FieldReader& reader) const {
    // This is the reader's own path, not a copy, so each push needs its pop or later failures
    // would be reported at the wrong place. Inside the inner loop it stands at, for example, group
    // 0, entry 1, item 2.
    auto& path = reader.Path();
    path.PushMember("_data");
    for (std::size_t g = 0; g < _data.size(); ++g) {
        path.PushIndex(g);
        path.PushMember("_data");
        const auto& entries = _data[g].Entries();
        for (std::size_t e = 0; e < entries.size(); ++e) {
            path.PushIndex(e);
            const auto& entry = entries[e];
            const auto& items = entry.Items();
            path.PushMember("_items");
            for (std::size_t i = 0; i < items.size(); ++i) {
                path.PushIndex(i);
                if (!items[i] || !FindItemTemplate(items[i]->Path()))
                    reader.Fail("not a known item template");
                // The lookup above doesn't read the entity data; IdentityOf does, so an item with
                // an empty "_data" is caught while the asset is read, with the item's place in the
                // path.
                try {
                    (void)IdentityOf(*items[i]);
                } catch (const engine::ContentException& error) {
                    reader.Fail(error.what());
                }
                path.Pop();
            }
            path.Pop();
            // Two items with two points pass, two items with one point fail. The separate empty
            // check is needed because zero points for zero items would pass the comparison.
            // "_items" is already popped, so the failure points at the entry.
            if (items.empty() || entry.Points().size() < items.size()) {
                reader.Fail("group \"" + _data[g].Id() + "\" in scene \"" + entry.Scene +
                            "\": The number of points must be greater or equal than the number of items");
            }
            path.Pop();
        }
        path.Pop();
        path.Pop();
    }
    path.Pop();
}

engine::OrderedDictionary<ItemsDataCollection::Trackers> ItemsDataCollection::GetItemsByScenes() const {
    engine::OrderedDictionary<Trackers> items;
    for (const auto& group : _data) {
        std::vector<ItemPosition> positions;
        std::string scene;
        // A group whose entries were all removed stays in the list and is skipped here.
        if (!group.TryGetPosition(positions, scene)) continue;
        for (const auto& position : positions) {
            const std::string kind = position.Item ? position.Item->ItemId : std::string{};
            // Groups holding the same kind add to one list, even when they drew different scenes.
            items[kind].push_back(ItemSceneTransform::CreateTracker(position, scene, group.CanSpawn()));
        }
    }
    return items;
}

void ItemsDataCollection::SetItems(const std::vector<SpawnMockupData>& items) {
    const std::string scene = CurrentScene();
    for (const auto& item : items) {
        const auto group = std::find_if(_data.begin(), _data.end(),
                                        [&](const ItemSpawnData& data) { return data.Id() == item.Id(); });
        // When two items share an id, the later one replaces the earlier one's entry for this
        // scene.
        if (group != _data.end()) {
            group->AddPosition(scene, item);
        } else {
            _data.emplace_back(item.Id(), item.CanSpawn()).AddPosition(scene, item);
        }
    }
    // Runs after the first pass, when the listed groups already hold their new data, so an entry
    // equal to none of `items` is a leftover. If the scene had groups A and B and only A is
    // passed, B loses its entry here.
    for (auto& group : _data) {
        SpawnMockupData entry;
        if (group.TryGetMockupData(scene, entry) &&
            std::find(items.begin(), items.end(), entry) == items.end()) {
            group.RemovePosition(scene);
        }
    }
}

std::string ItemsDataCollection::CurrentScene() const {
    const auto* scenes = engine::SceneManager::TryCurrent();
    return scenes ? scenes->ActiveScene().name() : std::string{};
}

}  // namespace MainGame::Data::Items
