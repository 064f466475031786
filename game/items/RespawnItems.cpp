#include "game/items/RespawnItems.h"

#include <utility>

namespace MainGame {

RespawnItems::RespawnItems(std::shared_ptr<Serialization::ItemsTracking> itemsTracking,
                           std::shared_ptr<const Data::Items::ItemsDataCollection> baseDataSet)
    : _itemsTracking(std::move(itemsTracking)),
      _baseDataSet(std::move(baseDataSet)),
      _dataSets{_baseDataSet} {}

void RespawnItems::Clear() {
    _dataSets = {_baseDataSet};
}

}  // namespace MainGame
