// The scene items in whole runs, in-process on two copies of the demo location ("A" and "B") that share a
// basket section id: a seeded new game places the items by their groups, items left in A are where they
// were on the way back, an item left in the shared section turns up in B's, a checkpoint and a second run
// give the same trackers and places, items spawned in play get trackers and destroyed ones lose them and
// come back from a respawn data set, an unload removes no tracker, a tracker with an unknown template is
// skipped with a warning, and B's path filter keeps one of its items unspawned without touching its tracker.
// Then the executable's demo: its checkpoint keeps the brick on the shelf for the next run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Run.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/core/ISpawner.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/items/CharacterInventory.h"
#include "game/items/Item.h"
#include "game/items/SceneItems.h"
#include "game/items/StoragePoint.h"
#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"
#include "support/TempFolder.h"

namespace {

using MainGame::Data::Items::ItemSceneTransform;
using MainGame::Items::Item;
using MainGame::Serialization::ItemsTracking;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;

using Record = ItemsTracking::SerializeItem;

// Builds the JSON of one spawn point, with the identity rotation written as x, y, z, w.
// std::to_string prints six decimals, so 0.775f becomes "0.775000", and what is read back can
// differ from the constant by a rounding far below the tolerance of Near.
std::string Point(float x, float y, float z) {
    return "{\"Position\": {\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) +
           ", \"z\": " + std::to_string(z) + "}, \"Rotation\": {\"x\": 0, \"y\": 0, \"z\": 0, \"w\": 1}}";
}

// Builds one group with a single data entry, so the id and the spawn flag appear twice, on the
// group and inside its entry. The points are JSON texts already and go in unquoted, while the item
// path is quoted here. The randomizer key is left out altogether unless asked for.
std::string Group(const std::string& id, const std::string& scene, const std::string& item,
                  const std::vector<std::string>& points, bool randomizer = false) {
    std::string joined;
    for (const auto& point : points) joined += (joined.empty() ? "" : ", ") + point;
    return "{\"Id\": \"" + id + "\", \"CanSpawn\": true, \"_data\": [{\"scene\": \"" + scene + "\", " +
           (randomizer ? "\"_randomizer\": \"Project/Randomizer\", " : "") + "\"_items\": [\"" + item +
           "\"], \"_points\": [" + joined + "], \"_id\": \"" + id + "\", \"_canSpawn\": true}]}";
}

const engine::Vector3 kBrickPoint{-4.1f, 0.775f, 2.2f};
const engine::Vector3 kRespawnPoint{0.5f, 0.3f, 1.5f};
const std::vector<engine::Vector3> kCardboardPoints{
    {5.5f, 0.15f, 0.5f}, {6.0f, 0.15f, -0.5f}, {5.0f, 0.15f, -1.5f}};

// Compares axis by axis and includes the limit, so this is a box and not a distance: with 0.05, an
// offset of 0.04 on all three axes passes although the points are about 0.07 apart. The default
// suits values read from a tracker; live items are compared with a wider one.
bool Near(const engine::Vector3& a, const engine::Vector3& b, float tolerance = 1e-3f) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance;
}

class SceneItemsPath : public ::testing::Test {
protected:
    // MakeContent assigns root, so SetRoot has to come after it. The physics settings and the
    // content root are set through static calls and are not members of the fixture, so each test
    // sets them again, whatever an earlier one used.
    SceneItemsPath() {
        CompositeRoot::RegisterGameContent();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        MakeContent();
        engine::Content::SetRoot(root);
        input.Configure("Input/Default");
    }
    // The run was built on app, scenes and input and works on this fixture's content, so it ends
    // first. Then the root goes back to the shared test content, so that later tests do not read
    // from this copy.
    ~SceneItemsPath() override {
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // The game's content with two locations made from the demo, each with a basket section "shared-basket";
    // B spawns only the tools of its items.
    void MakeContent() {
        root = folder.Path() / "content";
        hush_test::CopyGameContent(root);
        auto demo = engine::json::Parse(hush_test::ReadAll(root / "scenes/demo.json"));
        // Both locations start from the untouched demo, since the copy is made anew in each pass;
        // the filter written for B therefore never reaches A.
        for (const std::string scene : {"A", "B"}) {
            auto copy = demo;
            // The section's id is the same text in both scenes, so a tracker that stores
            // "shared-basket" finds a section to go to in either location.
            copy.push_back(engine::json::Parse(
                R"({"name": "Basket", "layer": "Interaction", "transform": {"position": [2, 0.8, 2]},
                    "components": [{"type": "BoxCollider", "size": [0.6, 0.4, 0.6]},
                                   {"type": "BasketSection", "_data": "Entities/Shelf", "_storageType": "Basket",
                                    "_itemsPoint": "Basket/Point", "_id": "shared-basket"}],
                    "children": [{"name": "Point", "transform": {"position": [0, 0.1, 0]}}]})"));
            if (scene == "B") {
                for (auto& object : copy) {
                    if (object["name"] != "States") continue;
                    for (auto& state : object["children"])
                        for (auto& component : state["components"]) component["_filter"] = "Project/Tools";
                }
            }
            hush_test::WriteAll(root / ("scenes/" + scene + ".json"), copy.dump());
        }
        std::string sounds = hush_test::ReadAll(root / "assets/Data/SoundsDataInstaller.json");
        const std::string ambience = R"({"scene": "demo", "clip": "Audio/Clips/DemoAmbience"})";
        // The demo's one ambience entry becomes two, one for each copy. The text has to match the
        // asset exactly: if it is not found, find gives npos and replace throws std::out_of_range,
        // so a changed asset stops the test here instead of leaving both scenes without an entry.
        sounds.replace(
            sounds.find(ambience), ambience.size(),
            R"({"scene": "A", "clip": "Audio/Clips/DemoAmbience"}, {"scene": "B", "clip": "Audio/Clips/DemoAmbience"})");
        hush_test::WriteAll(root / "assets/Data/SoundsDataInstaller.json", sounds);
        hush_test::WriteAll(
            root / "assets/Data/ScenesDataInstaller.json",
            R"({"type": "ScenesDataInstaller", "_data": {"_menu": "menu", "_start": "A", "_boot": "", "_abduction": ""}})");
        hush_test::WriteAll(root / "assets/Project/Tools.json",
                            R"({"type": "PathFilter", "_items": ["Items/BoltCutter"]})");
        const auto brick = Point(kBrickPoint.x, kBrickPoint.y, kBrickPoint.z);
        std::vector<std::string> cardboard;
        for (const auto& p : kCardboardPoints) cardboard.push_back(Point(p.x, p.y, p.z));
        hush_test::WriteAll(
            root / "assets/Project/ItemsData.json",
            "{\"type\": \"ItemsDataCollection\", \"_data\": [" +
                Group("brick-group", "A", "Items/Brick", {brick}) + ", " +
                Group("cardboard", "A", "Items/Cardboard", cardboard, true) + ", " +
                Group("cutter-group", "B", "Items/BoltCutter", {Point(-5.3f, 0.775f, 3.55f)}) + ", " +
                Group("traps-group", "B", "Items/StickyTraps", {Point(-7.7f, 0.775f, 3.55f)}) + "]}");
        // A scrap of cardboard the game does not keep: it loses its tracker when the player leaves.
        std::string scrap = hush_test::ReadAll(root / "templates/Items/Cardboard.json");
        // The path and the saving flag change, but the item id stays that of the cardboard. A
        // scrap is therefore counted by TrackersOf("Cardboard") and told apart by its Path.
        scrap.replace(scrap.find("\"_resourcesPath\": \"Items/Cardboard\""),
                      std::string("\"_resourcesPath\": \"Items/Cardboard\"").size(),
                      "\"_resourcesPath\": \"Items/Scrap\", \"_canSave\": false");
        hush_test::WriteAll(root / "templates/Items/Scrap.json", scrap);
        // A collection separate from ItemsData: its brick is not placed at the start, but after
        // the first one is destroyed.
        hush_test::WriteAll(root / "assets/Project/RespawnData.json",
                            "{\"type\": \"ItemsDataCollection\", \"_data\": [" +
                                Group("brick-again", "A", "Items/Brick",
                                      {Point(kRespawnPoint.x, kRespawnPoint.y, kRespawnPoint.z)}) +
                                "]}");
    }

    // A new game seeded with `seed`, or the saved run.
    void Start(bool continueSaved = false, std::uint32_t seed = 5) {
        // Seeding comes before the run exists, so what a new game draws from this generator, such
        // as the cardboard's point, is repeatable.
        engine::Random::InitState(seed);
        // The new run is built before the assignment releases an old one. A test that starts twice
        // therefore resets tracking and run itself first, so that two runs do not live side by
        // side.
        run = std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
        run->Boot();
        if (continueSaved) {
            run->ContinueOrStart();
        } else {
            run->StartNewGame();
        }
        // Comes from the project container, so the same registry serves across locations; what a
        // scene container hands out is resolved again after Travel.
        tracking = run->ProjectContainer().Resolve<ItemsTracking>();
        app.StepFrames(5);
    }
    // Through the scene transfer, until the location has restored its items.
    void Travel(const std::string& scene) {
        run->ProjectContainer().Resolve<MainGame::Scenes::SceneTransfer>()->Load(scene);
        // Load only starts the transfer, so frames are stepped until the location is ready. The
        // limit of 600 turns a transfer that hangs into a failure instead of an endless test.
        for (int frame = 0; frame < 600; ++frame) {
            app.StepFrames(1);
            // While the transfer is under way the active scene can still be another one, and there
            // may be no scene container. Both are checked before the container is used, and
            // TryResolve allows for a loader that is not there yet.
            if (scenes.ActiveScene().name() != scene || !run->SceneContainer()) continue;
            auto loader = run->SceneContainer()->TryResolve<MainGame::Serialization::SceneLoader>();
            if (loader && loader->IsDataLoaded()) {
                app.StepFrames(5);
                return;
            }
        }
        // FAIL returns from this helper alone. The tests wrap Travel in ASSERT_NO_FATAL_FAILURE,
        // without which they would go on in the wrong scene.
        FAIL() << "no " << scene << " after 600 frames";
    }

    // The registry as its record keeps it.
    std::vector<Record> Trackers() const {
        // Goes through the serialized text, so the result is a snapshot: records taken before a
        // Travel keep their old values and can be compared with later ones. It needs tracking,
        // which Start sets.
        return MainGame::Serialization::JsonSerialize::Deserialize<
                   MainGame::Serialization::Wrapper<std::vector<Record>>>(tracking->GetSerializedData())
            .Data;
    }
    // Keeps the registry's order, so with two bricks the one from the group is at 0 and the one
    // spawned later at 1. Without a match the list is empty, and a test's at(0) then throws, which
    // fails that test.
    std::vector<Record> TrackersOf(const std::string& itemId) const {
        std::vector<Record> found;
        for (const auto& record : Trackers())
            if (record.ItemId == itemId) found.push_back(record);
        return found;
    }
    std::vector<Item*> ItemsNamed(const std::string& name) const {
        std::vector<Item*> found;
        // Objects whose destruction is already requested are left out, so an item on its way out
        // does not count as a second copy beside its replacement.
        for (Item* item : scenes.ActiveScene().FindObjectsOfType<Item>(true))
            if (item->name() == name && !item->gameObject().IsDestroyRequested()) found.push_back(item);
        return found;
    }
    Item* ItemNamed(const std::string& name) const {
        const auto found = ItemsNamed(name);
        return found.empty() ? nullptr : found.front();
    }
    // Looks the section up in the active scene on each call, so the same expression means A's
    // section before a Travel and B's after it. Nothing is checked for null, so it may only be
    // called while A or B is active.
    MainGame::Items::StoragePoint& Basket() const {
        return *scenes.ActiveScene().Find("Basket")->GetComponent<MainGame::Items::StoragePoint>();
    }

    hush_test::TempDataFolder folder;
    std::filesystem::path root;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run;
    std::shared_ptr<ItemsTracking> tracking;
};

TEST_F(SceneItemsPath, ANewGamePlacesTheGroupsAndEachLocationSpawnsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(Start());
    const auto trackers = Trackers();
    // One tracker for each group: the cardboard's three points are a choice, not three items.
    ASSERT_EQ(trackers.size(), 4u);
    for (const auto& record : trackers) {
        SCOPED_TRACE(record.ItemId);
        EXPECT_THAT(record.Id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
        EXPECT_TRUE(record.CanSpawn);
        EXPECT_EQ(record.StorageId, "");
    }
    const Record brick = TrackersOf("brick").at(0);
    EXPECT_EQ(brick.Scene, "A");
    EXPECT_EQ(brick.Path, "Items/Brick");
    EXPECT_TRUE(Near(brick.Position, kBrickPoint));
    const Record cardboard = TrackersOf("Cardboard").at(0);
    EXPECT_EQ(cardboard.Scene, "A");
    EXPECT_TRUE(std::any_of(kCardboardPoints.begin(), kCardboardPoints.end(), [&](const engine::Vector3& p) {
        return Near(cardboard.Position, p);
    })) << "the randomizer's draw is one of the group's points";
    EXPECT_EQ(TrackersOf("bolt-cutter").at(0).Scene, "B");

    // A spawns its two, where their trackers put them; B's stay in the registry only.
    ASSERT_NE(ItemNamed("Brick(Clone)"), nullptr);
    // The live item is compared more loosely than its tracker, 0.05 against 0.001, because frames
    // have run since it was spawned and its body may have settled a little.
    EXPECT_TRUE(Near(ItemNamed("Brick(Clone)")->transform().position(), kBrickPoint, 0.05f));
    ASSERT_NE(ItemNamed("Cardboard(Clone)"), nullptr);
    EXPECT_TRUE(Near(ItemNamed("Cardboard(Clone)")->transform().position(), cardboard.Position, 0.05f));
    EXPECT_EQ(ItemNamed("BoltCutter(Clone)"), nullptr);

    // Leaving A destroys its items and removes none of their trackers; B spawns the cutter, and its filter
    // keeps the traps out without touching their tracker.
    const Record traps = TrackersOf("sticky-traps").at(0);
    ASSERT_NO_FATAL_FAILURE(Travel("B"));
    EXPECT_EQ(Trackers().size(), 4u);
    EXPECT_EQ(TrackersOf("brick").at(0).Id, brick.Id);
    EXPECT_EQ(ItemNamed("Brick(Clone)"), nullptr);
    EXPECT_NE(ItemNamed("BoltCutter(Clone)"), nullptr);
    EXPECT_EQ(ItemNamed("StickyTraps(Clone)"), nullptr);
    const Record trapsNow = TrackersOf("sticky-traps").at(0);
    EXPECT_EQ(trapsNow.Id, traps.Id);
    EXPECT_EQ(trapsNow.Scene, "B");
    EXPECT_TRUE(trapsNow.CanSpawn);
    EXPECT_TRUE(Near(trapsNow.Position, traps.Position));
}

TEST_F(SceneItemsPath, AnItemDroppedInALiesWhereItWasDroppedWhenThePlayerComesBack) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto hands = run->SceneContainer()->Resolve<MainGame::Items::CharacterInventory>();
    engine::Ref<Item> brick = ItemNamed("Brick(Clone)");
    ASSERT_TRUE(brick);
    ASSERT_TRUE(hands->TryReceive(*brick));
    // The brick spends 30 frames in the hands, then gets 180 to fall and come to rest. The place
    // read after that must be its final one, or the comparison after the way back would fail.
    app.StepFrames(30);
    hands->DropItem();
    app.StepFrames(180);
    const engine::Vector3 dropped = brick->transform().position();
    // Without this check the test would prove little: a brick that never left its first point
    // would also be found there after the way back.
    ASSERT_FALSE(Near(dropped, kBrickPoint, 0.1f)) << "the drop moved it";
    hands.reset();

    ASSERT_NO_FATAL_FAILURE(Travel("B"));
    EXPECT_THAT(log.Messages(), Contains("Item Brick(Clone) set storage null"));
    ASSERT_NO_FATAL_FAILURE(Travel("A"));
    const auto back = ItemsNamed("Brick(Clone)");
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(Near(back.front()->transform().position(), dropped, 0.02f));
    EXPECT_TRUE(Near(TrackersOf("brick").at(0).Position, dropped));
}

TEST_F(SceneItemsPath, AnItemLeftInTheSharedSectionTurnsUpInTheOtherLocationsSection) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Item* brick = ItemNamed("Brick(Clone)");
    ASSERT_NE(brick, nullptr);
    ASSERT_TRUE(Basket().TryReceive(*brick));
    app.StepFrames(30);
    const std::string id = TrackersOf("brick").at(0).Id;
    std::vector<std::string> changed;
    // Records each change as the tracker's id, a space and its scene. The subscription is declared
    // after the list it writes to, so it is destroyed first when the test ends.
    const auto listening = tracking->OnItemChanged.Connect([&](const ItemsTracking::Tracker& tracker) {
        changed.push_back(tracker->Id() + " " + tracker->Scene());
    });

    ASSERT_NO_FATAL_FAILURE(Travel("B"));
    EXPECT_THAT(log.Messages(), Contains("Item Brick(Clone) set storage shared-basket"));
    ASSERT_NE(Basket().HeldItem(), nullptr);
    EXPECT_EQ(Basket().HeldItem()->name(), "Brick(Clone)");
    const Record moved = TrackersOf("brick").at(0);
    EXPECT_EQ(moved.Id, id);
    EXPECT_EQ(moved.Scene, "B");
    EXPECT_EQ(moved.StorageId, "shared-basket");
    EXPECT_THAT(changed, Contains(id + " B"));
}

// A spot keeps the very item it holds: of two bricks that passed through the basket, only the one still in it
// is stored there. An item in the hands goes with the player to the next location.
TEST_F(SceneItemsPath, OnlyTheHeldItemClaimsASpotAndTheHandsCarryTheirsAcross) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto hands = run->SceneContainer()->Resolve<MainGame::Items::CharacterInventory>();
    auto spawner = run->SceneContainer()->Resolve<MainGame::ISpawner<Item>>();
    engine::Ref<Item> first = ItemNamed("Brick(Clone)");
    // A second brick from the same template, so name and item id cannot tell the two apart and the
    // result rests on which of them the basket holds.
    engine::Ref<Item> second =
        spawner->Spawn(engine::Content::LoadTemplate("Items/Brick").get(), {1, 0.3f, 1}, {1, 0, 0, 0});
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(Basket().TryReceive(*first));
    app.StepFrames(30);
    Basket().DropItem(1.0f);
    app.StepFrames(60);
    ASSERT_TRUE(Basket().TryReceive(*second));
    app.StepFrames(30);
    ASSERT_TRUE(hands->TryReceive(*ItemNamed("Cardboard(Clone)")));
    app.StepFrames(30);
    hands.reset();
    spawner.reset();

    ASSERT_NO_FATAL_FAILURE(Travel("B"));
    const auto bricks = TrackersOf("brick");
    ASSERT_EQ(bricks.size(), 2u);
    EXPECT_EQ(bricks[0].StorageId, "") << "dropped out of the basket";
    EXPECT_EQ(bricks[0].Scene, "A");
    EXPECT_EQ(bricks[1].StorageId, "shared-basket");
    EXPECT_EQ(ItemsNamed("Brick(Clone)").size(), 1u) << "only the basket's brick turns up in B";
    // The hands have a storage id of their own, so what they hold crosses over much as the shared
    // section's item does, and the tracker's scene follows to B.
    EXPECT_EQ(TrackersOf("Cardboard").at(0).StorageId, "PlayerInventory");
    auto handsInB = run->SceneContainer()->Resolve<MainGame::Items::CharacterInventory>();
    ASSERT_NE(handsInB->HeldItem(), nullptr);
    EXPECT_EQ(handsInB->HeldItem()->name(), "Cardboard(Clone)");
    EXPECT_EQ(TrackersOf("Cardboard").at(0).Scene, "B");
}

TEST_F(SceneItemsPath, ACheckpointAndASecondRunGiveTheSameTrackersAndPlaces) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Basket().TryReceive(*ItemNamed("Brick(Clone)")));
    app.StepFrames(30);
    run->Checkpoint();
    EXPECT_THAT(log.Messages(), Contains("Item Brick(Clone) set storage shared-basket"));
    // Taken after the checkpoint, which has recorded the storage by then. Tracking and run are
    // released next, so that the second Start finds no earlier run alive.
    const auto saved = Trackers();
    tracking.reset();
    run.reset();

    // The seed is 5 again, so a fresh game would draw the same cardboard point. What it would not
    // give is the brick's storage id, which is empty on a new placement.
    ASSERT_NO_FATAL_FAILURE(Start(/*continueSaved*/ true));
    EXPECT_THAT(log.Messages(), Contains("Load items from file"));
    const auto loaded = Trackers();
    ASSERT_EQ(loaded.size(), saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        SCOPED_TRACE(saved[i].ItemId);
        EXPECT_EQ(loaded[i].Id, saved[i].Id);
        EXPECT_EQ(loaded[i].Scene, saved[i].Scene);
        EXPECT_EQ(loaded[i].StorageId, saved[i].StorageId);
        EXPECT_TRUE(Near(loaded[i].Position, saved[i].Position));
    }
    ASSERT_NE(Basket().HeldItem(), nullptr);
    EXPECT_EQ(Basket().HeldItem()->name(), "Brick(Clone)");
    ASSERT_NE(ItemNamed("Cardboard(Clone)"), nullptr);
    EXPECT_TRUE(Near(ItemNamed("Cardboard(Clone)")->transform().position(),
                     TrackersOf("Cardboard").at(0).Position, 0.05f));
}

TEST_F(SceneItemsPath, ItemsSpawnedInPlayAreTrackedAndADestroyedOneComesBackFromTheRespawnData) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto spawner = run->SceneContainer()->Resolve<MainGame::ISpawner<Item>>();
    const auto original = engine::Content::LoadTemplate("Items/Cardboard");
    ASSERT_NE(spawner->Spawn(original.get(), {1, 0.3f, 1}, {1, 0, 0, 0}), nullptr);
    const auto cardboards = TrackersOf("Cardboard");
    ASSERT_EQ(cardboards.size(), 2u);
    EXPECT_NE(cardboards[1].Id, cardboards[0].Id);
    EXPECT_EQ(cardboards[1].Scene, "A");
    EXPECT_TRUE(Near(cardboards[1].Position, {1, 0.3f, 1}));

    ASSERT_NE(
        spawner->Spawn(engine::Content::LoadTemplate("Items/Scrap").get(), {1.5f, 0.3f, 1}, {1, 0, 0, 0}),
        nullptr);
    // The group's piece, the one spawned above and the scrap, which shares their item id.
    ASSERT_EQ(TrackersOf("Cardboard").size(), 3u);

    const std::string old = TrackersOf("brick").at(0).Id;
    engine::Destroy(ItemNamed("Brick(Clone)")->gameObject());
    // Destroy only requests the removal, so the lost tracker and the replacement are looked for
    // two frames later.
    app.StepFrames(2);
    EXPECT_THAT(log.Messages(), Contains("Remove items track brick"));
    const auto bricks = TrackersOf("brick");
    ASSERT_EQ(bricks.size(), 1u) << "the respawn data set brings one back";
    // A different id shows that the replacement has a tracker of its own and that the old one is
    // not revived.
    EXPECT_NE(bricks[0].Id, old);
    const auto again = ItemsNamed("Brick(Clone)");
    ASSERT_EQ(again.size(), 1u) << "spawned at once: it belongs to this location";
    EXPECT_TRUE(Near(again.front()->transform().position(), kRespawnPoint, 0.05f));

    // Leaving keeps what may be saved and drops the scrap's tracker.
    spawner.reset();
    ASSERT_NO_FATAL_FAILURE(Travel("B"));
    const auto kept = TrackersOf("Cardboard");
    // Three less the scrap, whose template says it cannot be saved.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(
        std::none_of(kept.begin(), kept.end(), [](const Record& r) { return r.Path == "Items/Scrap"; }));
}

TEST_F(SceneItemsPath, ATrackerWithAnUnknownTemplateIsSkippedWithAWarningAndKept) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto unknown = std::make_shared<ItemSceneTransform>(
        engine::Vector3{0, 0.5f, 0}, engine::Quaternion{1, 0, 0, 0}, true, "A",
        "0a0a0a0a-0000-4000-8000-000000000000", "ghost", "", "Items/Ghost");
    tracking->AddItem(unknown);
    // A has already spawned its items by now. Its trackers are gone through again when the player
    // comes back, so the trip to B and back is what makes the loader meet the unknown template.
    ASSERT_NO_FATAL_FAILURE(Travel("B"));
    ASSERT_NO_FATAL_FAILURE(Travel("A"));
    EXPECT_THAT(log.Messages(engine::LogType::Warning), Contains(HasSubstr("Items/Ghost")));
    ASSERT_EQ(TrackersOf("ghost").size(), 1u);
    EXPECT_EQ(TrackersOf("ghost")[0].Scene, "A");
    EXPECT_NE(ItemNamed("Brick(Clone)"), nullptr) << "the others are spawned";
}

}  // namespace

namespace {

// The "Items" record of a state file.
std::vector<Record> SavedItems(const std::filesystem::path& state) {
    // The file is JSON whose "Items" value is a text that holds JSON again, so it is read in two
    // steps.
    const auto file = engine::json::Parse(hush_test::ReadAll(state));
    return MainGame::Serialization::JsonSerialize::Deserialize<
               MainGame::Serialization::Wrapper<std::vector<Record>>>(file.at("Items").get<std::string>())
        .Data;
}

// The executable's demo: its checkpoint stores the brick on the shelf, and the next run finds it there.
TEST(SceneItemsPathRun, TheDemoKeepsItsItemsWhereTheCheckpointLeftThem) {
    hush_test::TempDataFolder data;
    const auto first = hush_test::RunHush({"--data-dir", data.Path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    // The order matters: the brick is on the shelf before the checkpoint, and its storage is set
    // before the items are written, so the file read next already holds it.
    ASSERT_TRUE(hush_test::LinesInOrder(first.output,
                                        {"Shelf demo-shelf holds Brick", "Checkpoint", "Save",
                                         "Item Brick(Clone) set storage demo-shelf", "Save items in file"}));
    const auto saved = SavedItems(data.Path() / "state.nq3");
    ASSERT_EQ(saved.size(), 6u)
        << "the brick, the cardboard, the stone, the second stone from the pile in the "
           "workbench, the crafted lighter and the signs' photo; the cutter, the traps and "
           "the crafted stone were used up";
    const Record& brick = saved[0];
    EXPECT_EQ(brick.ItemId, "brick");
    EXPECT_EQ(brick.Scene, "demo");
    EXPECT_EQ(brick.Path, "Items/Brick");
    EXPECT_EQ(brick.StorageId, "demo-shelf");
    EXPECT_THAT(brick.Id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    EXPECT_EQ(saved[1].ItemId, "Cardboard");
    EXPECT_EQ(saved[2].ItemId, "stone");
    EXPECT_EQ(saved[3].ItemId, "stone");
    EXPECT_EQ(saved[3].StorageId, "demo-workbench-slot-0");
    EXPECT_EQ(saved[4].ItemId, "lighter");
    EXPECT_EQ(saved[5].ItemId, "symbols-photo");

    // A short run is enough here: the brick is reported on the shelf before the scene is reported
    // as loaded, so the items are back by then.
    const auto second = hush_test::RunHush({"--data-dir", data.Path().string(), "--frames", "60"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_TRUE(hush_test::LinesInOrder(
        second.output, {"Load items from file", "Shelf demo-shelf holds Brick", "Scene demo loaded"}));
    const auto again = SavedItems(data.Path() / "state.nq3");
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again[0].Id, brick.Id);
    EXPECT_EQ(again[0].StorageId, "demo-shelf");
}

}  // namespace
