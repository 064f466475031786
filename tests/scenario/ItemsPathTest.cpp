// Items in the whole game, in-process on the demo location and its input script: the brick is picked up
// (on "Overlay", unavailable, kinematic, under the hands), dropped onto the table ahead, picked up again and
// thrown (on "Projectile" until it lands, then "Interaction", one landing); the bolt cutter is laid on the
// shelf and taken back, then cuts the chains (used up, the cutter destroyed); the brick is fetched from
// where it landed and laid on the shelf; the sticky traps go to the backpack (picked up, then let go, and
// destroyed). Beside the script: items the scene's spawner makes, a
// second pick-up that drops the first, and a pick-up line said once across a save and a load.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DemoLocation.h"
#include "Run.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputScript.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/core/ISpawner.h"
#include "game/game_state/data/PhraseData.h"
#include "game/interaction/DisposeInteraction.h"
#include "game/items/Backpack.h"
#include "game/items/CharacterInventory.h"
#include "game/items/Item.h"
#include "game/items/ItemGrounding.h"
#include "game/items/StoragePoint.h"
#include "game/player/IPickupPhrases.h"
#include "game/player/Player.h"
#include "game/ui/PhrasePlayer.h"
#include "support/TempFolder.h"

namespace {

using MainGame::Items::Item;
using ::testing::ElementsAre;

int Layer(const char* name) {
    return engine::LayerMask::NameToLayer(name);
}

class ItemsPath : public hush_test::DemoLocation {
protected:
    // A new game (or the saved one) on the demo location, with its items, holders and the line player.
    void Start(bool continueSaved = false) {
        StartRun(continueSaved, false);
        engine::Container& level = *run->SceneContainer();
        hands = level.Resolve<MainGame::Items::CharacterInventory>();
        player = level.Resolve<MainGame::Character::Player>();
        backpack = level.Resolve<MainGame::Items::Backpack>();
        spawner = level.Resolve<MainGame::ISpawner<Item>>();
        lines = level.Resolve<MainGame::UI::PhrasePlayer>();
        phrases = level.Resolve<MainGame::Character::IPickupPhrases>();
        auto& scene = scenes.ActiveScene();
        // Spawned from the placement (or the saved trackers: a held item comes back in the hands).
        brick = ItemNamed("Brick(Clone)");
        cutter = ItemNamed("BoltCutter(Clone)");
        traps = ItemNamed("StickyTraps(Clone)");
        shelf = scene.Find("Shelf")->GetComponent<MainGame::Items::StoragePoint>();
        chains = scene.Find("Chains")->GetComponent<MainGame::Interaction::DisposeInteraction>();
        itemsParent = &scene.Find("Items")->transform();
        hands->OnPickup.Subscribe([this](Item& item) { trace.push_back("pickup " + item.name()); });
        hands->OnDrop.Subscribe([this](Item& item) { trace.push_back("drop " + item.name()); });
        lines->OnPhrasePlay.Subscribe(
            [this](const MainGame::Data::Phrases::PhraseData& line) { said.push_back(line.Clip()); });
    }
    Item* ItemNamed(const std::string& name) const {
        for (Item* item : scenes.ActiveScene().FindObjectsOfType<Item>(true))
            if (item->name() == name) return item;
        return nullptr;
    }
    void PlayDemoScript() {
        input.Play(*engine::Content::LoadAsset<engine::InputScript>("Scripts/Demo"));
        frame = 0;
    }
    // Steps until the script's update `to`.
    void StepTo(int to) {
        app.StepFrames(to - frame);
        frame = to;
    }

    std::shared_ptr<MainGame::Items::CharacterInventory> hands;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::Items::Backpack> backpack;
    std::shared_ptr<MainGame::ISpawner<Item>> spawner;
    std::shared_ptr<MainGame::UI::PhrasePlayer> lines;
    std::shared_ptr<MainGame::Character::IPickupPhrases> phrases;
    engine::Ref<Item> brick, cutter, traps;
    MainGame::Items::StoragePoint* shelf = nullptr;
    MainGame::Interaction::DisposeInteraction* chains = nullptr;
    engine::Transform* itemsParent = nullptr;
    std::vector<std::string> trace;
    std::vector<std::string> said;
    int frame = 0;
};

TEST_F(ItemsPath, TheDemoScriptCarriesDropsThrowsStoresAndUsesItems) {
    // The script's own seed, as the executable applies it: the antagonist's patrol, which the brick's
    // knocks can draw to the player, follows it.
    engine::Random::InitState(15);
    ASSERT_NO_FATAL_FAILURE(Start());
    auto* thrown = brick->GetComponent<MainGame::Interaction::ThrowItem>();
    ASSERT_NE(thrown, nullptr);
    int landings = 0;
    const auto landed = thrown->OnTouchCollider.Connect([&] { ++landings; });
    PlayDemoScript();

    // Picked up: in the hands, out of reach of the interactor's ray and of physics; its line said once.
    StepTo(1020);
    ASSERT_EQ(hands->HeldItem(), brick.Get());
    EXPECT_EQ(brick->gameObject().layer(), Layer("Overlay"));
    EXPECT_FALSE(brick->IsAvailable());
    EXPECT_TRUE(brick->Body()->isKinematic());
    EXPECT_EQ(brick->transform().parent(), hands->ItemPoint());
    EXPECT_THAT(said, ElementsAre("Audio/Clips/PickBrick"));

    // Dropped along the aim: free again, under the items parent, on the table ahead of the player.
    StepTo(1060);
    EXPECT_EQ(hands->HeldItem(), nullptr);
    EXPECT_EQ(brick->gameObject().layer(), Layer("Interaction"));
    EXPECT_TRUE(brick->IsAvailable());
    EXPECT_FALSE(brick->Body()->isKinematic());
    EXPECT_EQ(brick->transform().parent(), itemsParent);
    EXPECT_GT(brick->transform().position().z, player->Position().z + 0.3f);
    EXPECT_GT(brick->transform().position().y, 0.6f) << "on the table, not the floor";

    // Picked up again (no second line), then thrown: a projectile until it lands once.
    StepTo(1105);
    ASSERT_EQ(hands->HeldItem(), brick.Get());
    EXPECT_EQ(said.size(), 1u);
    StepTo(1112);
    EXPECT_EQ(hands->HeldItem(), nullptr);
    EXPECT_EQ(brick->gameObject().layer(), Layer("Projectile"));
    EXPECT_TRUE(thrown->Pushed());
    StepTo(1170);
    EXPECT_EQ(brick->gameObject().layer(), Layer("Interaction"));
    EXPECT_FALSE(thrown->Pushed());
    EXPECT_EQ(landings, 1);

    // The bolt cutter onto the shelf and back into the hands.
    StepTo(1305);
    ASSERT_EQ(hands->HeldItem(), cutter.Get());
    StepTo(1330);
    EXPECT_EQ(hands->HeldItem(), nullptr);
    EXPECT_EQ(shelf->HeldItem(), cutter.Get());
    EXPECT_EQ(cutter->gameObject().layer(), Layer("InteractionView"));
    EXPECT_FALSE(cutter->IsAvailable());
    StepTo(1370);
    EXPECT_EQ(shelf->HeldItem(), nullptr);
    ASSERT_EQ(hands->HeldItem(), cutter.Get());

    // The cutter on the chains: the chains used up, the cutter gone from the hands and the scene.
    StepTo(1450);
    EXPECT_TRUE(chains->IsDisposed());
    EXPECT_EQ(hands->HeldItem(), nullptr);
    EXPECT_EQ(cutter, nullptr);

    // The brick fetched from where it landed and laid on the shelf.
    StepTo(2330);
    EXPECT_EQ(shelf->HeldItem(), brick.Get());
    EXPECT_EQ(hands->HeldItem(), nullptr);

    // The traps: counted in the backpack, let go at once and destroyed; the hands stay empty.
    StepTo(2457);
    EXPECT_EQ(traps, nullptr);
    EXPECT_EQ(backpack->GetItemsCount()[MainGame::Items::BackpackItemType::StickyTrap], 2);
    EXPECT_EQ(hands->HeldItem(), nullptr);
    EXPECT_THAT(trace,
                ElementsAre("pickup Brick(Clone)", "drop Brick(Clone)", "pickup Brick(Clone)",
                            "drop Brick(Clone)", "pickup BoltCutter(Clone)", "drop BoltCutter(Clone)",
                            "pickup BoltCutter(Clone)", "drop BoltCutter(Clone)", "pickup Brick(Clone)",
                            "drop Brick(Clone)", "pickup StickyTraps(Clone)", "drop StickyTraps(Clone)"));
    EXPECT_THAT(log.Messages(), ::testing::Contains("Shelf demo-shelf holds BoltCutter"));
    EXPECT_THAT(log.Messages(), ::testing::Contains("Shelf demo-shelf holds Brick"));
    EXPECT_THAT(log.Messages(), ::testing::Not(::testing::Contains(::testing::HasSubstr("Exception"))));
}

TEST_F(ItemsPath, SpawnedItemsLieUnderTheItemsParentAndASecondPickUpDropsTheFirst) {
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<Item*> spawned, despawned;
    // Released with the test's locals: the scene's own items go when the fixture unloads it.
    const auto onSpawn = spawner->OnSpawn.Connect([&](Item& item) { spawned.push_back(&item); });
    const auto onDespawn = spawner->OnDespawn.Connect([&](Item& item) { despawned.push_back(&item); });
    const auto original = engine::Content::LoadTemplate("Items/Brick");
    const engine::Vector3 ahead = player->Position() + engine::Vector3(0, 1, 1);
    engine::Ref<Item> first = spawner->Spawn(original.get(), ahead, engine::Quaternion(1, 0, 0, 0));
    engine::Ref<Item> second =
        spawner->Spawn(original.get(), ahead + engine::Vector3(0.5f, 0, 0), engine::Quaternion(1, 0, 0, 0));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(spawned.size(), 2u);
    EXPECT_EQ(first->transform().parent(), itemsParent);
    EXPECT_EQ(first->ResourcesPath(), "Items/Brick");
    EXPECT_EQ(spawner->Spawn(nullptr, ahead, engine::Quaternion(1, 0, 0, 0)), nullptr);
    EXPECT_EQ(spawned.size(), 2u) << "a missing template spawns nothing";

    ASSERT_TRUE(player->TryReceive(*first));
    app.StepFrames(30);
    ASSERT_TRUE(player->TryReceive(*second));
    EXPECT_EQ(hands->HeldItem(), second.Get());
    EXPECT_TRUE(first->IsAvailable()) << "the first is back in the world";
    EXPECT_EQ(first->gameObject().layer(), Layer("Interaction"));
    EXPECT_EQ(first->transform().parent(), itemsParent);
    app.StepFrames(30);

    // Consumed from the hands: reported gone once, however long the scene runs on.
    player->DestroyItem();
    app.StepFrames(2);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(despawned.size(), 1u);
    engine::Destroy(first->gameObject());
    app.StepFrames(10);
    EXPECT_EQ(despawned.size(), 2u);
}

TEST_F(ItemsPath, APickUpLineIsSaidOnceAcrossASaveAndALoad) {
    ASSERT_NO_FATAL_FAILURE(Start());
    PlayDemoScript();
    StepTo(1020);
    ASSERT_EQ(hands->HeldItem(), brick.Get());
    ASSERT_THAT(said, ElementsAre("Audio/Clips/PickBrick"));
    run->Checkpoint();
    hands.reset();
    player.reset();
    backpack.reset();
    spawner.reset();
    lines.reset();
    phrases.reset();
    run.reset();

    ASSERT_NO_FATAL_FAILURE(Start(true));
    said.clear();
    phrases->PlayPhrase("brick");
    app.StepFrames(5);
    EXPECT_TRUE(said.empty()) << "the brick's line was said before the save";
    phrases->PlayPhrase("bolt-cutter");
    EXPECT_THAT(said, ElementsAre("Audio/Clips/PickBoltCutter"));
}

// What the run of the executable tells of the items, in this order among its other lines, and what its
// checkpoint keeps of them.
TEST_F(ItemsPath, TheDemoRunNarratesItsItemsAndSavesThem) {
    hush_test::TempDataFolder data;
    const auto result = hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::vector<std::string> expected = {"Picked up: Brick",
                                               "Dropped: Brick",
                                               "Picked up: Brick",
                                               "Thrown: Brick",
                                               "Landed: Brick",
                                               "Picked up: BoltCutter",
                                               "Shelf demo-shelf holds BoltCutter",
                                               "Picked up: BoltCutter",
                                               "Used up: Chains",
                                               "Picked up: Brick",
                                               "Shelf demo-shelf holds Brick",
                                               "Picked up: StickyTraps",
                                               "Picked up: SleepingSpray",
                                               "Picked up: PetardBox",
                                               "Checkpoint"};
    ASSERT_TRUE(hush_test::LinesInOrder(result.output, expected));
    EXPECT_EQ(result.output.find("Dropped: Brick"), result.output.rfind("Dropped: Brick"))
        << "a throw is not a drop";
    EXPECT_THAT(result.output, ::testing::Not(::testing::HasSubstr("Dropped: StickyTraps")));
    const std::string state = hush_test::ReadAll(data.Path() / "state.nq3");
    EXPECT_THAT(state, ::testing::HasSubstr(R"({\"ItemId\":\"brick\",\"Sayed\":true})"));
    // Two charges of each gadget picked up, one of each used.
    EXPECT_THAT(state, ::testing::HasSubstr(
                           R"({\"Type\":0,\"Count\":1},{\"Type\":1,\"Count\":1},{\"Type\":2,\"Count\":1})"));
    EXPECT_THAT(state, ::testing::HasSubstr(R"({\"Id\":\"demo-chains\",\"State\":\"Disposed\"})"));
}

}  // namespace
