#pragma once
// A spawn group that names a randomizer puts its items on randomly chosen points of its own, each item on a
// different point: {"type": "Randomizer"}.

#include <memory>
#include <vector>

#include "game/game_state/data/ItemPosition.h"
#include "game/game_state/data/PositionData.h"

namespace engine {
class ObjectTemplate;
}

namespace MainGame::Data::Items {

class Randomizer {
public:
    // One position per item, in the items' order, on distinct points drawn uniformly among all arrangements.
    // Its generator is seeded from the shared one, so a seeded game draws the same. Throws
    // InvalidOperationException for fewer points than items.
    [[nodiscard]] std::vector<ItemPosition> Random(
        const std::vector<PositionData>& availablePoints,
        const std::vector<std::shared_ptr<const engine::ObjectTemplate>>& items) const;
};

// The item of a position for a template of the group; no item for an empty entry.
[[nodiscard]] ItemPosition PlaceItem(const std::shared_ptr<const engine::ObjectTemplate>& item,
                                     const PositionData& point);

}  // namespace MainGame::Data::Items
