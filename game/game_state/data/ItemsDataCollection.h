#pragma once
// Where the story items lie when a new game begins. The spawn groups that designers gather into it come with
// the initial placement; until then a collection places nothing.

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/JsonValue.h"

namespace MainGame::Data::Items {

class ItemSceneTransform;

class ItemsDataCollection {
public:
    using Trackers = std::vector<std::shared_ptr<ItemSceneTransform>>;

    // No fields yet: the spawn groups come with the initial placement.
    static void Describe(engine::Fields<ItemsDataCollection>&) {}

    // Fresh trackers of the starting positions, grouped by item kind; a new draw on every call.
    [[nodiscard]] engine::OrderedDictionary<Trackers> GetItemsByScenes() const { return {}; }
};

}  // namespace MainGame::Data::Items
