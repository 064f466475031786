#pragma once
// An item template lying in a storage spot, as the editor's items data set records it.

#include <string>

#include "game/game_state/data/ItemPosition.h"

namespace MainGame::Serialization {

struct StorageData {
    // The storage spot's Id; "" for a mock-up without a spot.
    std::string Id;
    // The item that lies there, at the spot's world pose.
    Data::Items::ItemPosition EntityData;

    friend bool operator==(const StorageData&, const StorageData&) = default;
};

}  // namespace MainGame::Serialization
