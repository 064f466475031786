/*
 * Drives the character's hands through their whole cycle: receiving an item, holding it, then
 * dropping, throwing, handing over, hiding or destroying it. An item enters through TryReceive,
 * which first drops what is already held, while a consumable passes on to the backpack instead.
 * The fixture records pickup and drop events in one list, so tests can check their order as well
 * as their number. Movement takes time, so many checks step the world first, while events and
 * ownership change within the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandsRig.h"
#include "engine/math/Math.h"
#include "game/items/ItemsStorage.h"

namespace {

using hush_test::KindItem;
using MainGame::Items::Item;
using MainGame::Items::StorageType;

int HandsLayer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

class CharacterInventoryTest : public ::testing::Test {
protected:
    CharacterInventoryTest() {
        rig.hands->OnPickup.Subscribe([this](Item& item) { events.push_back("pickup " + item.name()); });
        rig.hands->OnDrop.Subscribe([this](Item& item) { events.push_back("drop " + item.name()); });
    }

    // A held item is out of the physics and on a layer of its own: kinematic, without collisions
    // and not available to be taken.
    static void ExpectHeld(const Item& item) {
        EXPECT_EQ(item.gameObject().layer(), HandsLayer("Overlay"));
        EXPECT_FALSE(item.IsAvailable());
        EXPECT_TRUE(item.Body()->isKinematic());
        EXPECT_FALSE(item.Body()->detectCollisions());
    }
    // The exact opposite of ExpectHeld on the same four properties, so an item caught halfway
    // between the two states fails both.
    static void ExpectFree(const Item& item) {
        EXPECT_EQ(item.gameObject().layer(), HandsLayer("Interaction"));
        EXPECT_TRUE(item.IsAvailable());
        EXPECT_FALSE(item.Body()->isKinematic());
        EXPECT_TRUE(item.Body()->detectCollisions());
    }

    hush_test::HandsRig rig;
    std::vector<std::string> events;
};

TEST_F(CharacterInventoryTest, PickUpHoldsTheItemInFrontOfTheCameraOutOfReach) {
    KindItem& brick = rig.NewItem("brick");
    ASSERT_TRUE(rig.hands->TryReceive(brick));

    EXPECT_EQ(rig.hands->HeldItem(), &brick);
    EXPECT_EQ(rig.hands->HeldItemData().Item(), &brick);
    EXPECT_FALSE(rig.hands->HeldItemData().IsThrowable());
    EXPECT_EQ(brick.transform().parent(), rig.itemPoint);
    ExpectHeld(brick);
    EXPECT_EQ(events, std::vector<std::string>{"pickup brick"});
    EXPECT_FALSE(rig.hands->TryReceive(brick)) << "the held item is not taken twice";

    // Steps slightly past the pickup animation, because the pose is exact only once it has ended.
    rig.world.StepSeconds(rig.data->AnimationDuration() + 0.05);
    const engine::Vector3 local = brick.transform().localPosition();
    EXPECT_NEAR(local.z, 0.1f, 1e-3f) << "it ends at the preset's pose for the hands";
    // The full distance is checked too, since z alone would miss a sideways or vertical offset.
    EXPECT_NEAR(engine::Vector::Magnitude(local - engine::Vector3{0, 0, 0.1f}), 0, 1e-3f);
    ExpectHeld(brick);
    EXPECT_EQ(rig.hands->Id(), "PlayerInventory");
}

TEST_F(CharacterInventoryTest, ASecondPickUpDropsTheFirst) {
    KindItem& brick = rig.NewItem("brick");
    KindItem& stone = rig.NewItem("stone", {1, 0.1f, 2});
    ASSERT_TRUE(rig.hands->TryReceive(brick));
    rig.world.StepSeconds(0.5);
    ASSERT_TRUE(rig.hands->TryReceive(stone));

    // The brick's drop comes before the stone's pickup, so a listener never sees two items held at
    // once.
    EXPECT_EQ(events, (std::vector<std::string>{"pickup brick", "drop brick", "pickup stone"}));
    EXPECT_EQ(rig.hands->HeldItem(), &stone);
    EXPECT_EQ(brick.transform().parent(), rig.itemsParent);
    ExpectFree(brick);
    ExpectHeld(stone);
}

TEST_F(CharacterInventoryTest, AnItemWithoutAPoseForTheHandsIsRefusedAfterTheHeldOneWasDropped) {
    KindItem& brick = rig.NewItem("brick");
    KindItem& shelfOnly = rig.NewItem("shelf-only", {1, 0.1f, 2});
    auto basketOnly = std::make_shared<MainGame::Data::Presets::PositionPreset>();
    // The preset knows the basket alone, so a lookup of the pose for the hands finds nothing.
    basketOnly->SetValidTypes(StorageType::Basket);
    basketOnly->SerializePreset({StorageType::Basket, {}});
    shelfOnly.SetPositionPreset(basketOnly);
    ASSERT_TRUE(rig.hands->TryReceive(brick));

    // The held brick is let go before the new item's pose is looked up, so a refusal leaves the
    // hands empty. The refused item raises no event and stays free.
    EXPECT_FALSE(rig.hands->TryReceive(shelfOnly));
    EXPECT_EQ(rig.hands->HeldItem(), nullptr);
    EXPECT_FALSE(rig.hands->HeldItemData().HasItem());
    EXPECT_EQ(events, (std::vector<std::string>{"pickup brick", "drop brick"}));
    ExpectFree(shelfOnly);
}

TEST_F(CharacterInventoryTest, AConsumableGoesToTheBackpackAndTheHandsKeepTheirItem) {
    KindItem& brick = rig.NewItem("brick");
    auto& traps = rig.NewItem<hush_test::TrapsPickup>("sticky-traps", {1, 0.1f, 2});
    ASSERT_TRUE(rig.hands->TryReceive(brick));
    std::vector<std::pair<MainGame::Items::BackpackItemType, int>> counts;
    rig.backpack->OnItemsCountChanged.Subscribe(
        [&](MainGame::Items::BackpackItemType type, int count) { counts.emplace_back(type, count); });
    // Taken before the pickup is consumed: the plain reference traps must not be used once the
    // object is gone, while the Ref then reads null.
    engine::Ref<Item> trapsRef(traps);

    EXPECT_TRUE(rig.hands->TryReceive(traps));
    // The consumable raises both a pickup and a drop as it passes through, yet no drop of the
    // brick, which stays in the hands.
    EXPECT_EQ(events, (std::vector<std::string>{"pickup brick", "pickup sticky-traps", "drop sticky-traps"}));
    EXPECT_EQ(rig.hands->HeldItem(), &brick);
    EXPECT_EQ(counts, (std::vector<std::pair<MainGame::Items::BackpackItemType, int>>{
                          {MainGame::Items::BackpackItemType::StickyTrap, 2}}));
    // The object is destroyed during the following frame, not inside TryReceive.
    rig.world.Step();
    EXPECT_EQ(trapsRef.Get(), nullptr) << "the pickup's object is destroyed";
}

TEST_F(CharacterInventoryTest, DropPushesAlongTheAim) {
    // The aim ray: nothing ahead, the point 10 ahead along the item point's forward; a wall 3 ahead, that
    // far.
    struct Case {
        const char* name;
        bool wall;
        float distance;
    };
    for (const Case& c : {Case{"miss", false, 10}, Case{"wall", true, 3}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh rig, so the wall and the dropped brick of one cannot affect the
        // other.
        hush_test::HandsRig aim;
        // The box is 0.1 thick around z = 3.05, so its near face lies at 3.05 - 0.05 = 3, the
        // distance given in the case.
        if (c.wall) aim.Box("Wall", {0, 1.6f, 3.05f}, {10, 10, 0.1f}, "Default");
        KindItem& brick = aim.NewItem("brick");
        ASSERT_TRUE(aim.hands->TryReceive(brick));
        aim.world.StepSeconds(0.5);
        const engine::Vector3 start = brick.transform().position();
        // The target is measured from the camera, but the push starts at the item, which sits
        // elsewhere. The expected direction therefore changes with the distance, and a push along
        // plain forward would not match.
        const engine::Vector3 target = aim.camera->position() + aim.itemPoint->forward() * c.distance;
        const engine::Vector3 expected = engine::Vector::Normalized(target - start);

        aim.hands->DropItem();
        EXPECT_EQ(aim.hands->HeldItem(), nullptr);
        EXPECT_EQ(brick.transform().parent(), aim.itemsParent);
        ExpectFree(brick);
        aim.world.Step(2);  // one fixed step
        const engine::Vector3 velocity = brick.Body()->velocity();
        // One fixed step of the force, then gravity: compare the horizontal heading and the force's size.
        EXPECT_NEAR(velocity.x / velocity.z, expected.x / expected.z, 0.02f);
        EXPECT_NEAR(velocity.z, expected.z * aim.data->DropForce() * engine::Time::fixedDeltaTime(), 0.3f);
    }
}

TEST_F(CharacterInventoryTest, DropAtAWallComesBackUnderTheCameraFirst) {
    // The near face is at 0.25 - 0.01 = 0.24, close enough that the item cannot simply be let go
    // ahead of the camera.
    rig.Box("Wall", {0, 1.6f, 0.25f}, {10, 10, 0.02f}, "InvisibleWall");
    KindItem& brick = rig.NewItem("brick");
    ASSERT_TRUE(rig.hands->TryReceive(brick));
    rig.world.StepSeconds(0.5);

    rig.hands->DropItem();
    EXPECT_EQ(events, (std::vector<std::string>{"pickup brick", "drop brick"})) << "the hands let go at once";
    EXPECT_EQ(rig.hands->HeldItem(), nullptr);
    EXPECT_TRUE(brick.Body()->isKinematic()) << "held still while it comes back";
    EXPECT_FALSE(brick.IsAvailable());

    // Checks either side of the end: 0.05 s before it the item is still held still, and 0.1 s
    // later, about 0.05 s past it, the item is free.
    rig.world.StepSeconds(rig.data->WallDropDuration() - 0.05);
    EXPECT_TRUE(brick.Body()->isKinematic());
    rig.world.StepSeconds(0.1);
    ExpectFree(brick);
    // The return point is half a unit below the camera and 0.1 behind it, away from the wall.
    const engine::Vector3 under =
        rig.camera->position() - engine::Vector3{0, 0.5f, 0} - rig.camera->forward() * 0.1f;
    // The tolerance leaves room for the way travelled since the release, as the item is already
    // moving again.
    EXPECT_LT(engine::Vector::Magnitude(brick.transform().position() - under), 0.15f);
    EXPECT_GT(brick.Body()->velocity().z, 1) << "then pushed along the aim";
}

TEST_F(CharacterInventoryTest, ThrowFliesOnTheProjectileLayerUntilItLands) {
    KindItem& brick = rig.NewThrowable("brick", 400);
    auto* throwable = brick.GetComponent<MainGame::Interaction::ThrowItem>();
    int thrown = 0, landed = 0;
    throwable->OnThrow.Subscribe([&] { ++thrown; });
    throwable->OnTouchCollider.Subscribe([&] { ++landed; });
    ASSERT_TRUE(rig.hands->TryReceive(brick));
    ASSERT_EQ(rig.hands->HeldItemData().Throwable(), throwable);
    rig.world.StepSeconds(0.5);

    rig.hands->ThrowItem(*throwable);
    EXPECT_EQ(rig.hands->HeldItem(), nullptr);
    EXPECT_FALSE(rig.hands->HeldItemData().HasItem());
    EXPECT_EQ(brick.gameObject().layer(), HandsLayer("Projectile"));
    EXPECT_EQ(brick.Body()->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousDynamic);
    EXPECT_TRUE(throwable->Pushed());
    EXPECT_EQ(thrown, 1);

    rig.world.Step();
    EXPECT_EQ(brick.gameObject().layer(), HandsLayer("Projectile")) << "still flying";
    // Stops at the first landing; the limit of 300 frames keeps a throw that never lands from
    // hanging the test, and the assertion below then fails.
    for (int frame = 0; frame < 300 && landed == 0; ++frame) rig.world.Step();
    ASSERT_EQ(landed, 1);
    EXPECT_GT(brick.transform().position().z, 3) << "it flew along the aim";
    // Landing undoes what the throw set: the layer, the collision mode and the pushed flag all
    // change back, so the item can be picked up again.
    EXPECT_EQ(brick.gameObject().layer(), HandsLayer("Interaction"));
    EXPECT_EQ(brick.Body()->collisionDetectionMode(), engine::CollisionDetectionMode::ContinuousSpeculative);
    EXPECT_FALSE(throwable->Pushed());

    rig.world.StepSeconds(2);
    EXPECT_EQ(landed, 1) << "bounces and rest after the landing do not land it again";
}

TEST_F(CharacterInventoryTest, HandOverGoesToAReceiverThatTakesTheItem) {
    KindItem& brick = rig.NewItem("brick");
    auto& shelf = rig.world.Scene().CreateGameObject("Shelf").transform();
    MainGame::Items::ItemsStorage spot(&shelf, StorageType::Basket, 0.2f, "InteractionView");
    MainGame::Items::ItemsStorage workbench(&shelf, StorageType::Workbench, 0.2f, "InteractionView");
    ASSERT_TRUE(rig.hands->TryReceive(brick));

    // The receiver is asked before the hands let go, so a refusal leaves the item held and raises
    // no drop.
    EXPECT_FALSE(rig.hands->TryHandOverTo(workbench)) << "the preset has no pose for a workbench";
    EXPECT_EQ(rig.hands->HeldItem(), &brick);
    EXPECT_EQ(events, std::vector<std::string>{"pickup brick"});

    EXPECT_TRUE(rig.hands->TryHandOverTo(spot));
    EXPECT_EQ(spot.HeldItem(), &brick);
    EXPECT_EQ(rig.hands->HeldItem(), nullptr);
    EXPECT_FALSE(rig.hands->HeldItemData().HasItem());
    // The item takes the layer that was given to the storage, not the one used for the hands.
    EXPECT_EQ(brick.gameObject().layer(), HandsLayer("InteractionView"));
    EXPECT_EQ(brick.transform().parent(), &shelf);
    EXPECT_EQ(events, (std::vector<std::string>{"pickup brick", "drop brick"}));

    // Hands and storage use the same exchange, so an item can travel in either direction.
    EXPECT_TRUE(spot.TryHandOverTo(*rig.hands)) << "and back";
    EXPECT_EQ(rig.hands->HeldItem(), &brick);
    EXPECT_EQ(spot.HeldItem(), nullptr);
}

TEST_F(CharacterInventoryTest, EmptyHandsDoNothingAndRaiseNothing) {
    MainGame::Items::ItemsDrop drop;
    // This brick exists in the world but was never picked up, so throwing it must not work just
    // because the component is valid.
    auto* throwable =
        rig.NewThrowable("brick", 400).gameObject().GetComponent<MainGame::Interaction::ThrowItem>();
    rig.hands->DropItem();
    rig.hands->ThrowItem(*throwable);
    EXPECT_FALSE(rig.hands->TryHandOverTo(drop));
    rig.hands->DestroyItem();
    rig.hands->HideItem();
    EXPECT_TRUE(events.empty());
}

TEST_F(CharacterInventoryTest, DestroyHideAndShow) {
    KindItem& brick = rig.NewItem("brick");
    ASSERT_TRUE(rig.hands->TryReceive(brick));
    // Hiding switches the object off without releasing it. The event list further down confirms
    // this: it holds one pickup and one drop, and the drop belongs to DestroyItem.
    rig.hands->HideItem();
    EXPECT_FALSE(brick.gameObject().activeSelf());
    rig.hands->ShowItem();
    EXPECT_TRUE(brick.gameObject().activeSelf());

    engine::Ref<Item> ref(brick);
    rig.hands->DestroyItem();
    EXPECT_EQ(events, (std::vector<std::string>{"pickup brick", "drop brick"}));
    EXPECT_EQ(rig.hands->HeldItem(), nullptr);
    // The hands are empty as soon as DestroyItem returns, but the object itself goes with the next
    // frame, so the Ref is read after a step.
    rig.world.Step();
    EXPECT_EQ(ref.Get(), nullptr);
}

}  // namespace
