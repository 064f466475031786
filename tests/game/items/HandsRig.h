#pragma once
// A camera with the hands' item point in front of it over a floor, and items to pick up: boxes with a
// body, a preset for the hands and a basket, their own object as layer object, an entity id for a kind.
// The camera stands at (0, 1.6, 0) looking along +z; the item point is 0.5 ahead, 0.3 below and 0.2 to the
// right of it; a held item sits 0.1 further ahead.

#include <memory>
#include <string>

#include "engine/content/Content.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/core/EntityData.h"
#include "game/game_state/data/PlayerData.h"
#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"
#include "game/items/CharacterInventory.h"
#include "game/items/IBackpackPlacing.h"
#include "game/items/Item.h"
#include "game/items/ItemGrounding.h"
#include "game/items/PositionPreset.h"
#include "support/KindData.h"
#include "support/World.h"

namespace hush_test {

// An item whose kind (its entity data's id) the test names.
class KindItem : public MainGame::Items::Item {
public:
    [[nodiscard]] const MainGame::IEntityData* Data() const override { return data.get(); }
    std::shared_ptr<const MainGame::IEntityData> data;
};

// A backpack consumable: two sticky traps.
class TrapsPickup final : public KindItem, public MainGame::Items::IBackpackPlacing {
public:
    [[nodiscard]] MainGame::Items::BackpackItemType BackpackItemType() const override {
        return MainGame::Items::BackpackItemType::StickyTrap;
    }
    [[nodiscard]] int Count() const override { return 2; }
};

class HandsRig {
public:
    HandsRig() {
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Content::RegisterAsset<MainGame::Data::Characters::PlayerData>("PlayerData");
        data = engine::Content::LoadAsset<MainGame::Data::Characters::PlayerData>("Hands/PlayerData");
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Default");
        camera = &world.Scene().CreateGameObject("Camera").transform();
        camera->SetPosition({0, 1.6f, 0});
        itemPoint = &world.Scene().CreateGameObject("ItemPoint", camera).transform();
        itemPoint->SetLocalPosition({0.2f, -0.3f, 0.5f});
        itemsParent = &world.Scene().CreateGameObject("Items").transform();
        model->Clear();
        backpack = std::make_shared<MainGame::Items::Backpack>(model);
        hands = std::make_unique<MainGame::Items::CharacterInventory>(backpack, itemPoint, camera, data);

        preset = std::make_shared<MainGame::Data::Presets::PositionPreset>();
        preset->SetValidTypes(MainGame::Items::StorageType::Hands | MainGame::Items::StorageType::Basket);
        preset->SerializePreset(
            {MainGame::Items::StorageType::Hands, {{0, 0, 0.1f}, {1, 0, 0, 0}, {1, 1, 1}, true}});
        preset->SerializePreset(
            {MainGame::Items::StorageType::Basket, {{0, 0, 0}, {1, 0, 0, 0}, {1, 1, 1}, true}});
    }
    ~HandsRig() { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }

    engine::GameObject& Box(const std::string& name, const engine::Vector3& center,
                            const engine::Vector3& size, const char* layer) {
        auto& object = world.Scene().CreateGameObject(name);
        object.transform().SetPosition(center);
        object.SetLayer(engine::LayerMask::NameToLayer(layer));
        object.AddComponent<engine::BoxCollider>().SetSize(size);
        engine::Physics::SyncTransforms();
        return object;
    }

    // A free item of kind `id` resting at `position`.
    template <class T = KindItem>
    T& NewItem(const std::string& id, const engine::Vector3& position = {0, 0.1f, 2}) {
        auto& object = world.Scene().CreateGameObject(id);
        object.transform().SetPosition(position);
        object.SetLayer(engine::LayerMask::NameToLayer("Interaction"));
        object.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        auto& body = object.AddComponent<engine::Rigidbody>();
        auto& item = object.AddComponent<T>();
        item.data = std::make_shared<KindData>(id);
        item.SetBody(&body);
        item.SetPositionPreset(preset);
        item.SetLayerObjects({&object});
        item.SetDefaultParent(itemsParent);
        return item;
    }
    // The same with a ThrowItem of force `force`.
    KindItem& NewThrowable(const std::string& id, float force) {
        KindItem& item = NewItem(id);
        auto& throwable = item.gameObject().AddComponent<MainGame::Interaction::ThrowItem>();
        throwable.SetItem(&item);
        throwable.SetBody(item.Body());
        throwable.ChangeForce(force);
        return item;
    }

    World world;
    std::shared_ptr<const MainGame::Data::Characters::PlayerData> data;
    engine::Transform* camera = nullptr;
    engine::Transform* itemPoint = nullptr;
    engine::Transform* itemsParent = nullptr;
    std::shared_ptr<MainGame::Items::BackpackModel> model =
        std::make_shared<MainGame::Items::BackpackModel>();
    std::shared_ptr<MainGame::Items::Backpack> backpack;
    std::unique_ptr<MainGame::Items::CharacterInventory> hands;
    std::shared_ptr<MainGame::Data::Presets::PositionPreset> preset;
};

}  // namespace hush_test
