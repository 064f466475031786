/*
 * Checks two kinds of state that outlive a scene: the scene drawn for each interactable id, and
 * typed records kept across scenes. ActiveCrossSceneInteractables draws from the candidates in an
 * InteractionsDataSet or takes over a saved choice. CrossSceneProgress keeps one shared object per
 * type, writes them under registered type names, and reloads when its store reports a load. Both
 * are driven through text, so the exact saved form is part of what is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/game_state/data/Difficulty.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/CrossSceneProgress.h"
#include "game/game_state/save/InteractionsDataSet.h"
#include "game/save/GeneralSerializationData.h"
#include "support/TempFolder.h"

using MainGame::Serialization::ActiveCrossSceneInteractables;
using MainGame::Serialization::CrossSceneProgress;
using MainGame::Serialization::GeneralSerializationData;
using MainGame::Serialization::InteractionData;
using MainGame::Serialization::InteractionsDataSet;
using MainGame::Serialization::RecordTypes;
using MainGame::Serialization::SceneInteractionData;

namespace {

// One load: the text given, the expected result of TryDeserialize, and the text the object must
// write afterwards. The last also shows what a failed load leaves behind.
struct Case {
    const char* name;
    std::optional<std::string> text;
    bool loaded;
    std::string written;
};

// ---- Interactions

std::shared_ptr<InteractionsDataSet> DataSet() {
    SceneInteractionData lever("lever");
    lever.AddScene("Scenes/Farm");
    SceneInteractionData valve("valve");  // placed, but no candidate scene left
    SceneInteractionData box("box");
    box.AddScene("Scenes/Farm");
    box.AddScene("Scenes/Lair");
    box.AddScene("Scenes/Farm");
    return std::make_shared<InteractionsDataSet>(std::vector{lever, valve, box});
}

TEST(ActiveCrossSceneInteractables, ANewGameDrawsOneCandidatePerId) {
    // The seed makes the 64 draws repeatable. Each Clear draws again, and both candidates of "box"
    // must turn up among them.
    engine::Random::InitState(7);
    ActiveCrossSceneInteractables interactables(DataSet());
    std::string scene;
    std::set<std::string> boxScenes;
    for (int game = 0; game < 64; ++game) {
        interactables.Clear();
        ASSERT_TRUE(interactables.TryGetSceneById("box", scene));
        boxScenes.insert(scene);
    }
    EXPECT_EQ(boxScenes, (std::set<std::string>{"Scenes/Farm", "Scenes/Lair"}));

    EXPECT_TRUE(interactables.TryGetSceneById("lever", scene));
    EXPECT_EQ(scene, "Scenes/Farm");
    // True means the id is known, not that it has a scene: "valve" has no candidates and gives an
    // empty string, while the unknown "door" gives false.
    EXPECT_TRUE(interactables.TryGetSceneById("valve", scene));
    EXPECT_EQ(scene, "");
    EXPECT_FALSE(interactables.TryGetSceneById("door", scene));
    // The first 72 characters end just before the entry of "box", whose scene depends on the draw
    // and so cannot be compared as fixed text.
    EXPECT_EQ(interactables.GetSerializedData().substr(0, 72),
              R"({"Data":[{"Scene":"Scenes/Farm","Id":"lever"},{"Scene":"","Id":"valve"},)");
}

TEST(ActiveCrossSceneInteractables, KeepsASavedChoiceAndDrawsAfreshOtherwise) {
    // Scenes/Lair is no candidate of "lever" below, and "valve" is left out. The text must still
    // come back unchanged: a saved choice is neither checked against the data set nor filled up
    // from it.
    const std::string saved = R"({"Data":[{"Scene":"Scenes/Lair","Id":"lever"}]})";
    // With at most one candidate per id the draw has a single outcome, so it can be compared
    // without a seed.
    const std::string drawn = R"({"Data":[{"Scene":"Scenes/Farm","Id":"lever"},{"Scene":"","Id":"valve"}]})";
    const Case cases[] = {
        {"missing", std::nullopt, false, drawn}, {"empty", "", false, drawn},
        {"without Data", "{}", false, drawn},    {"malformed", R"({"Data":)", false, drawn},
        {"saved choice", saved, true, saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogCapture log;
        SceneInteractionData lever("lever"), valve("valve");
        lever.AddScene("Scenes/Farm");
        ActiveCrossSceneInteractables interactables(
            std::make_shared<InteractionsDataSet>(std::vector{lever, valve}));

        EXPECT_EQ(interactables.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(interactables.GetSerializedData(), c.written);
        // The message is logged in each case, also when there was nothing to read and a new draw
        // was made.
        EXPECT_TRUE(log.Contains("Load interactions from file"));
    }
}

TEST(InteractionsDataSet, AuthoringListsTheSceneForItsIdsOnly) {
    InteractionsDataSet dataSet;
    // The scene to list is the second argument of SetInteractables. The "ignored" inside the first
    // entry must not show up in the result.
    dataSet.SetInteractables({InteractionData("ignored", "x"), InteractionData("", "y")}, "Scenes/Farm");
    dataSet.SetInteractables({InteractionData("", "y")}, "Scenes/Lair");
    // Farm is given again, now without "y". After the first two calls "y" has Farm and Lair; this
    // one takes Farm away and leaves Lair. "x" keeps a single Farm entry, although Farm was passed
    // for it twice.
    dataSet.SetInteractables({InteractionData("", "x")}, "Scenes/Farm");

    ASSERT_EQ(dataSet.DataSet().size(), 2u);
    EXPECT_EQ(dataSet.DataSet()[0].Id(), "x");
    EXPECT_EQ(dataSet.DataSet()[0].Scenes(), std::vector<std::string>{"Scenes/Farm"});
    EXPECT_EQ(dataSet.DataSet()[1].Id(), "y");
    EXPECT_EQ(dataSet.DataSet()[1].Scenes(), std::vector<std::string>{"Scenes/Lair"});
}

// ---- CrossSceneSave

struct CartPoint {
    int PositionPointIndex = 0;
    MainGame::Difficulty Level = MainGame::Difficulty::Ghost;
    // The order of the Field calls is the order of the keys in the expected text, and a Difficulty
    // is written by its member name.
    static void Describe(engine::RecordFields<CartPoint>& f) {
        f.Field("PositionPointIndex", &CartPoint::PositionPointIndex).Field("Level", &CartPoint::Level);
    }
};
struct Gift {
    bool Given = false;
    static void Describe(engine::RecordFields<Gift>& f) { f.Field("Given", &Gift::Given); }
};

class CrossSceneProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registered name becomes the key in the saved text. SetUp runs before each test, so
        // registering the same type again has to be harmless.
        RecordTypes::Register<CartPoint>("Tests.CartPoint");
        RecordTypes::Register<Gift>("Tests.Gift");
    }
    hush_test::TempDataFolder data;
    std::shared_ptr<GeneralSerializationData> store = std::make_shared<GeneralSerializationData>();
};

TEST_F(CrossSceneProgressTest, SavesTheStoredObjectsAsTheyAreNow) {
    CrossSceneProgress progress(store);
    auto cart = std::make_shared<CartPoint>();
    progress.SetData(cart);
    // Changed after SetData, yet the text shows 3 and Hard: progress keeps the shared object
    // itself and reads its fields only when it serializes.
    cart->PositionPointIndex = 3;
    cart->Level = MainGame::Difficulty::Hard;
    progress.SetData(std::make_shared<Gift>());
    EXPECT_EQ(progress.GetSerializedData(),
              R"({"Tests.CartPoint":{"PositionPointIndex":3,"Level":"Hard"},"Tests.Gift":{"Given":false}})");

    std::shared_ptr<CartPoint> stored;
    ASSERT_TRUE(progress.TryGetData(stored));
    EXPECT_EQ(stored, cart);
    progress.SetData(std::make_shared<CartPoint>());  // replaces the first
    ASSERT_TRUE(progress.TryGetData(stored));
    EXPECT_NE(stored, cart);

    progress.RemoveData<Gift>();
    EXPECT_FALSE(progress.Contains<Gift>());
    // Starts as a real object to show that a failed lookup sets the caller's pointer to null and
    // does not leave the old one in place.
    std::shared_ptr<Gift> gift = std::make_shared<Gift>();
    EXPECT_FALSE(progress.TryGetData(gift));
    EXPECT_EQ(gift, nullptr);
    progress.Clear();
    EXPECT_EQ(progress.GetSerializedData(), "{}");
}

TEST_F(CrossSceneProgressTest, OnlyATextThatDoesNotReadFailsTheLoad) {
    const std::string saved = R"({"Tests.CartPoint":{"PositionPointIndex":2,"Level":"Low"}})";
    const Case cases[] = {
        {"missing", std::nullopt, true, "{}"},
        {"empty", "", true, "{}"},
        {"empty object", "{}", true, "{}"},
        {"saved records", saved, true, saved},
        {"unknown type", R"({"Other.Type":{"A":1},"Tests.Gift":{"Given":true}})", true,
         R"({"Tests.Gift":{"Given":true}})"},
        {"malformed", R"({"Tests.Gift":)", false, "{}"},
        {"wrong kind", R"({"Tests.Gift":{"Given":1}})", false, "{}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrossSceneProgress progress(store);
        // A Gift is stored before each load. The "{}" results therefore prove that loading drops
        // what was there, also when the text is missing or does not read.
        progress.SetData(std::make_shared<Gift>());

        EXPECT_EQ(progress.TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(progress.GetSerializedData(), c.written);
    }
}

TEST_F(CrossSceneProgressTest, LoadsFromTheStoreAtCreationAndOnEveryLoad) {
    engine::LogCapture log;
    // Written before the constructor runs, which reads the store at once. No load event is needed
    // for the first record.
    store->SetData("CrossSceneSave", R"({"Tests.Gift":{"Given":true}})");
    CrossSceneProgress progress(store);
    int loads = 0;
    progress.OnLoaded.Subscribe([&] { ++loads; });
    EXPECT_TRUE(progress.Contains<Gift>());

    store->SetData("CrossSceneSave", R"({"Unknown":{}})");
    store->OnDataLoaded.Invoke();
    // The second load replaced the first, so the Gift is gone. The unknown type is skipped with
    // one warning and does not stop the load.
    EXPECT_FALSE(progress.Contains<Gift>());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning), 1u);

    // An unreadable record does not escape the constructor.
    store->SetData("CrossSceneSave", "{");
    CrossSceneProgress unreadable(store);
    EXPECT_EQ(unreadable.GetSerializedData(), "{}");

    // Dispose must end the subscription: the store outlives it and raises the event again, and the
    // count stays at 1.
    progress.Dispose();
    store->OnDataLoaded.Invoke();
    EXPECT_EQ(loads, 1);
}

}  // namespace
