#pragma once
// Editor tool: gathers the scene's spawn groups into the items data collection, as this scene's entries.
// It never acts in play: created at run time, it switches its own object off.
//
//   {"type": "ItemsCollector", "_dataSet": "Project/ItemsData", "_mockups": [{"Items": ["Items/Brick"],
//    "Points": ["Spots/A:Transform"], "Data": "Entities/BrickGroup", "CanSpawn": true}]}

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/SpawnMockupData.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::Data::Items {

class ItemsCollector final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ItemsCollector>& f);

    // The editor action: one SpawnMockupData per mock-up, each checked (an invalid one stops it with the
    // exception), written into the data set for the active scene.
    void CollectData();

    // Tools and tests.
    void SetDataSet(std::shared_ptr<const ItemsDataCollection> dataSet) { _dataSet = std::move(dataSet); }
    void SetMockups(std::vector<SpawnMockup> mockups) { _mockups = std::move(mockups); }

protected:
    void Awake() override;

private:
    // The editor writes the designers' asset in place; nothing in play does.
    std::shared_ptr<const ItemsDataCollection> _dataSet;
    std::vector<SpawnMockup> _mockups;
};

}  // namespace MainGame::Data::Items
