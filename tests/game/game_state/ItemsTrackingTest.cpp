/*
 * Checks a registry of item trackers that loads from and saves to JSON text and relays the scene
 * changes of the trackers it holds. Record assembles the text of a whole save from ready-made item
 * strings, so what was loaded can be compared exactly with what is written. The tests cover the
 * order of the written items, the inputs that count as a failed load, and how the set of watched
 * trackers changes through adding, loading, clearing and disposal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/game_state/data/ItemSceneTransform.h"
#include "game/game_state/data/ItemsDataCollection.h"
#include "game/game_state/save/ItemsTracking.h"

using MainGame::Data::Items::ItemSceneTransform;
using MainGame::Data::Items::ItemsDataCollection;
using MainGame::Serialization::ItemsTracking;

namespace {

// The field order and number forms must match what the registry writes, because the tests compare
// whole texts and not parsed values.
const std::string kKeyInFarm =
    R"({"Position":{"x":1.5,"y":-2.0,"z":0.25},"Rotation":{"x":0.0,"y":0.7071068,"z":0.0,"w":0.7071068},)"
    R"("CanSpawn":true,"Scene":"Scenes/Farm","Id":"k1","ItemId":"key","StorageId":"","Path":"Items/Key"})";
const std::string kSawInLair =
    R"({"Position":{"x":0.0,"y":0.0,"z":0.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
    R"("CanSpawn":false,"Scene":"Scenes/Lair","Id":"s1","ItemId":"saw","StorageId":"shelf",)"
    R"("Path":"Items/Saw"})";
const std::string kKeyInLair =
    R"({"Position":{"x":3.0,"y":0.0,"z":0.0},"Rotation":{"x":0.0,"y":0.0,"z":0.0,"w":1.0},)"
    R"("CanSpawn":true,"Scene":"Scenes/Lair","Id":"k2","ItemId":"key","StorageId":"","Path":"Items/Key"})";

std::string Record(const std::vector<std::string>& items) {
    std::string text = R"({"Data":[)";
    // The comma goes before each item except the first, so an empty list gives {"Data":[]}.
    for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
    return text + "]}";
}

std::shared_ptr<ItemSceneTransform> Tracker(const std::string& id, const std::string& itemId) {
    return std::make_shared<ItemSceneTransform>(engine::Vector3{0, 0, 0}, engine::Quaternion{1, 0, 0, 0},
                                                true, "Scenes/Farm", id, itemId, "", "Items/" + itemId);
}

TEST(ItemsTracking, WritesTrackersGroupedByKindInRegistryOrder) {
    ItemsTracking tracking(nullptr, std::make_shared<ItemsDataCollection>());
    ASSERT_TRUE(tracking.TryDeserialize(Record({kKeyInFarm, kSawInLair, kKeyInLair})));

    // Loaded as key, saw, key, the items come back as key, key, saw: those sharing an ItemId are
    // written together.
    EXPECT_EQ(tracking.GetSerializedData(), Record({kKeyInFarm, kKeyInLair, kSawInLair}));
}

TEST(ItemsTracking, OnlyATextThatDoesNotReadFailsTheLoad) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        std::string written;
    };
    const std::string before = Record({kKeyInFarm});
    // A missing, empty or Data-less text loads successfully and leaves the earlier items in place,
    // while an empty array is a real value that removes them. The malformed text fails, and it too
    // leaves them in place.
    const Case cases[] = {
        {"missing", std::nullopt, true, before},
        {"empty", "", true, before},
        {"without Data", "{}", true, before},
        {"empty array", R"({"Data":[]})", true, R"({"Data":[]})"},
        {"saved items", Record({kSawInLair}), true, Record({kSawInLair})},
        {"malformed", R"({"Data":[{)", false, before},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        ItemsTracking tracking(nullptr, std::make_shared<ItemsDataCollection>());
        ASSERT_TRUE(tracking.TryDeserialize(before));

        EXPECT_EQ(tracking.TryDeserialize(c.text), c.loaded);
        EXPECT_TRUE(log.Contains("Load items from file"));
        EXPECT_EQ(tracking.GetSerializedData(), c.written);
        EXPECT_TRUE(log.Contains("Save items in file"));
    }
}

TEST(ItemsTracking, ReportsSceneChangesOfRegisteredTrackersOnly) {
    ItemsTracking tracking(nullptr, std::make_shared<ItemsDataCollection>());
    std::vector<std::string> changed;
    tracking.OnItemChanged.Subscribe([&](const ItemsTracking::Tracker& t) { changed.push_back(t->Id()); });
    auto key = Tracker("k1", "key");
    auto again = Tracker("k2", "key");

    engine::LogCapture log;
    tracking.AddItem(key);
    tracking.AddItem(again);
    tracking.AddItem(key);  // listed already
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Items track already exists"});
    EXPECT_TRUE(log.Contains("AddItem items track key"));
    key->SetScene("Scenes/Lair");
    // Adding a tracker reports it as well, hence the leading k1 and k2; the repeated add and the
    // scene change together account for the last two entries.
    EXPECT_EQ(changed, (std::vector<std::string>{"k1", "k2", "k1", "k1"}));
    // Equal first and last positions rule out a second k1 in the text.
    EXPECT_EQ(tracking.GetSerializedData().find("k1"), tracking.GetSerializedData().rfind("k1"));

    // A load and a clear replace the registry: the trackers left behind no longer report.
    changed.clear();
    ASSERT_TRUE(tracking.TryDeserialize(Record({kSawInLair})));
    key->SetScene("Scenes/Farm");
    auto fresh = Tracker("k3", "key");
    tracking.AddItem(fresh);
    tracking.Clear();
    fresh->SetScene("Scenes/Lair");
    // The single entry comes from adding fresh. The load dropped key and the clear dropped fresh,
    // so neither SetScene call is heard.
    EXPECT_EQ(changed, std::vector<std::string>{"k3"});
    EXPECT_EQ(tracking.GetSerializedData(), R"({"Data":[]})");

    tracking.AddItem(key);
    tracking.Dispose();
    // Emptied after Dispose because adding key reports it; an entry found later could only come
    // from the SetScene below.
    changed.clear();
    key->SetScene("Scenes/Forest");
    EXPECT_TRUE(changed.empty());
}

}  // namespace
