/*
 * Checks the registry that tracks where items are, each tracker carrying its own id, a kind, a
 * scene, a storage id and a spawn permission. The tests add trackers, change them and read the
 * result back through queries, the events and the serialized record. Trackers are shared pointers,
 * so a change made through a test's own pointer reaches the registered one, and the registry
 * reports scene changes for as long as the tracker is registered. Queries work kind by kind, and
 * for several of them the first tracker of a kind decides.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EntityData.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/ItemsTracking.h"
#include "support/KindData.h"
#include "support/World.h"

namespace tracking_tests {

using MainGame::Data::Items::ItemSceneTransform;
using MainGame::Serialization::ItemsTracking;
using Tracker = ItemsTracking::Tracker;

// A registry whose current scene is "Scenes/Farm", with the ids of the trackers its events reported.
struct Registry {
    // The handlers capture this, so a Registry has to stay where it was built and must not be
    // copied or moved. Ids are appended in the order the events fire, and adding a tracker fires
    // OnItemChanged too, so tests clear the list before the step they check.
    Registry() {
        (void)tracking.OnItemChanged.Subscribe([this](const Tracker& t) { changed.push_back(t->Id()); });
        (void)tracking.OnExternalItemAdded.Subscribe(
            [this](const Tracker& t) { external.push_back(t->Id()); });
    }

    // The pose is fixed, and the record test spells it out as x 1.5, z -2.0 and w 1.0. An empty
    // storage id means that the item lies free in its scene, and the path follows from the kind:
    // "key" gives "Items/key".
    static Tracker Make(const std::string& id, const std::string& kind,
                        const std::string& scene = "Scenes/Farm", const std::string& storage = "",
                        bool canSpawn = true) {
        return std::make_shared<ItemSceneTransform>(engine::Vector3{1.5f, 0, -2},
                                                    engine::Quaternion{1, 0, 0, 0}, canSpawn, scene, id, kind,
                                                    storage, "Items/" + kind);
    }

    // Keeps the order of the trackers, so comparisons on the result also check the order in which
    // the registry returns them.
    static std::vector<std::string> Ids(const std::vector<Tracker>& trackers) {
        std::vector<std::string> ids;
        for (const auto& t : trackers) ids.push_back(t->Id());
        return ids;
    }

    static engine::Scene& Activate(hush_test::World& world, const std::string& name) {
        auto& scene = world.scenes.CreateScene(name);
        world.scenes.SetActiveScene(scene);
        return scene;
    }

    hush_test::World world;
    engine::Scene& farm = Activate(world, "Scenes/Farm");  // before the transfer reads the current scene
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer =
        std::make_shared<MainGame::Scenes::SceneTransfer>(
            std::make_shared<MainGame::Data::Scenes::ScenesData>());
    // Members are built in the order they are declared, so this has to stay below the transfer it
    // takes. The collection is empty, so the registry starts without trackers and each test adds
    // its own.
    ItemsTracking tracking{transfer, std::make_shared<MainGame::Data::Items::ItemsDataCollection>()};
    std::vector<std::string> changed;
    std::vector<std::string> external;
};

TEST(ItemsRegistry, RemovingATrackerDisconnectsItAndKeepsItsKindsList) {
    Registry r;
    auto key = Registry::Make("k1", "key");
    auto other = Registry::Make("k2", "key");
    r.tracking.AddItem(key);
    r.tracking.AddItem(other);
    // Adding the two trackers has already logged and reported, so both records are emptied to
    // leave only what RemoveItem does.
    r.world.log.Clear();
    r.changed.clear();

    // The removal is itself reported as a change of the removed tracker, with its id, while the
    // log line names its kind.
    r.tracking.RemoveItem(key);
    EXPECT_EQ(r.world.log.Messages(engine::LogType::Log), std::vector<std::string>{"Remove items track key"});
    EXPECT_EQ(r.changed, std::vector<std::string>{"k1"});
    key->SetScene("Scenes/Lair");  // no longer registered
    other->SetScene("Scenes/Lair");
    EXPECT_EQ(r.changed, (std::vector<std::string>{"k1", "k2"}));
    EXPECT_EQ(r.tracking.GetSerializedData().find("k1"), std::string::npos);

    // A kind never listed: nothing happens at all.
    r.world.log.Clear();
    r.changed.clear();
    r.tracking.RemoveItem(Registry::Make("s1", "saw"));
    EXPECT_TRUE(r.world.log.Messages().empty());
    EXPECT_TRUE(r.changed.empty());

    // The last one of a kind leaves an empty list behind: the kind reads as absent.
    r.tracking.RemoveItem(other);
    // The string is filled beforehand to show that a failed lookup empties it and does not leave
    // the old value.
    std::string scene = "stale";
    EXPECT_FALSE(r.tracking.TryGetSceneFor("key", scene));
    EXPECT_EQ(scene, "");
    EXPECT_FALSE(r.tracking.HasItem("key"));
    EXPECT_EQ(r.tracking.GetSerializedData(), R"({"Data":[]})");
}

// The answer is the spawn permission of the tracker added first for that kind. In the last case k1
// may not spawn and k2 may, and the result is still false.
TEST(ItemsRegistry, HasItemAsksOnlyTheKindsFirstTracker) {
    struct Case {
        const char* name;
        std::vector<Tracker> trackers;
        std::string asked;
        bool has;
    };
    const Case cases[] = {
        {"empty id", {Registry::Make("k1", "key")}, "", false},
        {"unknown kind", {Registry::Make("k1", "key")}, "saw", false},
        {"first may spawn",
         {Registry::Make("k1", "key"), Registry::Make("k2", "key", "Scenes/Farm", "", false)},
         "key",
         true},
        {"first may not, a later one may",
         {Registry::Make("k1", "key", "Scenes/Farm", "", false), Registry::Make("k2", "key")},
         "key",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Registry r;
        // The order of adding matters here, since it decides which tracker counts as the first of
        // its kind.
        for (const auto& t : c.trackers) r.tracking.AddItem(t);
        EXPECT_EQ(r.tracking.HasItem(c.asked), c.has);
    }
}

// While a kind has trackers, the call turns on the permission of each of them, in whatever scene,
// and leaves the given tracker out. Only when the kind has none is the given tracker added.
TEST(ItemsRegistry, SpawnPermissionEnablesAPresentKindElseAddsTheTracker) {
    Registry r;
    auto first = Registry::Make("k1", "key", "Scenes/Farm", "", false);
    auto second = Registry::Make("k2", "key", "Scenes/Lair", "", false);
    r.tracking.AddItem(first);
    r.tracking.AddItem(second);
    r.changed.clear();

    auto respawned = Registry::Make("k3", "key", "Scenes/Farm", "", false);
    r.tracking.SetSpawnPermission(respawned);
    EXPECT_TRUE(first->CanSpawn());
    EXPECT_TRUE(second->CanSpawn());
    EXPECT_FALSE(respawned->CanSpawn());
    // The third key was not registered: its id is missing from the record and its own permission
    // is untouched. Turning the permission on raises neither of the two events.
    EXPECT_EQ(r.tracking.GetSerializedData().find("k3"), std::string::npos);
    EXPECT_TRUE(r.changed.empty());
    EXPECT_TRUE(r.external.empty());

    // A kind never seen, and one whose list was emptied, take the given tracker.
    r.tracking.RemoveItem(first);
    r.tracking.RemoveItem(second);
    r.changed.clear();
    r.tracking.SetSpawnPermission(Registry::Make("s1", "saw"));
    // The key kind was listed before and emptied by the removals, and that counts the same as a
    // kind never seen. The tracker refused above is therefore accepted now, and both events report
    // it.
    r.tracking.SetSpawnPermission(respawned);
    EXPECT_EQ(r.external, (std::vector<std::string>{"s1", "k3"}));
    EXPECT_EQ(r.changed, (std::vector<std::string>{"s1", "k3"}));
    EXPECT_TRUE(r.world.log.Contains("AddItem items track saw"));
    // Being added this way also connects the tracker: its scene change is reported, and the lookup
    // below answers with the new scene.
    respawned->SetScene("Scenes/Lair");
    EXPECT_EQ(r.changed.back(), "k3");
    std::string scene;
    EXPECT_TRUE(r.tracking.TryGetSceneFor("key", scene));
    EXPECT_EQ(scene, "Scenes/Lair");
}

// A free item counts only if its scene is the current one, a stored item wherever it is. The
// result is false when neither list gets anything.
TEST(ItemsRegistry, CurrentTransformsAreFreeItemsHereAndStoredItemsAnywhere) {
    Registry r;
    std::vector<Tracker> free, stored;
    EXPECT_FALSE(r.tracking.TryGetCurrentTransforms(free, stored));

    r.tracking.AddItem(Registry::Make("lair-free", "key", "Scenes/Lair"));
    // The only tracker is a free item in the other scene, so it belongs in neither list, although
    // the registry is not empty.
    EXPECT_FALSE(r.tracking.TryGetCurrentTransforms(free, stored));
    EXPECT_TRUE(free.empty() && stored.empty());

    r.tracking.AddItem(Registry::Make("farm-free", "key"));
    r.tracking.AddItem(Registry::Make("lair-shelf", "saw", "Scenes/Lair", "shelf"));
    r.tracking.AddItem(Registry::Make("farm-basket", "key", "Scenes/Farm", "basket"));
    r.tracking.AddItem(Registry::Make("farm-free-2", "saw"));
    EXPECT_TRUE(r.tracking.TryGetCurrentTransforms(free, stored));
    EXPECT_EQ(Registry::Ids(free), (std::vector<std::string>{"farm-free", "farm-free-2"}));
    // The lists go by kind and not by the time of adding: lair-shelf was added before farm-basket,
    // but the key comes out ahead of the saw.
    EXPECT_EQ(Registry::Ids(stored), (std::vector<std::string>{"farm-basket", "lair-shelf"}));
}

// The two lookups differ. The scene of a kind comes from its first tracker, k1 in Lair, even
// though two more keys are in the current scene; the tracker lookup skips k1 and returns k2, the
// first one in Farm.
TEST(ItemsRegistry, LooksUpAKindsSceneAndItsTrackerInTheCurrentScene) {
    Registry r;
    r.tracking.AddItem(Registry::Make("k1", "key", "Scenes/Lair"));
    r.tracking.AddItem(Registry::Make("k2", "key"));
    r.tracking.AddItem(Registry::Make("k3", "key"));
    r.tracking.AddItem(Registry::Make("s1", "saw", "Scenes/Lair"));

    std::string scene = "stale";
    EXPECT_FALSE(r.tracking.TryGetSceneFor("", scene));
    EXPECT_EQ(scene, "");
    EXPECT_FALSE(r.tracking.TryGetSceneFor("rope", scene));
    EXPECT_TRUE(r.tracking.TryGetSceneFor("key", scene));
    EXPECT_EQ(scene, "Scenes/Lair");

    struct Case {
        std::string kind;
        std::string found;
    };
    for (const Case& c : {Case{"key", "k2"}, Case{"saw", ""}, Case{"rope", ""}, Case{"", ""}}) {
        SCOPED_TRACE(c.kind);
        const Tracker found = r.tracking.GetItemAtCurrentScene(hush_test::KindData(c.kind));
        // The lookup returns null when the kind has no tracker in the current scene; it is turned
        // into an empty id so that the table can express "none".
        EXPECT_EQ(found ? found->Id() : "", c.found);
    }
}

// The trackers are added as k1, s1, k2 but written as k1, k2, s1, because the record goes kind by
// kind. k2 has a storage and no spawn permission, so those fields are tested with values other
// than the defaults of Make.
TEST(ItemsRegistry, TheRecordKeepsTwoOfAKindInTwoScenesInOrderWithTheirIds) {
    const std::string record =
        R"({"Data":[)"
        R"({"Position":{"x":1.5,"y":0.0,"z":-2.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"CanSpawn":true,)"
        R"("Scene":"Scenes/Farm","Id":"k1","ItemId":"key","StorageId":"","Path":"Items/key"},)"
        R"({"Position":{"x":1.5,"y":0.0,"z":-2.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"CanSpawn":false,)"
        R"("Scene":"Scenes/Lair","Id":"k2","ItemId":"key","StorageId":"basket","Path":"Items/key"},)"
        R"({"Position":{"x":1.5,"y":0.0,"z":-2.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},"CanSpawn":true,)"
        R"("Scene":"Scenes/Lair","Id":"s1","ItemId":"saw","StorageId":"","Path":"Items/saw"}]})";
    Registry saved;
    saved.tracking.AddItem(Registry::Make("k1", "key"));
    saved.tracking.AddItem(Registry::Make("s1", "saw", "Scenes/Lair"));
    saved.tracking.AddItem(Registry::Make("k2", "key", "Scenes/Lair", "basket", false));
    // The text is compared as a whole, so the field order and number format are part of what is
    // checked. The record writes a rotation as x, y, z, w, while the code builds it with w first.
    ASSERT_EQ(saved.tracking.GetSerializedData(), record);

    // A second, empty registry does the loading, so nothing found in it can be left over from the
    // one that wrote the record.
    Registry loaded;
    ASSERT_TRUE(loaded.tracking.TryDeserialize(record));
    EXPECT_EQ(loaded.tracking.GetSerializedData(), record);
    std::vector<Tracker> free, stored;
    // The lists follow from the loaded fields: k1 is free in Farm, k2 is stored in Lair, and s1 is
    // free in Lair, so it shows up in neither.
    ASSERT_TRUE(loaded.tracking.TryGetCurrentTransforms(free, stored));
    EXPECT_EQ(Registry::Ids(free), std::vector<std::string>{"k1"});
    EXPECT_EQ(Registry::Ids(stored), std::vector<std::string>{"k2"});
    // The loaded trackers are registered: their scene changes are reported.
    loaded.changed.clear();
    stored.front()->SetScene("Scenes/Farm");
    EXPECT_EQ(loaded.changed, std::vector<std::string>{"k2"});
}

// Records every path it is asked about and passes the listed one.
class OnePath final : public MainGame::Data::Items::IItemsFilter {
public:
    explicit OnePath(std::string path) : _path(std::move(path)) {}
    // The path is noted before it is compared, so refused paths are on the list too. The
    // comparison is exact.
    [[nodiscard]] bool Validate(const std::string& path) const override {
        asked.push_back(path);
        return path == _path;
    }
    // Validate is const in the interface, so the list has to be mutable for it to be recorded
    // there.
    mutable std::vector<std::string> asked;

private:
    std::string _path;
};

TEST(ItemsRegistry, ATrackerTakesAPlacesPoseAndPathItsSpotAndItsPermission) {
    using MainGame::Data::Items::ItemIdentity;
    using MainGame::Data::Items::ItemPosition;
    using MainGame::Data::Items::PositionData;
    auto tracker = Registry::Make("k1", "key");
    const engine::Quaternion turned{0.7071068f, 0, 0.7071068f, 0};

    // The place's path differs from the tracker's "Items/key" on purpose, to show that the path is
    // replaced along with the pose.
    tracker->SetItemPosition(
        ItemPosition{ItemIdentity{"key", "Items/GoldKey"}, PositionData({4, 5, 6}, turned)});
    EXPECT_EQ(tracker->Position(), (engine::Vector3{4, 5, 6}));
    EXPECT_EQ(tracker->Rotation(), turned);
    EXPECT_EQ(tracker->Path(), "Items/GoldKey");
    EXPECT_EQ(tracker->ItemId(), "key");  // the kind stays the tracker's own
    // A place without an item identity clears the path; the old one is not kept. The filter check
    // at the end depends on this empty path.
    tracker->SetItemPosition(ItemPosition{std::nullopt, PositionData({0, 0, 0}, turned)});
    EXPECT_EQ(tracker->Path(), "");

    tracker->SetStorage("shelf");
    EXPECT_EQ(tracker->StorageId(), "shelf");
    tracker->SetStorage("");
    EXPECT_EQ(tracker->StorageId(), "");
    tracker->SetSpawnPermission(false);
    EXPECT_FALSE(tracker->CanSpawn());
    tracker->SetSpawnPermission(true);
    EXPECT_TRUE(tracker->CanSpawn());

    // A tracker hands its own path to the filter and returns the answer. The first one asks with
    // the empty path left from above and is refused, and k2 asks with "Items/key" and passes; the
    // list shows that the filter is asked even about an empty path.
    const OnePath filter("Items/key");
    EXPECT_FALSE(tracker->Validate(filter));
    EXPECT_TRUE(Registry::Make("k2", "key")->Validate(filter));
    EXPECT_EQ(filter.asked, (std::vector<std::string>{"", "Items/key"}));
}

}  // namespace tracking_tests
