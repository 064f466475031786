// The items spawner makes items under its parent through the factory, reports each one spawned, and reports
// each one's destruction once, whether the scene or a holder destroys it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/content/ObjectTemplate.h"
#include "engine/scene/Scene.h"
#include "game/items/Item.h"
#include "game/items/ItemsSpawner.h"
#include "support/World.h"

namespace {

using MainGame::Items::Item;

// Makes a bare item at the asked pose under the asked parent, as the container's factory would.
class BareItemFactory final : public CompositeRoot::IRuntimeFactory<Item> {
public:
    // The scene is kept by reference and must outlive the factory. The fixture ensures this by
    // declaring its world before the factory.
    explicit BareItemFactory(engine::Scene& scene) : _scene(scene) {}
    Item& Create(const engine::ObjectTemplate& original, const engine::Vector3& position,
                 const engine::Quaternion& rotation, engine::Transform* parent) override {
        // The item is parented first and posed afterwards, so the asked position is a world
        // position and the parent's own offset does not shift it.
        Item& item = Create(original, parent);
        item.transform().SetPositionAndRotation(position, rotation);
        return item;
    }
    Item& Create(const engine::ObjectTemplate& original, engine::Transform* parent) override {
        engine::GameObject& object = _scene.CreateGameObject(original.Path());
        // Without a parent the object stays at the scene's root, which the test with an empty
        // parent reference relies on.
        if (parent) object.transform().SetParent(parent, true);
        // The template's address is stored, so tests compare templates by identity. The posed
        // overload delegates here, so one spawn adds one entry whichever overload is called.
        made.push_back(&original);
        return object.AddComponent<Item>();
    }
    std::vector<const engine::ObjectTemplate*> made;

private:
    engine::Scene& _scene;
};

class ItemsSpawnerTest : public ::testing::Test {
protected:
    ItemsSpawnerTest() {
        // The constructor body runs after all members are built, so both lists exist before a
        // handler can push into them.
        spawner.OnSpawn.Subscribe([this](Item& item) { spawned.push_back(&item); });
        spawner.OnDespawn.Subscribe([this](Item& item) { despawned.push_back(&item); });
    }

    // The order of these members matters: the parent is created in the world's scene, the factory
    // takes that scene, and the spawner takes both the factory and the parent's transform.
    hush_test::World world;
    engine::GameObject& itemsParent = world.Scene().CreateGameObject("Items");
    std::shared_ptr<BareItemFactory> factory = std::make_shared<BareItemFactory>(world.Scene());
    MainGame::Spawn::ItemsSpawner spawner{factory, engine::Ref<engine::Transform>(itemsParent.transform())};
    engine::ObjectTemplate brick{"Items/Brick", "Brick.json"};
    std::vector<Item*> spawned, despawned;
};

TEST_F(ItemsSpawnerTest, AMissingTemplateSpawnsNothing) {
    // A null template gives a null item. The empty lists below show that no spawn was reported and
    // the factory was not even asked.
    EXPECT_EQ(spawner.Spawn(nullptr, {0, 0, 0}, engine::Quaternion(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(spawned.empty());
    EXPECT_TRUE(factory->made.empty());
}

TEST_F(ItemsSpawnerTest, ASpawnedItemLiesUnderTheItemsParentAtItsPose) {
    // The offset tells world from local placement: an item placed locally at x = 1 would end at
    // world x = 5 + 1 = 6, while the test expects 1.
    itemsParent.transform().SetPosition({5, 0, 0});
    Item* item = spawner.Spawn(&brick, {1, 2, 3}, engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_THAT(spawned, ::testing::ElementsAre(item));
    EXPECT_THAT(factory->made, ::testing::ElementsAre(&brick));
    EXPECT_EQ(item->transform().parent(), &itemsParent.transform());
    EXPECT_NEAR(item->transform().position().x, 1, 1e-5);
    EXPECT_TRUE(despawned.empty());
}

TEST_F(ItemsSpawnerTest, DestructionIsReportedOnce) {
    Item* first = spawner.Spawn(&brick, {0, 0, 0}, engine::Quaternion(1, 0, 0, 0));
    Item* second = spawner.Spawn(&brick, {1, 0, 0}, engine::Quaternion(1, 0, 0, 0));
    ASSERT_TRUE(first && second);
    // The same object is asked to be destroyed twice before the scene steps, yet the list must
    // hold it once.
    engine::Destroy(first->gameObject());
    engine::Destroy(first->gameObject());
    // The steps let the requested destruction happen and leave time for a wrong second report to
    // show up.
    world.Step(2);
    EXPECT_THAT(despawned, ::testing::ElementsAre(first));
    // An item the spawner did not make is not its to report.
    world.Scene().CreateGameObject("Placed").AddComponent<Item>();
    // Immediate destruction takes another path than the request above, and must be reported
    // through the same event.
    engine::DestroyImmediate(second->gameObject());
    world.Step();
    EXPECT_THAT(despawned, ::testing::ElementsAre(first, second));
}

TEST(ItemsSpawnerLife, AnItemOutlivingTheSpawnerIsDestroyedQuietly) {
    hush_test::World world;
    auto factory = std::make_shared<BareItemFactory>(world.Scene());
    // The spawner sits in a unique_ptr so that the test can end it while the item it made still
    // lives in the world.
    auto spawner = std::make_unique<MainGame::Spawn::ItemsSpawner>(factory, engine::Ref<engine::Transform>());
    int despawns = 0;
    spawner->OnDespawn.Subscribe([&](Item&) { ++despawns; });
    engine::ObjectTemplate key{"Items/Key", "Key.json"};
    Item* item = spawner->Spawn(&key, {0, 0, 0}, engine::Quaternion(1, 0, 0, 0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->transform().parent(), nullptr) << "no items parent: the scene's root";
    spawner.reset();
    // The item is destroyed after its spawner is gone, so nothing may call back into the spawner
    // or its handler, and the counter stays at 0.
    engine::DestroyImmediate(item->gameObject());
    EXPECT_EQ(despawns, 0);
}

}  // namespace
