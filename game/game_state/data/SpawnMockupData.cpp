/*
 * Converts a spawn group that refers to scene transforms into a self-contained record of poses,
 * then turns that record into item positions. GetPoints validates first, then either lets the
 * randomizer spread the items or places a single one.
 */
#include "game/game_state/data/SpawnMockupData.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Exception.h"
#include "game/core/EntityData.h"

namespace MainGame::Data::Items {

std::string SpawnMockup::Id() const {
    // A group without Data gets an empty id instead of failing.
    return Data ? Data->Id() : std::string{};
}

void SpawnMockup::Describe(engine::Fields<SpawnMockup>& f) {
    f.Asset("Items", &SpawnMockup::Items)
        .Ref("Points", &SpawnMockup::Points)
        .Asset("Randomizer", &SpawnMockup::Randomizer)
        .Asset("Data", &SpawnMockup::Data)
        .Field("CanSpawn", &SpawnMockup::CanSpawn);
}

SpawnMockupData::SpawnMockupData(std::shared_ptr<const Items::Randomizer> randomizer,
                                 std::vector<std::shared_ptr<const engine::ObjectTemplate>> items,
                                 std::vector<PositionData> points, std::string id, bool canSpawn)
    : _randomizer(std::move(randomizer)),
      _items(std::move(items)),
      _points(std::move(points)),
      _id(std::move(id)),
      _canSpawn(canSpawn) {}

SpawnMockupData::SpawnMockupData(const SpawnMockup& mockup)
    : _randomizer(mockup.Randomizer), _items(mockup.Items), _id(mockup.Id()), _canSpawn(mockup.CanSpawn) {
    _points.reserve(mockup.Points.size());
    for (const auto& point : mockup.Points) {
        if (const engine::Transform* transform = point.Get()) {
            _points.emplace_back(transform->position(), transform->rotation());
        } else {
            // A point that doesn't resolve to a transform still adds a default pose, so the
            // indices and the count match the group's list and it counts towards the check in
            // CheckValid.
            _points.emplace_back();
        }
    }
}

void SpawnMockupData::Describe(engine::Fields<SpawnMockupData>& f) {
    f.Asset("_randomizer", &SpawnMockupData::_randomizer)
        .Asset("_items", &SpawnMockupData::_items)
        .Field("_points", &SpawnMockupData::_points)
        .Field("_id", &SpawnMockupData::_id)
        .Field("_canSpawn", &SpawnMockupData::_canSpawn);
}

// Returns true or throws, never false. Three items with two points throw, and so does an empty
// item list, which is what lets GetPoints call front() on both lists.
bool SpawnMockupData::CheckValid() const {
    if (_items.empty() || _points.size() < _items.size()) {
        throw engine::InvalidOperationException(
            "The number of points must be greater or equal than the number of items");
    }
    return true;
}

std::vector<ItemPosition> SpawnMockupData::GetPoints() const {
    CheckValid();
    if (_randomizer) return _randomizer->Random(_points, _items);
    // Without a randomizer only the first item is placed, on the first point: three items and five
    // points give one position, where a randomizer would give three.
    return {PlaceItem(_items.front(), _points.front())};
}

}  // namespace MainGame::Data::Items
