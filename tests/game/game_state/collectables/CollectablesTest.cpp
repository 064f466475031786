// Collectables: the record "Collectables" saved at once and never cleared, what it counts, broken texts
// read as empty, and a scene's trinkets restored from it and taken by the player.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/UniqueId.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/antagonist/AntagonistTestWorld.h"
#include "game/core/animation/CanvasFader.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/game_state/save/CollectableSerializer.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/items/collectables/CollectableItem.h"
#include "game/items/collectables/SceneCollectables.h"
#include "game/items/collectables/SerializeCollectable.h"
#include "game/save/GeneralSerializationData.h"
#include "game/ui/buttons/PauseButtons.h"
#include "game/ui/hud/CollectableVisualize.h"
#include "support/RecordEvent.h"
#include "support/TempFolder.h"

namespace collectables_test {
namespace {

using MainGame::Items::CollectableItem;
using MainGame::Serialization::CollectableSerializer;
using MainGame::Serialization::CollectableState;
using MainGame::Serialization::GeneralSerializationData;
using MainGame::Serialization::SceneCollectables;
using MainGame::Serialization::SceneStatesSerializer;
using MainGame::Serialization::SerializeCollectable;
using MainGame::Serialization::StateData;

// Follows the record through two sessions: one serializer records and saves, and a second, over a
// new store, must find the same states.
TEST(CollectableSerializer, KeepsIdsInFirstRecordedOrderAndSavesTheRecordAtOnce) {
    // The two stores are separate objects and share just the data folder, so it is declared first
    // and outlives both.
    hush_test::TempDataFolder folder;
    engine::LogCapture log;
    {
        auto store = std::make_shared<GeneralSerializationData>();
        CollectableSerializer collectables(nullptr, store);
        EXPECT_TRUE(collectables.Loaded());
        // Drops what construction logged, so the exact match below covers just the calls that
        // follow.
        log.Clear();
        collectables.SetData(StateData{"b", "Available"});
        collectables.SetData(StateData{"a", "Collected"});
        collectables.SetData(StateData{"b", "Collected"});  // replaced where it stands
        collectables.Save();
        EXPECT_EQ(collectables.CollectedCount(), 0);  // until the counter is updated
        collectables.UpdateCounter();
        EXPECT_EQ(collectables.CollectedCount(), 2);
        EXPECT_EQ(store->GetData("Collectables"),
                  std::optional<std::string>(
                      R"({"Data":[{"Id":"b","State":"Collected"},{"Id":"a","State":"Collected"}]})"));
        // An exact list: recording three states and updating the counter must add no message of
        // their own.
        EXPECT_THAT(log.Messages(), testing::ElementsAre("Save game", "Save collectables"));
        collectables.Dispose();
    }
    // The next start (no checkpoint in between) reads it back.
    CollectableSerializer reloaded(nullptr, std::make_shared<GeneralSerializationData>());
    StateData data;
    EXPECT_TRUE(reloaded.TryGetData("a", data));
    EXPECT_EQ(data.State, "Collected");
    EXPECT_FALSE(reloaded.TryGetData("c", data));
    // No UpdateCounter here: loading the record counts it, unlike SetData and Save above.
    EXPECT_EQ(reloaded.CollectedCount(), 2);
}

// Runs each text through two loads, the one at construction and the one raised by OnDataLoaded, so
// a broken record is also shown not to block a later good one.
TEST(CollectableSerializer, ReadsWhatTheStoreHoldsBrokenTextsAsEmptyWithAnError) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        int collected;
        bool error;
    };
    // A record that is absent, empty or lacks Data is a normal start and logs no error, whereas
    // text that cannot be parsed or has the wrong shape logs one. Both give a count of 0. In the
    // mixed record "Available" and the lower-case "collected" are passed over, which leaves 1 of
    // 3.
    const Case cases[] = {
        {"nothing stored", std::nullopt, 0, false},
        {"empty", "", 0, false},
        {"without Data", "{}", 0, false},
        {"only exact Collected counts",
         R"({"Data":[{"Id":"a","State":"Collected"},{"Id":"b","State":"Available"},{"Id":"c","State":"collected"}]})",
         1, false},
        {"cut off", R"({"Data":[{"Id":"a")", 0, true},
        {"not JSON", "Collected", 0, true},
        {"not a list", R"({"Data":3})", 0, true},
        {"an id that is no text", R"({"Data":[{"Id":5,"State":"Collected"}]})", 0, true},
        {"a list at the top", R"([{"Id":"a","State":"Collected"}])", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hush_test::TempDataFolder folder;
        engine::LogCapture log;
        auto store = std::make_shared<GeneralSerializationData>();
        // Has to happen before the serializer exists, because it reads the record while it is
        // being constructed.
        if (c.text) store->SetData("Collectables", *c.text);
        auto settings = std::make_shared<MainGame::Data::OtherGameSettings>();
        CollectableSerializer collectables(settings, store);
        EXPECT_EQ(collectables.CollectedCount(), c.collected);
        EXPECT_EQ(log.Count(engine::LogType::Error), c.error ? 1u : 0u);
        EXPECT_EQ(collectables.MaxCount(), settings->MaxCollectables());

        // Subscribed after construction, so only the reload is counted. The new text replaces the
        // old record instead of adding to it: after the mixed case the count is 1 for "z", not 2
        // with the earlier "a".
        int loads = 0;
        (void)collectables.OnLoaded.Subscribe([&] { ++loads; });
        store->SetData("Collectables", R"({"Data":[{"Id":"z","State":"Collected"}]})");
        store->OnDataLoaded.Invoke();
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(collectables.CollectedCount(), 1);
    }
}

// A scene with two trinkets, "trinket-a" and "trinket-b", each with a model and a restore event, and the
// player of the antagonist tests' content.
class SceneCollectablesTest : public ::testing::Test {
protected:
    // Stops short of Build, so that a test can first add trinkets and fill the record; Build reads
    // both.
    SceneCollectablesTest() {
        antagonist_test::RegisterContent("machine", false);
        world.MakeGame(world.scenes, MainGame::Difficulty::Low);
        world.MakePlayer(world.scenes.ActiveScene());
        store = std::make_shared<GeneralSerializationData>();
    }
    // scene stays null until Build runs, hence the check. Both are disposed here because members,
    // the world among them, are still alive in this body.
    ~SceneCollectablesTest() override {
        if (scene) scene->Dispose();
        world.player->Dispose();
    }

    struct Trinket {
        CollectableItem* item;
        engine::GameObject* model;
        SerializeCollectable* serialize;
    };
    // Uses id three ways: as the object's name, as the key of its saved entry and in the text its
    // restore event records. Call it before Build, which looks through the scene once for the
    // components added here.
    Trinket AddTrinket(const std::string& id) {
        auto& object = world.scenes.ActiveScene().CreateGameObject(id);
        auto& model = world.scenes.ActiveScene().CreateGameObject(id + "/Model", &object.transform());
        auto& uniqueId = object.AddComponent<engine::UniqueId>(id);
        auto& item = object.AddComponent<CollectableItem>(engine::Ref<engine::GameObject>(&model));
        MainGame::Events::EventList restored{
            std::make_shared<hush_test::RecordEvent>(events, "restored " + id)};
        auto& serialize = object.AddComponent<SerializeCollectable>(
            engine::Ref<engine::UniqueId>(&uniqueId), engine::Ref<CollectableItem>(&item), restored);
        return {&item, &model, &serialize};
    }
    // The order matters: states and scene both take the serializer, and scene takes states too.
    // Restore events can already run in here, whereas "collect" is recorded only from the
    // subscription at the end.
    void Build() {
        serializer = std::make_shared<CollectableSerializer>(nullptr, store);
        states = std::make_shared<SceneStatesSerializer<CollectableState>>(
            std::make_shared<MainGame::GameEnder>(), serializer,
            SceneStatesSerializer<CollectableState>::FindStatables(world.scenes.ActiveScene()));
        scene = std::make_shared<SceneCollectables>(
            serializer, states, SceneCollectables::FindCollectables(world.scenes.ActiveScene()));
        (void)scene->OnCollect.Subscribe([this] { events.push_back("collect"); });
    }
    static bool OnIgnoreRaycast(const CollectableItem& item) {
        return item.gameObject().layer() == engine::LayerMask::NameToLayer("Ignore Raycast");
    }

    // Declared first and so destroyed last, after the serializers and the scene logic that refer
    // to objects in it.
    antagonist_test::World world;
    std::shared_ptr<GeneralSerializationData> store;
    std::shared_ptr<CollectableSerializer> serializer;
    std::shared_ptr<SceneStatesSerializer<CollectableState>> states;
    std::shared_ptr<SceneCollectables> scene;
    std::vector<std::string> events;
};

TEST_F(SceneCollectablesTest, RestoresSavedTrinketsAsGoneAndRunsTheirEventsOnEveryLoad) {
    // Stored before Build so that the first load finds it. trinket-b has no entry, and so no
    // restore event runs for it below.
    store->SetData("Collectables", R"({"Data":[{"Id":"trinket-a","State":"Collected"}]})");
    const Trinket a = AddTrinket("trinket-a");
    const Trinket b = AddTrinket("trinket-b");
    Build();
    // Restored at construction and again because the save is already loaded.
    EXPECT_THAT(events, testing::ElementsAre("restored trinket-a", "restored trinket-a"));
    EXPECT_TRUE(a.item->IsCollected());
    EXPECT_FALSE(a.item->IsAvailable());
    EXPECT_FALSE(a.model->activeSelf());
    EXPECT_TRUE(OnIgnoreRaycast(*a.item));
    // No saved entry: the designer's state, initialised all the same.
    EXPECT_EQ(b.item->StateTitle(), CollectableState::Available);
    EXPECT_TRUE(b.item->IsAvailable());
    EXPECT_TRUE(b.model->activeSelf());

    // Clears the two runs from Build, so what remains is one restore per further load.
    events.clear();
    store->OnDataLoaded.Invoke();
    EXPECT_THAT(events, testing::ElementsAre("restored trinket-a"));
}

TEST_F(SceneCollectablesTest, TakingOneSavesEveryTrinketOfTheSceneAtOnce) {
    const Trinket a = AddTrinket("trinket-a");
    const Trinket b = AddTrinket("trinket-b");
    Build();
    world.log.Clear();
    std::vector<CollectableState> changes;
    (void)b.item->OnChangeState().Subscribe([&](CollectableState s) { changes.push_back(s); });

    // One interaction drives the whole chain: the item turns Collected and hides its model, the
    // scene's states go into the record, the record is saved, the count rises to 1 and OnCollect
    // fires.
    b.item->Interact(*world.player);
    EXPECT_THAT(changes, testing::ElementsAre(CollectableState::Collected));
    EXPECT_THAT(events, testing::ElementsAre("collect"));
    EXPECT_FALSE(b.item->IsAvailable());
    EXPECT_FALSE(b.model->activeSelf());
    EXPECT_TRUE(OnIgnoreRaycast(*b.item));
    EXPECT_TRUE(a.item->IsAvailable());
    EXPECT_EQ(scene->CollectedCount(), 1);
    // trinket-a was never touched, yet it gets an Available entry: a take writes the states of the
    // whole scene, not just the changed one.
    EXPECT_EQ(
        store->GetData("Collectables"),
        std::optional<std::string>(
            R"({"Data":[{"Id":"trinket-a","State":"Available"},{"Id":"trinket-b","State":"Collected"}]})"));
    const auto messages = world.log.Messages();
    // Two entries are written with a single save, not one save per trinket.
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "Save collectables"), 1);

    // Without any checkpoint, the next start has it.
    CollectableSerializer next(nullptr, std::make_shared<GeneralSerializationData>());
    EXPECT_EQ(next.CollectedCount(), 1);
}

TEST_F(SceneCollectablesTest, TheHudCounterShowsTheCountOnEveryTakeUntilDisposed) {
    const Trinket a = AddTrinket("trinket-a");
    const Trinket b = AddTrinket("trinket-b");
    Build();
    auto& panel = world.scenes.ActiveScene().CreateGameObject("Counter");
    auto& group = panel.AddComponent<engine::CanvasGroup>();
    auto& fader = panel.AddComponent<MainGame::Animations::CanvasFader>(group, 0.1f);
    auto& number = panel.AddComponent<engine::Text>();
    auto& counter = panel.AddComponent<MainGame::UI::CollectableUI>(fader, number, 1.f);
    MainGame::UI::CollectableVisualize visualize(scene, engine::Ref<MainGame::UI::CollectableUI>(&counter));

    a.item->Interact(*world.player);
    // The limit is read from the scene, so the check does not depend on its value; the 1 is the
    // number of trinkets taken.
    EXPECT_EQ(number.text(), "1/" + std::to_string(scene->MaxCount()));
    visualize.Dispose();
    b.item->Interact(*world.player);
    // A second trinket has been taken, but the disposed visualizer no longer updates the text, so
    // it stays at 1.
    EXPECT_EQ(number.text(), "1/" + std::to_string(scene->MaxCount()));

    // Without a HUD nothing is shown, and nothing fails.
    MainGame::UI::CollectableVisualize headless(scene, {});
    // Both trinkets are gone by now, so the scene is told of a take directly instead of through an
    // item.
    scene->Collect();
    headless.Dispose();
}

}  // namespace
}  // namespace collectables_test
