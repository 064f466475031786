/*
 * Collects the scene's free items and stored items into one data set. CollectData builds both
 * lists locally and writes them at the end, so an exception from a group leaves the data set
 * unchanged.
 */
#include "game/items/ItemsDataCollector.h"

#include <algorithm>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/scene/Transform.h"
#include "game/game_state/data/Randomizer.h"
#include "game/items/StoragePoint.h"

namespace MainGame::Data::Items {

void ItemsDataCollector::Describe(engine::Fields<ItemsDataCollector>& f) {
    f.Asset("_dataSet", &ItemsDataCollector::_dataSet)
        .Field("_basketMockups", &ItemsDataCollector::_basketMockups)
        .Field("_mockups", &ItemsDataCollector::_mockups);
}

void ItemsDataCollector::CollectData() {
    if (!_dataSet) throw engine::InvalidOperationException("ItemsDataCollector has no data set");
    std::vector<ItemPosition> items;
    for (const auto& mockup : _mockups) {
        for (auto& position : mockup.GetPoints()) {
            // Equal positions are kept once, at their first place: groups giving A, B and then B,
            // C end as A, B, C.
            if (std::find(items.begin(), items.end(), position) == items.end())
                items.push_back(std::move(position));
        }
    }
    std::vector<Serialization::StorageData> storages;
    storages.reserve(_basketMockups.size());
    for (const auto& mockup : _basketMockups) {
        const auto* spot = mockup.StoragePoint();
        if (!spot) {
            // A mock-up without a spot still adds a default entry, so the list matches
            // _basketMockups index for index: three mock-ups with the second unset give three
            // entries.
            storages.emplace_back();
            continue;
        }
        const engine::Transform& transform = spot->transform();
        // The stored item takes the spot's own position and rotation as its pose.
        storages.push_back(
            {spot->Id(), PlaceItem(mockup.Item(), PositionData(transform.position(), transform.rotation()))});
    }
    auto& dataSet = const_cast<ItemsDataSet&>(*_dataSet);
    dataSet.SetItemsData(std::move(items));
    dataSet.SetStoragesData(std::move(storages));
}

}  // namespace MainGame::Data::Items
