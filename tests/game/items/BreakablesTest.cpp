// Breakable throwables and item givers: pooled fragment sets blown apart where the item landed, and a pile
// that hands out copies up to its limit and then recycles the oldest free one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/content/ResourcePath.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/ISpawner.h"
#include "game/items/Breakables.h"
#include "game/items/Item.h"
#include "game/items/ItemGiver.h"
#include "game/items/ItemGrounding.h"
#include "game/items/ItemsContent.h"
#include "support/World.h"

namespace {

using MainGame::Items::BreakingParts;
using MainGame::Items::BreakingPartsData;
using MainGame::Items::BreakItems;
using MainGame::Items::BreakThrowable;
using MainGame::Items::Item;
using MainGame::Items::ItemGiver;
using testing::ElementsAre;

// Gives each test a world, the loaded shard data and one pool of fragment sets that the bottles
// share.
class BreakablesTest : public ::testing::Test {
protected:
    BreakablesTest() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        MainGame::Items::RegisterItemsContent();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        engine::Physics::RegisterContent();
        // The load comes last because it relies on the content root and the registrations above.
        data = engine::Content::LoadAsset<BreakingPartsData>("breakables/Shards");
    }

    // A thrown bottle at `position` that breaks into the test shards when it lands.
    BreakThrowable& Bottle(const engine::Vector3& position) {
        auto& object = world.Scene().CreateGameObject("Bottle");
        object.transform().SetPosition(position);
        auto& item = object.AddComponent<Item>();
        auto& throwItem = object.AddComponent<MainGame::Interaction::ThrowItem>();
        auto& breakable = object.AddComponent<BreakThrowable>();
        // The parts are wired by hand: SetFields supplies what the object's data would hold, then
        // Construct passes in the shared pool.
        breakable.SetFields(&throwItem, &item, data);
        breakable.Construct(breakItems);
        return breakable;
    }
    static MainGame::Interaction::ThrowItem& Throwable(BreakThrowable& breakable) {
        return *breakable.gameObject().GetComponent<MainGame::Interaction::ThrowItem>();
    }

    // Declared first, so it is destroyed last: the pool goes away while the scene that holds its
    // fragment sets still exists.
    hush_test::World world;
    std::shared_ptr<const BreakingPartsData> data;
    std::shared_ptr<BreakItems> breakItems = std::make_shared<BreakItems>();
};

TEST_F(BreakablesTest, ALandedBottleIsSwitchedOffAndShardsAppearInItsPlace) {
    BreakThrowable& bottle = Bottle({1, 2, 3});
    world.log.Clear();
    // The landing event is raised directly, so the test needs no flight or collision. The handler
    // must do its work within this call, since no frame is stepped before the checks.
    Throwable(bottle).OnTouchCollider.Invoke();
    EXPECT_FALSE(bottle.gameObject().activeSelf());
    EXPECT_THAT(world.Log(), ElementsAre("_breakable queue Count = 0", "_breakables Count = 1"));
    const auto shards = world.Scene().FindObjectsOfType<BreakingParts>(true);
    ASSERT_EQ(shards.size(), 1u);
    EXPECT_EQ(shards[0]->transform().position(), (engine::Vector3{1, 2, 3}));
}

// With a pool of two, four requests give sets A, B, A, B. A fifth gives A again, which leaves B as
// the next to be reused.
TEST_F(BreakablesTest, PastThePoolSizeTheOldestSetIsResetAndReused) {
    std::vector<BreakingParts*> used;
    for (int i = 0; i < 4; ++i) {
        BreakingParts& parts = breakItems->GetBreakingParts(*data);
        parts.transform().SetPosition({float(i), 0, 0});
        // Each set is left displaced and moving, so a reused one shows at rest in its recorded
        // pose only if the pool really resets it.
        parts.Rigidbodies()[0]->transform().SetLocalPosition({5, 5, 5});
        parts.Rigidbodies()[0]->SetVelocity({0, 3, 0});
        used.push_back(&parts);
    }
    // Two sets (the pool size), reused in the order they were made.
    EXPECT_THAT(used, ElementsAre(used[0], used[1], used[0], used[1]));
    EXPECT_NE(used[0], used[1]);
    EXPECT_EQ(world.Scene().FindObjectsOfType<BreakingParts>(true).size(), 2u);
    // The logged count is the queue's length before the request is served: 0 and 1 while it fills,
    // then 2 once sets are being reused.
    EXPECT_THAT(world.Log(), ElementsAre("_breakable queue Count = 0", "_breakable queue Count = 1",
                                         "_breakable queue Count = 2", "_breakable queue Count = 2"));

    // A reused set is back at its recorded local poses, at rest.
    BreakingParts& again = breakItems->GetBreakingParts(*data);
    EXPECT_EQ(&again, used[0]);
    EXPECT_EQ(again.Rigidbodies()[0]->transform().localPosition(), (engine::Vector3{0.1f, 0, 0}));
    EXPECT_EQ(again.Rigidbodies()[0]->velocity(), (engine::Vector3{0, 0, 0}));
    EXPECT_FALSE(again.Rigidbodies()[0]->isKinematic());

    // A set destroyed meanwhile leaves the pool: a new one takes its place.
    engine::DestroyImmediate(used[1]->gameObject());
    BreakingParts& fresh = breakItems->GetBreakingParts(*data);
    EXPECT_NE(&fresh, used[0]);
}

TEST_F(BreakablesTest, FragmentsFlyUpAndToAlternatingSidesOfOneSeededDraw) {
    // The two draws are taken in advance, then the same seed is set again so that ShowBreak draws
    // the same r1 and r2. Any other draw in between, or a swapped order inside ShowBreak, would
    // break the comparison.
    engine::Random::InitState(77);
    const float r1 = engine::Random::Range(-1.f, 1.f);
    const float r2 = engine::Random::Range(-1.f, 1.f);
    engine::Random::InitState(77);

    BreakingParts& parts = breakItems->GetBreakingParts(*data);
    parts.ShowBreak(2);
    world.Step(2);  // one fixed step
    const float signs[] = {-1, 1, -1};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const engine::Vector3 v = parts.Rigidbodies()[k]->velocity();
        // Guards the divisions below. Dividing by v.y cancels the strength of the push and leaves
        // the direction: with r1 = 0.4 the three fragments give x ratios of -0.4, 0.4 and -0.4.
        ASSERT_GT(v.y, 0);
        // Same upward share for all; the side is ±(r1 right + r2 forward) relative to it.
        EXPECT_NEAR(v.x / v.y, signs[k] * r1, 1e-4);
        EXPECT_NEAR(v.z / v.y, signs[k] * r2, 1e-4);
        EXPECT_NEAR(v.y, parts.Rigidbodies()[0]->velocity().y, 1e-5);
    }
}

TEST_F(BreakablesTest, APoolBelowOneIsAContentError) {
    try {
        (void)engine::Content::LoadAsset<BreakingPartsData>("breakables/Broken/NoPool");
        // Reached only when the load did not throw; the message must name both the field and the
        // value found.
        FAIL() << "loaded";
    } catch (const engine::ContentException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("_poolSize"));
        EXPECT_THAT(error.what(), testing::HasSubstr("must be at least 1, found 0"));
    }
}

// Makes bare items at the asked pose, as the scene's spawner does.
class BareSpawner final : public MainGame::ISpawner<Item> {
public:
    explicit BareSpawner(engine::Scene& scene) : _scene(scene) {}
    Item* Spawn(const engine::ObjectTemplate* original, const engine::Vector3& position,
                const engine::Quaternion& rotation) override {
        if (!original) return nullptr;
        // The number is raised before it is used, so the names start at Stone 1.
        auto& object = _scene.CreateGameObject("Stone " + std::to_string(++made));
        object.transform().SetPositionAndRotation(position, rotation);
        return &object.AddComponent<Item>();
    }
    // Counts real spawns, which lets a test tell a new copy from a recycled one.
    int made = 0;

private:
    engine::Scene& _scene;
};

class ItemGiverTest : public ::testing::Test {
protected:
    ItemGiverTest() {
        pile.transform().SetPosition({0, 0, 5});
        // The spawn point hangs under the pile, so its local (0, 1, 0) plus the pile's (0, 0, 5)
        // gives (0, 1, 5) in the world.
        spawnPoint.transform().SetParent(&pile.transform(), false);
        spawnPoint.transform().SetLocalPosition({0, 1, 0});
        giver.SetFields(stone, &spawnPoint.transform(), 2);
        giver.Construct(spawner);
    }

    hush_test::World world;
    std::shared_ptr<const engine::ObjectTemplate> stone =
        std::make_shared<engine::ObjectTemplate>("Items/Stone", "Stone.json");
    std::shared_ptr<BareSpawner> spawner = std::make_shared<BareSpawner>(world.Scene());
    // The order matters here: pile must exist before giver adds its component to it.
    engine::GameObject& pile = world.Scene().CreateGameObject("Pile");
    engine::GameObject& spawnPoint = world.Scene().CreateGameObject("Spawn");
    ItemGiver& giver = pile.AddComponent<ItemGiver>();
};

TEST_F(ItemGiverTest, AtTheLimitTheOldestFreeCopyComesBackToTheSpawnPoint) {
    Item* first = giver.GetItem();
    Item* second = giver.GetItem();
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->transform().position(), (engine::Vector3{0, 1, 5}));
    // Moved away so that the return to the spawn point can be seen.
    first->transform().SetPosition({9, 0, 9});

    Item* third = giver.GetItem();
    EXPECT_EQ(third, first);
    // Still two spawns after three requests: the third was served from the queue, and that copy
    // then moved to its end.
    EXPECT_EQ(spawner->made, 2);
    EXPECT_EQ(first->transform().position(), (engine::Vector3{0, 1, 5}));
    EXPECT_TRUE(first->IsAvailable());
    // The queue is now second, first.
    EXPECT_EQ(giver.GetItem(), second);
}

TEST_F(ItemGiverTest, HeldCopiesAreSkippedDestroyedOnesReplacedAndNoneFreeGivesNothing) {
    Item* first = giver.GetItem();
    Item* second = giver.GetItem();
    // A retained copy is not available, so the giver passes over first although it is the oldest
    // and hands out second.
    first->ToRetentionState();  // in the player's hands
    EXPECT_EQ(giver.GetItem(), second);

    second->ToRetentionState();
    world.log.Clear();
    // Both copies are held and the limit of 2 is reached: the giver neither spawns past the limit
    // nor takes a held copy back, and warns once.
    EXPECT_EQ(giver.GetItem(), nullptr);
    EXPECT_EQ(world.log.Count(engine::LogType::Warning), 1u);
    EXPECT_EQ(giver.GivenCount(), 2);

    // The destroyed copy no longer counts towards the limit, so one new spawn fits: three made in
    // total, two of them alive.
    engine::DestroyImmediate(first->gameObject());
    Item* fresh = giver.GetItem();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(spawner->made, 3);
    EXPECT_EQ(giver.GivenCount(), 2);

    giver.ReturnAll();
    // ReturnAll switches the copy off but keeps the object; DestroyAll then brings the count to
    // zero.
    EXPECT_FALSE(fresh->gameObject().activeSelf());
    giver.DestroyAll();
    EXPECT_EQ(giver.GivenCount(), 0);
}

TEST_F(ItemGiverTest, ALimitBelowOneIsAContentErrorAndGivesNothing) {
    auto& object = world.Scene().CreateGameObject("Empty pile");
    // The object is inactive while the component is added and filled, so the check of the limit
    // waits for the activation below and sees the 0 set here.
    object.SetActive(false);
    auto& empty = object.AddComponent<ItemGiver>();
    empty.SetFields(stone, nullptr, 0);
    empty.Construct(spawner);
    world.log.Clear();
    // The error shows up as a logged exception and does not escape SetActive, so GetItem can still
    // be called and has to give nothing.
    object.SetActive(true);
    EXPECT_THAT(world.log.Messages(engine::LogType::Exception),
                ElementsAre(testing::HasSubstr(
                    "ItemGiver \"Empty pile\": _existingItemsCount must be at least 1, found 0")));
    EXPECT_EQ(empty.GetItem(), nullptr);
    EXPECT_EQ(spawner->made, 0);
}

}  // namespace
