#pragma once
// A frozen layout of a scene's items, written by the editor's ItemsDataCollector: the items lying free and
// those in storage spots. No run-time code reads it; as content it is only {"type": "ItemsDataSet"}.

#include <utility>
#include <vector>

#include "game/game_state/data/ItemPosition.h"
#include "game/game_state/data/StorageData.h"

namespace MainGame::Data::Items {

class ItemsDataSet {
public:
    [[nodiscard]] const std::vector<Serialization::StorageData>& StoragesData() const {
        return _storagesData;
    }
    [[nodiscard]] const std::vector<ItemPosition>& ItemsData() const { return _itemsData; }
    void SetStoragesData(std::vector<Serialization::StorageData> data) { _storagesData = std::move(data); }
    void SetItemsData(std::vector<ItemPosition> data) { _itemsData = std::move(data); }

private:
    std::vector<Serialization::StorageData> _storagesData;
    std::vector<ItemPosition> _itemsData;
};

}  // namespace MainGame::Data::Items
