#pragma once
// A spawn group as placed in one scene: the item templates, the candidate points and, optionally, the
// randomizer that spreads the items over them. `SpawnMockup` is the designers' form in the scene (points as
// transforms); `SpawnMockupData` is what the collection keeps (points as world poses).

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/game_state/data/ItemPosition.h"
#include "game/game_state/data/PositionData.h"
#include "game/game_state/data/Randomizer.h"

namespace engine {
class ObjectTemplate;
template <class T>
class Fields;
}  // namespace engine

namespace MainGame {
class IEntityData;
}

namespace MainGame::Data::Items {

// Editor form: {"Items": ["Items/Brick"], "Points": ["Spots/A:Transform"], "Randomizer": null,
// "Data": "Entities/BrickGroup", "CanSpawn": true}. The group's identity is its entity data's id.
struct SpawnMockup {
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> Items;
    std::vector<engine::Ref<engine::Transform>> Points;
    std::shared_ptr<const Items::Randomizer> Randomizer;
    std::shared_ptr<const IEntityData> Data;
    bool CanSpawn = true;

    // Data's id; "" without one.
    [[nodiscard]] std::string Id() const;

    static void Describe(engine::Fields<SpawnMockup>& f);
};

class SpawnMockupData {
public:
    SpawnMockupData() = default;
    SpawnMockupData(std::shared_ptr<const Randomizer> randomizer,
                    std::vector<std::shared_ptr<const engine::ObjectTemplate>> items,
                    std::vector<PositionData> points, std::string id, bool canSpawn);
    // The points' world poses, in order.
    explicit SpawnMockupData(const SpawnMockup& mockup);

    // Content form: "_randomizer" (a Randomizer asset or null), "_items" (item template paths), "_points"
    // (PositionData records), "_id", "_canSpawn".
    static void Describe(engine::Fields<SpawnMockupData>& f);

    [[nodiscard]] const std::string& Id() const { return _id; }
    [[nodiscard]] bool CanSpawn() const { return _canSpawn; }
    [[nodiscard]] const std::vector<std::shared_ptr<const engine::ObjectTemplate>>& Items() const {
        return _items;
    }
    [[nodiscard]] const std::vector<PositionData>& Points() const { return _points; }
    [[nodiscard]] const std::shared_ptr<const Items::Randomizer>& GetRandomizer() const {
        return _randomizer;
    }

    // True with at least one item and at least as many points as items; otherwise throws
    // InvalidOperationException "The number of points must be greater or equal than the number of items".
    bool CheckValid() const;
    // The group's starting positions: with a randomizer every item on a point of its own; without one only
    // the first item, at the first point.
    [[nodiscard]] std::vector<ItemPosition> GetPoints() const;

    friend bool operator==(const SpawnMockupData&, const SpawnMockupData&) = default;

private:
    std::shared_ptr<const Items::Randomizer> _randomizer;
    std::vector<std::shared_ptr<const engine::ObjectTemplate>> _items;
    std::vector<PositionData> _points;
    std::string _id;
    bool _canSpawn = true;
};

}  // namespace MainGame::Data::Items
