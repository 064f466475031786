#pragma once
// Brings items listed in respawn data sets back into the world after they were used up. The base data set
// is always respawned; data sets added during a run last until progress is cleared.

#include <memory>
#include <vector>

#include "game/save/Serializers.h"

namespace MainGame::Data::Items {
class ItemsDataCollection;
}
namespace MainGame::Serialization {
class ItemsTracking;
}

namespace MainGame {

class RespawnItems final : public Serialization::IClearable {
public:
    RespawnItems(std::shared_ptr<Serialization::ItemsTracking> itemsTracking,
                 std::shared_ptr<const Data::Items::ItemsDataCollection> baseDataSet);

    // Back to the base data set alone.
    void Clear() override;

private:
    std::shared_ptr<Serialization::ItemsTracking> _itemsTracking;
    std::shared_ptr<const Data::Items::ItemsDataCollection> _baseDataSet;
    std::vector<std::shared_ptr<const Data::Items::ItemsDataCollection>> _dataSets;
};

}  // namespace MainGame
