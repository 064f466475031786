// ThrowingItems relays the throws of the items the scene's spawner made, once per throw.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HandsRig.h"
#include "engine/content/ObjectTemplate.h"
#include "game/items/ItemsSpawner.h"
#include "game/items/ThrowingItems.h"

namespace throwing_items_test {

using MainGame::Items::Item;

// Makes a throwable stone, or an apple that cannot be thrown, by the template's path.
class StonesFactory final : public CompositeRoot::IRuntimeFactory<Item> {
public:
    explicit StonesFactory(hush_test::HandsRig& rig) : _rig(rig) {}
    // The position and rotation are dropped, so a spawn's pose has no effect on the item made.
    Item& Create(const engine::ObjectTemplate& original, const engine::Vector3&, const engine::Quaternion&,
                 engine::Transform* parent) override {
        return Create(original, parent);
    }
    // Only the path decides: "Items/Apple" gives an item with no throw, and every other path gives
    // a stone.
    Item& Create(const engine::ObjectTemplate& original, engine::Transform*) override {
        if (original.Path() == "Items/Apple") return _rig.NewItem("apple");
        return _rig.NewThrowable("stone", 1.0f);
    }

private:
    hush_test::HandsRig& _rig;
};

TEST(ScenesAndMockups, ThrowingItemsRaisesOnThrowOncePerThrowOfASpawnedItem) {
    hush_test::HandsRig rig;
    auto spawner = std::make_shared<MainGame::Spawn::ItemsSpawner>(std::make_shared<StonesFactory>(rig),
                                                                   engine::Ref<engine::Transform>());
    // The relay shares the spawner with the test and is built before the first Spawn, so it exists
    // while all three items are made.
    MainGame::ThrowingItems throwing(spawner);
    int thrown = 0;
    (void)throwing.OnThrow.Subscribe([&] { ++thrown; });
    const engine::ObjectTemplate stone{"Items/Stone", "Stone.json"};
    const engine::ObjectTemplate apple{"Items/Apple", "Apple.json"};
    auto throwableOf = [](Item* item) {
        return item->gameObject().GetComponent<MainGame::Interaction::IThrowable>();
    };

    Item* first = spawner->Spawn(&stone, {0, 1, 2}, {1, 0, 0, 0});
    Item* second = spawner->Spawn(&stone, {1, 1, 2}, {1, 0, 0, 0});
    ASSERT_NE(spawner->Spawn(&apple, {2, 1, 2}, {1, 0, 0, 0}), nullptr)
        << "an item without a throw is ignored";
    throwableOf(first)->Throw({0, 0, 0});
    throwableOf(second)->Throw({0, 0, 0});
    EXPECT_EQ(thrown, 2);

    auto* left = throwableOf(second);
    engine::Destroy(first->gameObject());
    // Destroy is deferred, so the world steps before the next throw to let the first stone really
    // go.
    rig.world.Step(2);
    left->Throw({0, 0, 0});
    // Two throws before and one now make 3; 2 would mean the second stone lost its relay along
    // with the first, 4 that it was relayed twice.
    EXPECT_EQ(thrown, 3) << "the destroyed stone's going leaves the other relayed once";

    throwing.Dispose();
    // The stone still exists and is thrown again, so a count that stays at 3 shows that Dispose
    // ended the relaying.
    left->Throw({0, 0, 0});
    EXPECT_EQ(thrown, 3);
}

}  // namespace throwing_items_test
