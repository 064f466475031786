/*
 * Turns the scene's mock-ups into checked spawn data and stores them in the data set.
 */
#include "game/items/ItemsCollector.h"

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"

namespace MainGame::Data::Items {

void ItemsCollector::Describe(engine::Fields<ItemsCollector>& f) {
    f.Asset("_dataSet", &ItemsCollector::_dataSet).Field("_mockups", &ItemsCollector::_mockups);
}

void ItemsCollector::Awake() {
    gameObject().SetActive(false);
}

void ItemsCollector::CollectData() {
    if (!_dataSet) throw engine::InvalidOperationException("ItemsCollector has no data set");
    std::vector<SpawnMockupData> items;
    items.reserve(_mockups.size());
    for (const auto& mockup : _mockups) {
        items.emplace_back(mockup);
        items.back().CheckValid();
    }
    // Reached only after every entry has passed CheckValid, so an invalid mock-up leaves the data
    // set as it was. The asset is held as const, hence the cast for this one write.
    const_cast<ItemsDataCollection&>(*_dataSet).SetItems(items);
}

}  // namespace MainGame::Data::Items
