#pragma once
// Editor tool: freezes the scene's items into an items data set: the free items at their groups' positions
// (a randomizer's draw is taken once) and the items lying in storage spots.
//
//   {"type": "ItemsDataCollector", "_dataSet": "Project/DemoItems",
//    "_basketMockups": [{"_storagePoint": "Shelf:StoragePoint", "_itemPrefab": "Items/Brick"}],
//    "_mockups": [{"_items": ["Items/Brick"], "_points": [...], "_randomizer": "Project/Randomizer"}]}

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/game_state/data/ItemsDataSet.h"
#include "game/game_state/data/SpawnMockupData.h"
#include "game/items/StorageMockupData.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::Data::Items {

class ItemsDataCollector final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ItemsDataCollector>& f);

    // The editor action. Throws for an invalid group, as its GetPoints does.
    void CollectData();

    // Tools and tests.
    void SetDataSet(std::shared_ptr<const ItemsDataSet> dataSet) { _dataSet = std::move(dataSet); }
    void SetBasketMockups(std::vector<StorageMockupData> mockups) { _basketMockups = std::move(mockups); }
    void SetMockups(std::vector<SpawnMockupData> mockups) { _mockups = std::move(mockups); }

private:
    // The editor writes the designers' asset in place; nothing in play does.
    std::shared_ptr<const ItemsDataSet> _dataSet;
    std::vector<StorageMockupData> _basketMockups;
    std::vector<SpawnMockupData> _mockups;
};

}  // namespace MainGame::Data::Items
