#pragma once
// Brings items listed in respawn data sets back into the world after they were used up. The base data set
// is always respawned; data sets added during a run last until progress is cleared.

#include <memory>
#include <vector>

#include "game/save/Serializers.h"

namespace MainGame {
class IEntityData;
}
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

    // True while the tracking holds no tracker of the kind, or its first one may not spawn.
    [[nodiscard]] bool CanRespawn(const IEntityData& entityData) const;
    // Every item of the data sets, in order, whose kind is not present gets its trackers allowed to spawn,
    // or a fresh tracker when it has none. Runs each time an item leaves the scene's tracking.
    void Respawn();
    // A data set not added yet joins the list and respawns at once; a repeat is ignored.
    void AddRespawnData(std::shared_ptr<const Data::Items::ItemsDataCollection> respawnDataSet);
    // Back to the base data set alone.
    void Clear() override;

private:
    std::shared_ptr<Serialization::ItemsTracking> _itemsTracking;
    std::shared_ptr<const Data::Items::ItemsDataCollection> _baseDataSet;
    std::vector<std::shared_ptr<const Data::Items::ItemsDataCollection>> _dataSets;
};

}  // namespace MainGame
