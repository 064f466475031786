/*
 * Checks how stored poses are looked up by storage type, and how an item passes between lying free
 * and being held. A preset decides which storages an item may go to and supplies the local pose it
 * moves to. Held items are frozen, parented to a holder and moved by timed tasks; returning to the
 * default state undoes this and stops a running move. Time advances only when a test steps the
 * world, so each check sits on a chosen side of a duration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/items/Item.h"
#include "game/items/ItemKinds.h"
#include "game/items/PositionPreset.h"
#include "support/World.h"

namespace {

using MainGame::Data::Presets::ItemPreset;
using MainGame::Data::Presets::PositionPreset;
using MainGame::Items::Item;
using MainGame::Items::StorageType;
using Utils::Transformation::TransformPoint;

TransformPoint LocalPose(const engine::Vector3& position, const engine::Quaternion& rotation = {1, 0, 0, 0},
                         const engine::Vector3& scale = {1, 1, 1}) {
    // The last argument marks the pose as local. Quaternions here are written w first, so {1, 0,
    // 0, 0} is no rotation.
    return {position, rotation, scale, true};
}

TEST(PositionPreset, AllowsOnlyItsValidTypesAndFindsOnlyExactEntries) {
    PositionPreset preset;
    preset.SetValidTypes(StorageType::Hands | StorageType::Basket);
    preset.SerializePreset({StorageType::Hands, LocalPose({0, 0, 0.1f})});

    struct Case {
        int type;
        bool canStore;
        bool found;
    };
    // The allowed set is Hands | Basket, 1 | 2 = 3. A type passes when it has no bit outside that
    // set: 3 passes, while 5 fails because of its 4, though its 1 is allowed. Lookup is stricter
    // and needs an entry stored under the very same value.
    const Case cases[] = {
        {0, true, false},   // no flag at all passes the check, but has no pose
        {1, true, true},    // Hands
        {2, true, false},   // Basket: allowed, no pose stored
        {3, true, false},   // Hands | Basket: allowed, found only under exactly that combination
        {4, false, false},  // Workbench
        {5, false, false},  // Hands | Workbench
        {8, false, false},  // CraftResult
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const auto type = static_cast<StorageType>(c.type);
        EXPECT_EQ(preset.CanStoreTo(type), c.canStore);
        // Filled with nines so that a failed lookup can be seen to overwrite it.
        TransformPoint point = LocalPose({9, 9, 9});
        EXPECT_EQ(preset.TryGetPresetBy(type, point), c.found);
        if (c.found) {
            EXPECT_EQ(point, LocalPose({0, 0, 0.1f}));
        } else {
            // After a miss the point is all zeros, including rotation and scale, and is not a
            // neutral pose. Callers must check the result before using it.
            EXPECT_EQ(point, TransformPoint({0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0}, false));
        }
    }
}

TEST(PositionPreset, RefusesToStoreATypeItDoesNotAllow) {
    hush_test::World world;
    PositionPreset preset;
    EXPECT_FLOAT_EQ(preset.DefaultAnimationSpeed(), 0.3f);
    EXPECT_TRUE(preset.Presets().empty());

    preset.SetValidTypes(StorageType::Hands);
    preset.SerializePreset({StorageType::Basket, LocalPose({1, 0, 0})});
    // A refused pose leaves the list as it was and logs one error.
    EXPECT_TRUE(preset.Presets().empty());
    EXPECT_EQ(world.log.Messages(engine::LogType::Error),
              std::vector<std::string>{
                  "Storage type is invalid for this preset. You can change this at preset asset"});

    // A pose written again replaces the first.
    preset.SerializePreset({StorageType::Hands, LocalPose({1, 0, 0})});
    preset.SerializePreset({StorageType::Hands, LocalPose({2, 0, 0})});
    ASSERT_EQ(preset.Presets().size(), 1u);
    EXPECT_EQ(preset.Presets()[0].TransformPoint.Position, engine::Vector3(2, 0, 0));
}

TEST(PositionPreset, ReadsTheEditorForm) {
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    // The kinds are registered and the root is set before the preset is loaded by its relative
    // path.
    MainGame::Items::RegisterItemKinds();
    const auto preset = engine::Content::LoadAsset<PositionPreset>("Items/BoxPreset");
    EXPECT_FLOAT_EQ(preset->DefaultAnimationSpeed(), 0.5f);
    EXPECT_TRUE(preset->CanStoreTo(StorageType::Hands | StorageType::Basket));
    EXPECT_FALSE(preset->CanStoreTo(StorageType::Workbench));

    TransformPoint hands;
    ASSERT_TRUE(preset->TryGetPresetBy(StorageType::Hands, hands));
    EXPECT_TRUE(hands.IsLocal);  // a preset's pose is local unless the file says otherwise
    EXPECT_EQ(hands.Position, engine::Vector3(0, 0, 0.1f));
    // Compares by the angle between the rotations, which is near 0 when they match, because q and
    // -q describe the same turn.
    EXPECT_NEAR(engine::Rotation::Angle(hands.Rotation, engine::Rotation::AngleAxis(90, engine::Vectors::up)),
                0, 0.01f);
    EXPECT_EQ(hands.Scale, engine::Vector3(1, 1, 1));
    TransformPoint basket;
    ASSERT_TRUE(preset->TryGetPresetBy(StorageType::Basket, basket));
    EXPECT_EQ(basket.Scale, engine::Vector3(0.5f, 0.5f, 0.5f));
}

// A free item with a body, its own object as layer object and a preset that allows the hands, under an
// items parent; and a holder's item point elsewhere.
class ItemTest : public ::testing::Test {
protected:
    ItemTest() {
        // Physics settings are global: defaults are applied before each test and again after it,
        // so no test inherits another's settings.
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        itemsParent = &world.Scene().CreateGameObject("Items").transform();
        holder = &world.Scene().CreateGameObject("Holder").transform();
        holder->SetPosition({5, 1, 0});
        preset->SetValidTypes(StorageType::Hands);
        preset->SetDefaultAnimationSpeed(0.4f);
        preset->SerializePreset({StorageType::Hands, LocalPose({0, 0, 0.5f})});
    }
    ~ItemTest() override { engine::Physics::ApplySettings(engine::PhysicsSettings{}); }

    template <class T = Item>
    T& NewItem(const engine::Vector3& position = {0, 2, 0}) {
        auto& object = world.Scene().CreateGameObject("Box");
        object.transform().SetPosition(position);
        object.AddComponent<engine::BoxCollider>().SetSize({0.2f, 0.2f, 0.2f});
        auto& body = object.AddComponent<engine::Rigidbody>();
        // Without gravity a free item gains speed only from what the test does to it.
        body.SetUseGravity(false);
        auto& item = object.AddComponent<T>();
        item.SetBody(&body);
        item.SetPositionPreset(preset);
        item.SetLayerObjects({&object});
        item.SetDefaultParent(itemsParent);
        return item;
    }

    // The item taken by the holder the way holders take it.
    static void Hold(Item& item, engine::Transform& holder) {
        // The body is frozen before the item changes parent, so physics does not move it on the
        // way. SetParent keeps the world pose: the item stays where it was until a move or the
        // test places it.
        item.ToRetentionState();
        item.SetParent(&holder);
        item.SetLayer(engine::LayerMask::NameToLayer("Overlay"));
    }

    hush_test::World world;
    std::shared_ptr<PositionPreset> preset = std::make_shared<PositionPreset>();
    engine::Transform* itemsParent = nullptr;
    engine::Transform* holder = nullptr;
};

TEST_F(ItemTest, RetentionStateHoldsTheItemStillAndDefaultStateFreesItAgain) {
    Item& item = NewItem();
    engine::Rigidbody& body = *item.Body();
    // A falling body, so that the zero velocity below shows that retention really stops it.
    body.SetVelocity({0, -3, 0});

    Hold(item, *holder);
    item.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    EXPECT_FALSE(item.IsAvailable());
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FALSE(body.detectCollisions());
    EXPECT_EQ(body.velocity(), engine::Vectors::zero);

    const engine::Vector3 heldAt = item.transform().position();
    item.ToDefaultState();
    EXPECT_EQ(item.transform().parent(), itemsParent);
    EXPECT_EQ(item.transform().position(), heldAt);  // back under its parent where it was
    EXPECT_EQ(item.gameObject().layer(), engine::LayerMask::NameToLayer("Interaction"));
    EXPECT_TRUE(item.IsAvailable());
    EXPECT_FALSE(body.isKinematic());
    EXPECT_TRUE(body.detectCollisions());

    // The scale comes back over the preset's animation speed, not at once.
    world.StepSeconds(0.2);
    EXPECT_GT(item.transform().localScale().x, 0.5f);
    EXPECT_LT(item.transform().localScale().x, 1.0f);
    world.StepSeconds(0.25);
    EXPECT_EQ(item.transform().localScale(), engine::Vectors::one);
}

TEST_F(ItemTest, PushFreesTheItemAndAddsTheForceForOneFixedStep) {
    Item& item = NewItem();
    Hold(item, *holder);
    // Called on a held, kinematic item: the push has to free the body first, or the force would
    // have no effect.
    item.Push({50, 0, 0});
    world.Step(2);  // one fixed step
    const float step = engine::Time::fixedDeltaTime();
    // Velocity is force / mass * step; with a step of 0.02 s that would be 50 * 0.02 = 1. The
    // second check finds the same speed 0.2 seconds later, so the force was not applied again.
    EXPECT_NEAR(item.Body()->velocity().x, 50 * step, 1e-3f);  // mass 1
    world.StepSeconds(0.2);
    EXPECT_NEAR(item.Body()->velocity().x, 50 * step, 1e-3f);
    EXPECT_TRUE(item.IsAvailable());
}

TEST_F(ItemTest, ReparentingKeepsTheWorldPose) {
    Item& item = NewItem({1, 2, 3});
    item.transform().SetRotation(engine::Rotation::Euler(0, 40, 0));
    holder->SetRotation(engine::Rotation::Euler(0, 90, 0));
    // The local pose has to change for the world pose to stay: a yaw of 40 under a holder turned
    // by 90 becomes a local yaw of -50.
    item.SetParent(holder);
    EXPECT_NEAR(engine::Vector::Distance(item.transform().position(), {1, 2, 3}), 0, 1e-4f);
    EXPECT_NEAR(engine::Rotation::Angle(item.transform().rotation(), engine::Rotation::Euler(0, 40, 0)), 0,
                0.01f);
}

TEST_F(ItemTest, PickUpMoveReachesThePointOverItsDuration) {
    Item& item = NewItem();
    Hold(item, *holder);
    TransformPoint point;
    ASSERT_TRUE(item.PositionPreset().TryGetPresetBy(StorageType::Hands, point));
    bool ended = false;
    // The lambda captures nothing because its temporary object dies at the end of this statement
    // while the coroutine is still suspended. Parameters are kept in the coroutine's frame; the
    // item and the flag are references and must outlive the move.
    [](Item& it, TransformPoint p, bool& done) -> engine::Task<> {
        co_await it.PickUpMove(0.3f, p);
        done = true;
    }(item, point, ended)
                                                      .Forget();

    // Half of the 0.3 seconds: still moving. The next 0.2 bring the total to 0.35, past the end.
    world.StepSeconds(0.15);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(item.IsMoving());
    world.StepSeconds(0.2);
    EXPECT_TRUE(ended);
    EXPECT_NEAR(engine::Vector::Distance(item.transform().localPosition(), {0, 0, 0.5f}), 0, 1e-4f);
    // The same point in world space: the holder at (5, 1, 0) plus the local (0, 0, 0.5).
    EXPECT_NEAR(engine::Vector::Distance(item.transform().position(), {5, 1, 0.5f}), 0, 1e-4f);
}

TEST_F(ItemTest, PickUpTurnsAnUpsideDownItemOverInsteadOfSpinningIt) {
    const engine::Quaternion identity = engine::Rotation::identity;
    const engine::Quaternion yawed = engine::Rotation::AngleAxis(30, engine::Vectors::up);
    const engine::Quaternion flip = engine::Rotation::AngleAxis(180, engine::Vectors::right);
    struct Case {
        const char* name;
        bool invert;
        engine::Quaternion lying;  // the item's local rotation under the holder at the start
        engine::Quaternion preset;
        engine::Quaternion expected;
    };
    // The target is the preset or the preset turned over, whichever is nearer by |dot|. Lying at
    // 170 degrees, the item has about 0.09 with the preset and 0.996 with the flip, so it ends
    // flipped. At 200 with the yawed preset it is 0.17 against 0.95. The absolute value matters,
    // as a quaternion and its negative are the same rotation.
    const Case cases[] = {
        {"upside down", true, engine::Rotation::AngleAxis(170, engine::Vectors::right), identity, flip},
        {"upside down, turned preset", true, engine::Rotation::AngleAxis(200, engine::Vectors::right), yawed,
         yawed * flip},
        {"upright", true, engine::Rotation::AngleAxis(20, engine::Vectors::right), yawed, yawed},
        // Exactly as far from the preset as from its flip (|dot| 0.5 with both): the preset wins.
        {"half-way", true, engine::Quaternion(0.5f, 0.5f, 0.5f, 0.5f), identity, identity},
        {"not allowed to turn over", false, engine::Rotation::AngleAxis(170, engine::Vectors::right),
         identity, identity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Item& item = NewItem();
        item.SetInvertOnCollection(c.invert);
        Hold(item, *holder);
        item.transform().SetLocalRotation(c.lying);
        // Takes 0.1 seconds, so the 0.2 stepped below are enough to read the final rotation.
        item.PickUpMove(0.1f, LocalPose({0, 0, 0.5f}, c.preset)).Forget();
        world.StepSeconds(0.2);
        EXPECT_NEAR(engine::Rotation::Angle(item.transform().localRotation(), c.expected), 0, 0.1f);
    }
}

TEST_F(ItemTest, ANewMoveStopsTheRunningOne) {
    Item& item = NewItem();
    Hold(item, *holder);
    int firstDone = 0;
    int secondDone = 0;
    item.Move(1.0f, LocalPose({0, 3, 0}), [&] { ++firstDone; }).Forget();
    world.StepSeconds(0.2);
    item.Move(0.2f, LocalPose({0, 0, 1}), [&] { ++secondDone; }).Forget();
    // Long enough for the first move's full second to pass, so its callback would have run by now
    // had it only been paused or overlaid.
    world.StepSeconds(1.2);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
    EXPECT_NEAR(engine::Vector::Distance(item.transform().localPosition(), {0, 0, 1}), 0, 1e-4f);

    // A return to the world stops the running move: it never completes.
    item.Move(1.0f, LocalPose({0, 0, 0}), [&] { ++firstDone; }).Forget();
    world.StepSeconds(0.3);
    item.ToDefaultState();
    world.StepSeconds(1.0);
    EXPECT_EQ(firstDone, 0);
    EXPECT_FALSE(item.IsMoving());
}

TEST_F(ItemTest, DeactivateSwitchesTheObjectOffAndDestructionIsReportedOnce) {
    Item& item = NewItem();
    item.Deactivate();
    EXPECT_FALSE(item.gameObject().activeSelf());

    std::vector<Item*> destroyed;
    item.OnDestruction.Subscribe([&](Item& it) { destroyed.push_back(&it); });
    engine::Destroy(item.gameObject());
    // Destruction is reported while the world steps, and exactly one entry must arrive. Only
    // addresses are compared afterwards, as the item is gone by then.
    world.Step(2);
    EXPECT_EQ(destroyed, std::vector<Item*>{&item});
}

TEST_F(ItemTest, OreBagBlocksTheWayOnlyWhileItLiesFree) {
    auto& bag = NewItem<MainGame::Items::OreBag>();
    auto& obstacle = bag.gameObject().AddComponent<engine::NavMeshObstacle>();
    bag.SetObstacle(&obstacle);

    Hold(bag, *holder);
    EXPECT_FALSE(obstacle.enabled());
    bag.ToDefaultState();
    EXPECT_TRUE(obstacle.enabled());
    // Deactivating must switch the obstacle off as well, even though the bag was lying free just
    // before.
    bag.Deactivate();
    EXPECT_FALSE(obstacle.enabled());
}

TEST_F(ItemTest, BasketballInterpolatesOnlyWhileFree) {
    auto& ball = NewItem<MainGame::Items::Basketball>();
    // Enters the free state explicitly, since interpolation is set by the change of state and a
    // newly built item has not gone through one.
    ball.ToDefaultState();
    EXPECT_EQ(ball.Body()->interpolation(), engine::RigidbodyInterpolation::Interpolate);
    Hold(ball, *holder);
    EXPECT_EQ(ball.Body()->interpolation(), engine::RigidbodyInterpolation::None);
}

}  // namespace
