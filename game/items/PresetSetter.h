#pragma once
// Editor tool: puts scene objects into the pose that their item's preset gives for one kind of holder, so a
// designer sees how the items will sit.
//
//   {"type": "PresetSetter", "_type": "Basket",
//    "_items": [{"Transform": "Basket/Slot1:Transform", "Item": "Items/Brick"}]}

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/items/StorageType.h"

namespace engine {
class ObjectTemplate;
template <class T>
class Fields;
}  // namespace engine

namespace MainGame::Data::Presets {

class PresetSetter final : public engine::Behaviour {
public:
    // One transform with the item template whose preset it shows (the editor's dictionary, in order).
    struct Entry {
        engine::Ref<engine::Transform> Transform;
        std::shared_ptr<const engine::ObjectTemplate> Item;

        static void Describe(engine::Fields<Entry>& f);
    };

    static void Describe(engine::Fields<PresetSetter>& f);

    // The editor action: each transform takes its item's pose for the type; an item without one logs
    // "Invalid type {0} for preset {1}" and the rest go on.
    void SetItemsPositions();

    // Tools and tests.
    void SetItems(std::vector<Entry> items) { _items = std::move(items); }
    void SetType(::MainGame::Items::StorageType type) { _type = type; }

private:
    std::vector<Entry> _items;
    ::MainGame::Items::StorageType _type = ::MainGame::Items::StorageType::Hands;
};

}  // namespace MainGame::Data::Presets
