/*
 * Checks which item kinds a respawner puts back among the tracked items. A kind with no tracker
 * gets a new one from the data sets, a tracker that may not spawn is enabled, and one that already
 * may is left alone. The rig joins a tracking, templates read from the test content and a list of
 * the ids reported as added from outside; tests change the tracking, respawn, and compare both
 * views.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "game/core/CoreContent.h"
#include "game/core/EntityData.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemTemplates.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/ItemsTracking.h"
#include "game/items/ItemsContent.h"
#include "game/items/RespawnItems.h"
#include "support/KindData.h"
#include "support/World.h"

namespace respawn_items_tests {

using MainGame::Data::Items::ItemSceneTransform;
using MainGame::Data::Items::ItemsDataCollection;
using MainGame::Serialization::ItemsTracking;
using Tracker = ItemsTracking::Tracker;

// Item templates of kinds "key", "saw" and "rope" in scene "demo"; a data set is one group per template.
class RespawnRig {
public:
    RespawnRig() {
        // The expected strings, such as "key@demo", depend on this scene name.
        world.scenes.SetActiveScene(world.scenes.CreateScene("demo"));
        MainGame::RegisterCoreContent();
        MainGame::Items::RegisterItemsContent();
        tracking =
            std::make_shared<ItemsTracking>(std::make_shared<MainGame::Scenes::SceneTransfer>(
                                                std::make_shared<MainGame::Data::Scenes::ScenesData>()),
                                            std::make_shared<ItemsDataCollection>());
        // Templates are looked up under this root, so the rig must exist before a test asks for a
        // data set that names any.
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        (void)tracking->OnExternalItemAdded.Subscribe(
            [this](const Tracker& t) { external.push_back(t->ItemId()); });
    }
    // The content cache is static and would otherwise carry templates over into the next test.
    ~RespawnRig() { engine::Content::ClearCache(); }

    // Each path gives a group of one template and one position, with an id such as
    // "Items/Respawn/Key-group". An empty list gives a set that respawns nothing.
    static std::shared_ptr<const ItemsDataCollection> DataSet(const std::vector<std::string>& templates,
                                                              bool canSpawn = true) {
        auto collection = std::make_shared<ItemsDataCollection>();
        std::vector<MainGame::Data::Items::SpawnMockupData> groups;
        for (const auto& path : templates) {
            auto found = MainGame::Data::Items::FindItemTemplate(path);
            // An unknown path fails the test here but does not stop it, so the group is still
            // added with an empty template.
            EXPECT_TRUE(found) << path;
            groups.emplace_back(nullptr, std::vector{found},
                                std::vector{MainGame::Data::Items::PositionData({1, 0, 2}, {1, 0, 0, 0})},
                                path + "-group", canSpawn);
        }
        collection->SetItems(groups);
        return collection;
    }

    // Every tracker of the tracking, as "kind@scene" with "!" for one that may not spawn.
    [[nodiscard]] std::vector<std::string> Tracked() const {
        std::vector<Tracker> free, stored;
        (void)tracking->TryGetCurrentTransforms(free, stored);
        std::vector<std::string> tracked;
        // The order of the tracking is kept, and the tests compare it. Stored trackers are fetched
        // because the call needs both lists, but they are left out of the result.
        for (const auto& t : free)
            tracked.push_back(t->ItemId() + "@" + t->Scene() + (t->CanSpawn() ? "" : "!"));
        return tracked;
    }

    void RemoveAll() {
        std::vector<Tracker> free, stored;
        (void)tracking->TryGetCurrentTransforms(free, stored);
        // The loop walks a local copy, so removing trackers does not disturb it. The list of
        // external ids is not touched and has to be cleared separately.
        for (const auto& t : free) tracking->RemoveItem(t);
    }

    hush_test::World world;
    std::shared_ptr<ItemsTracking> tracking;
    std::vector<std::string> external;
};

// The kind is what ItemId() returns, so Placeholder("saw", false) is tracked as "saw@demo!" and
// not under "saw-1".
Tracker Placeholder(const std::string& kind, bool canSpawn) {
    return std::make_shared<ItemSceneTransform>(engine::Vector3{0, 0, 0}, engine::Quaternion{1, 0, 0, 0},
                                                canSpawn, "demo", kind + "-1", kind, "", "Items/" + kind);
}

TEST(RespawnItems, AKindMayRespawnWhileItsFirstTrackerMayNotSpawn) {
    RespawnRig rig;
    MainGame::RespawnItems respawn(rig.tracking, RespawnRig::DataSet({}));
    // Nothing is tracked yet, and an absent kind may respawn.
    EXPECT_TRUE(respawn.CanRespawn(hush_test::KindData("key")));
    rig.tracking->AddItem(Placeholder("key", false));
    // A tracker that may not spawn does not block its kind, while the saw below, which may spawn,
    // does.
    EXPECT_TRUE(respawn.CanRespawn(hush_test::KindData("key")));
    rig.tracking->AddItem(Placeholder("saw", true));
    EXPECT_FALSE(respawn.CanRespawn(hush_test::KindData("saw")));
}

TEST(RespawnItems, RespawnAddsAMissingKindAndEnablesAPresentOne) {
    RespawnRig rig;
    MainGame::RespawnItems respawn(rig.tracking,
                                   RespawnRig::DataSet({"Items/Respawn/Key", "Items/Respawn/Saw"}));
    // The pointer is kept to show that the respawn enables this same tracker and does not replace
    // it.
    auto placeholder = Placeholder("saw", false);
    rig.tracking->AddItem(placeholder);

    respawn.Respawn();
    // The saw was tracked first, so it leads and the new key follows. The missing "!" shows that
    // the saw has been enabled.
    EXPECT_EQ(rig.Tracked(), (std::vector<std::string>{"saw@demo", "key@demo"}));
    EXPECT_TRUE(placeholder->CanSpawn());
    // Enabling a present tracker is not reported as an external addition, so only the key appears.
    EXPECT_EQ(rig.external, std::vector<std::string>{"key"});

    // Present and allowed: nothing more.
    respawn.Respawn();
    EXPECT_EQ(rig.Tracked().size(), 2u);
    EXPECT_EQ(rig.external.size(), 1u);
}

TEST(RespawnItems, AddedDataSetsRespawnOnceAndLastUntilCleared) {
    RespawnRig rig;
    MainGame::RespawnItems respawn(rig.tracking, RespawnRig::DataSet({"Items/Respawn/Key"}));
    const auto extra = RespawnRig::DataSet({"Items/Respawn/Rope"});

    // Adding a set respawns at once, and the base set takes part too.
    respawn.AddRespawnData(extra);
    EXPECT_EQ(rig.external, (std::vector<std::string>{"key", "rope"}));  // every set, base first

    // With every tracker gone, a respawn caused by the repeated set would be visible in the
    // tracking.
    rig.RemoveAll();
    respawn.AddRespawnData(extra);  // a repeat: no respawn
    EXPECT_TRUE(rig.Tracked().empty());

    // The repeat was ignored but the set is still held: an explicit respawn brings back both
    // kinds.
    respawn.Respawn();
    EXPECT_EQ(rig.Tracked(), (std::vector<std::string>{"key@demo", "rope@demo"}));

    rig.RemoveAll();
    rig.external.clear();
    // Clearing drops the added set and keeps the base one, so only the key returns.
    respawn.Clear();
    respawn.Respawn();
    EXPECT_EQ(rig.external, std::vector<std::string>{"key"});
}

}  // namespace respawn_items_tests
