/*
 * Assigns points to items by giving each point a random key, sorting the point indices by key and
 * handing the first ones out in item order. PlaceItem builds each resulting record.
 */
#include "game/game_state/data/Randomizer.h"

#include <algorithm>
#include <cstdint>
#include <numeric>

#include "engine/content/ObjectTemplate.h"
#include "engine/core/Exception.h"
#include "engine/core/Random.h"
#include "game/game_state/data/ItemTemplates.h"

namespace MainGame::Data::Items {

std::vector<ItemPosition> Randomizer::Random(
    const std::vector<PositionData>& availablePoints,
    const std::vector<std::shared_ptr<const engine::ObjectTemplate>>& items) const {
    if (availablePoints.size() < items.size()) {
        throw engine::InvalidOperationException(
            "The number of points must be greater or equal than the number of items");
    }
    // Takes one seed from the shared stream however many points there are, so later shared draws
    // don't depend on the size of the group.
    engine::RandomGenerator generator(engine::Random::NextSeed());
    std::vector<std::uint32_t> keys(availablePoints.size());
    for (auto& key : keys) key = generator.NextUInt() >> 1;
    std::vector<std::size_t> order(availablePoints.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Keys 7, 2, 5 give the order 1, 2, 0, so two items land on points 1 and 2.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });

    std::vector<ItemPosition> positions;
    positions.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i)
        positions.push_back(PlaceItem(items[i], availablePoints[order[i]]));
    return positions;
}

ItemPosition PlaceItem(const std::shared_ptr<const engine::ObjectTemplate>& item, const PositionData& point) {
    ItemPosition position;
    // An empty entry still takes up a point.
    if (item) position.Item = IdentityOf(*item);
    position.Position = point;
    return position;
}

}  // namespace MainGame::Data::Items
