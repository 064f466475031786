/*
 * Runs objects with saved states through leaving, loading and restarting a scene, and checks what
 * is recorded and what is put back. StartGame creates the transfer and the cross-scene choice,
 * then Services builds one scene's serializers, refresher and loader around the objects already in
 * it. Raising OnGameSceneLoading or OnRestoring copies the objects' states into the shared
 * StateSerializer, and Restore brings them back. The test objects log their calls in g_trace, so
 * most expectations check the order of the work as well as its result. Objects therefore come
 * first, Services after StartGame, and Restore last.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/UniqueId.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/ActiveCrossSceneInteractables.h"
#include "game/game_state/save/RefreshSceneStates.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/game_state/save/SceneStatesSerializer.h"
#include "game/game_state/save/StateSerializer.h"
#include "game/interaction/SerializeState.h"
#include "game/interaction/StateContent.h"
#include "support/AnnouncingRestore.h"
#include "support/World.h"

using MainGame::Interaction::DisposableState;
using MainGame::States::Opening::OpeningState;
using namespace MainGame::Serialization;
using ::testing::ElementsAre;

namespace {

// What the test objects did, in order: "Door move Locked", "Door initialize Locked", "Lever deactivate", ...
std::vector<std::string> g_trace;

// A door or crate reduced to one state value. Trace lines carry the object's name and not its
// saved id: in states/Cellar the object "Door" is saved as "cellar-door".
template <class T>
class TestSwitcher final : public engine::Behaviour,
                           public MainGame::Interaction::IInteractableSwitcher<T>,
                           public MainGame::Interaction::IStateSwitcher<T> {
public:
    // Lets scene content fill in the state, which is how the objects of states/Cellar get their
    // editor states. Objects made in code get theirs from the constructor.
    static void Describe(engine::Fields<TestSwitcher>& f) {
        f.Field("_stateTitle", &TestSwitcher::_stateTitle);
    }

    TestSwitcher() = default;
    explicit TestSwitcher(T state) : _stateTitle(state) {}

    engine::Event<T>& OnChangeState() override { return _changed; }
    [[nodiscard]] T StateTitle() const override { return _stateTitle; }
    // Logs the state held at this moment, so a restore that moved the object first shows the
    // restored state here: "Door move Locked", then "Door initialize Locked".
    void Initialize() override {
        g_trace.push_back(name() + " initialize " + std::string(EnumName(_stateTitle)));
    }
    // Only a restore calls this in these tests, so a "move" line means that a saved state was
    // found for the object.
    void MoveToState(T state) override {
        _stateTitle = state;
        g_trace.push_back(name() + " move " + std::string(EnumName(state)));
    }
    void Set(T state) { _stateTitle = state; }  // played with: no trace

private:
    engine::Event<T> _changed;
    T _stateTitle{};
};
using TestDoor = TestSwitcher<OpeningState>;
using TestCrate = TestSwitcher<DisposableState>;

// Marks an object as one that the cross-scene choice may hide. Crate adds it and Door does not,
// which is why doors stay visible wherever they were placed.
class HideObject final : public engine::Behaviour, public MainGame::Interaction::ICrossSceneDeactivator {
public:
    void Deactivate() override {
        g_trace.push_back(name() + " deactivate");
        // Once inactive, the object is no longer returned by Scene().Find, and a test uses that to
        // see that it is hidden.
        gameObject().SetActive(false);
    }
};

// Shows in the trace that an event list ran and where it fell among the switcher's own lines.
class TraceEvent final : public MainGame::Events::IEvent {
public:
    explicit TraceEvent(std::string text) : _text(std::move(text)) {}
    bool TryInvoke() override {
        g_trace.push_back(_text);
        return true;
    }

private:
    std::string _text;
};

MainGame::Events::EventList Events(const std::string& text) {
    return {std::make_shared<TraceEvent>(text)};
}

// One gameplay scene's state services, as the scene installer binds them.
struct SceneServices {
    std::shared_ptr<SceneStatesSerializer<DisposableState>> disposables;
    std::shared_ptr<SceneStatesSerializer<OpeningState>> openings;
    // Works through events alone: it records the scene when the transfer or the restore announces
    // a change. It is held here so that a test can Dispose it and check that recording stops.
    std::shared_ptr<RefreshSceneStates> refresh;
    std::shared_ptr<SceneLoader> loader;

    // Doors come before crates whatever their priorities, because a priority only orders objects
    // within one serializer. A door of priority 0 is still restored before a crate of priority 2.
    void Restore() {
        loader->LoadOpening();
        loader->LoadDisposables();
    }
};

class SceneStatesTest : public ::testing::Test {
protected:
    SceneStatesTest() {
        // The trace is global and outlives the fixture, so lines from the previous test would
        // otherwise end up in this one's expectations.
        g_trace.clear();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::Content::RegisterAsset<MainGame::EntityData, MainGame::IEntityData>("EntityData");
        // Scene content refers to components by these names, so they are registered before a test
        // loads states/Cellar.
        engine::Content::RegisterComponent<TestDoor>("TestDoor");
        engine::Content::RegisterComponent<TestCrate>("TestCrate");
        engine::Content::RegisterComponent<HideObject>("HideObject");
        RegisterStateContent();
        engine::SceneContext::InstallSceneSource(world.scenes);
    }

    // The scene transfer, made once the first scene is current; the cross-scene choice is then drawn with
    // `here` standing for the current scene.
    void StartGame(std::vector<std::pair<std::string, std::vector<std::string>>> crossScene = {}) {
        transfer = std::make_shared<MainGame::Scenes::SceneTransfer>(scenesData);
        std::vector<SceneInteractionData> data;
        // An id with an empty scene list still gets an entry, which means that it belongs to no
        // scene. An id left out altogether, such as the Cellar's crate, is not subject to the
        // choice and is restored normally.
        for (auto& [id, scenes] : crossScene) {
            SceneInteractionData entry(id);
            for (const auto& scene : scenes)
                entry.AddScene(scene == "here" ? transfer->CurrentScene() : scene);
            data.push_back(entry);
        }
        interactables = std::make_shared<ActiveCrossSceneInteractables>(
            std::make_shared<InteractionsDataSet>(std::move(data)));
        // The lists in these tests name at most one scene per id, so the draw has one possible
        // outcome and the expected traces stay fixed.
        interactables->Clear();
    }

    // FindStatables collects the objects that exist now, so create them before this call. The
    // states and the game ender belong to the fixture, which lets the services of a reloaded scene
    // read what the earlier ones recorded.
    SceneServices Services(engine::Scene& scene) {
        SceneServices s;
        s.disposables = std::make_shared<SceneStatesSerializer<DisposableState>>(
            gameEnder, states, SceneStatesSerializer<DisposableState>::FindStatables(scene));
        s.openings = std::make_shared<SceneStatesSerializer<OpeningState>>(
            gameEnder, states, SceneStatesSerializer<OpeningState>::FindStatables(scene));
        // The order of this list is the order of recording: disposables are written before
        // openings, the reverse of Restore. The saved text in the first test depends on it.
        s.refresh = std::make_shared<RefreshSceneStates>(
            transfer, restore, std::vector<std::shared_ptr<IRefreshableState>>{s.disposables, s.openings});
        s.loader = std::make_shared<SceneLoader>(nullptr, interactables, transfer, s.openings, s.disposables);
        return s;
    }

    // Uses the id as the object name too, so trace lines and saved entries match. The locked
    // events run after Initialize when the restored state is Locked.
    SerializeOpenState& Door(const std::string& id, OpeningState state, int priority = 0,
                             MainGame::Events::EventList locked = {}) {
        auto& object = world.Scene().CreateGameObject(id);
        auto& uniqueId = object.AddComponent<engine::UniqueId>(id);
        auto& door = object.AddComponent<TestDoor>(state);
        return object.AddComponent<SerializeOpenState>(
            SerializeOpenState::Settings{&uniqueId, nullptr, priority, &door}, std::move(locked));
    }
    // Unlike a door, a crate carries two event lists, one for Disposed and one for Available, and
    // the HideObject that makes it subject to the cross-scene choice.
    SerializeDisposableState& Crate(const std::string& id, DisposableState state, int priority = 0,
                                    MainGame::Events::EventList unavailable = {},
                                    MainGame::Events::EventList available = {}) {
        auto& object = world.Scene().CreateGameObject(id);
        auto& uniqueId = object.AddComponent<engine::UniqueId>(id);
        auto& crate = object.AddComponent<TestCrate>(state);
        auto& hide = object.AddComponent<HideObject>();
        return object.AddComponent<SerializeDisposableState>(
            SerializeDisposableState::Settings{&uniqueId, nullptr, priority, &crate}, &hide,
            std::move(unavailable), std::move(available));
    }

    hush_test::World world;
    // No test here loads these scenes. Leaving a scene is played by raising the transfer's events
    // by hand.
    std::shared_ptr<const MainGame::Data::Scenes::ScenesData> scenesData =
        std::make_shared<MainGame::Data::Scenes::ScenesData>(
            engine::SceneReference{"Menu"}, engine::SceneReference{"Barn"}, engine::SceneReference{"Boot"},
            engine::SceneReference{"Pit"});
    std::shared_ptr<MainGame::GameEnder> gameEnder = std::make_shared<MainGame::GameEnder>();
    std::shared_ptr<hush_test::AnnouncingRestore> restore = std::make_shared<hush_test::AnnouncingRestore>();
    // Outlives each set of scene services, so it carries the states from one load of a scene to
    // the next.
    std::shared_ptr<StateSerializer> states = std::make_shared<StateSerializer>();
    // Null until StartGame, as is the choice below; Services passes both on, so it has to run
    // later.
    std::shared_ptr<MainGame::Scenes::SceneTransfer> transfer;
    std::shared_ptr<ActiveCrossSceneInteractables> interactables;
};

TEST_F(SceneStatesTest, ASceneLeftAndLoadedAgainComesBackAsItWasLeft) {
    world.scenes.LoadScene("states/Cellar");
    StartGame({{"lever", {"here"}}});
    states->SetData({"farm-gate", "Open"});  // recorded in another scene
    auto first = Services(world.Scene());
    first.Restore();  // nothing saved for this scene yet: the editor states
    // There are no "move" lines, because none of these ids has a saved state yet.
    EXPECT_THAT(g_trace, ElementsAre("Hatch initialize Open", "Door initialize Closed",
                                     "Crate initialize Available", "Lever initialize Available"));

    world.Scene().Find("Door")->GetComponent<TestDoor>()->Set(OpeningState::Locked);
    world.Scene().Find("Crate")->GetComponent<TestCrate>()->Set(DisposableState::Disposed);
    transfer->OnGameSceneLoading.Invoke();  // leaving for another gameplay scene
    // Leaving records the unchanged Hatch and Lever too, not just what was played with. The entry
    // from the other scene keeps its place, and the new ones follow with disposables first.
    EXPECT_EQ(states->GetSerializedData(),
              R"({"Data":[{"Id":"farm-gate","State":"Open"},{"Id":"lamp","State":"Disposed"},)"
              R"({"Id":"lever","State":"Available"},{"Id":"cellar-door","State":"Locked"},)"
              R"({"Id":"cellar-hatch","State":"Open"}]})");

    // Lets go of the old services before the load replaces the objects they were built around.
    first = {};
    world.scenes.LoadScene("states/Cellar");  // fresh objects with the editor states and the same ids
    g_trace.clear();
    auto second = Services(world.Scene());
    second.Restore();
    // A saved state is applied even when it equals the editor state: Hatch starts Open and is
    // still moved to Open. The move comes before Initialize, so Initialize sees the restored
    // state.
    EXPECT_THAT(g_trace,
                ElementsAre("Hatch move Open", "Hatch initialize Open", "Door move Locked",
                            "Door initialize Locked", "Crate move Disposed", "Crate initialize Disposed",
                            "Lever move Available", "Lever initialize Available"));
}

// Higher priorities go first and equal ones keep their order of creation: door-high and
// door-elsewhere (5), then door-low and door-low-2 (0). The crates follow in the same way with 2,
// 1 and 0.
TEST_F(SceneStatesTest, RestoresByPriorityAndHidesCopiesPlacedElsewhere) {
    Door("door-low", OpeningState::Closed);
    Crate("crate-elsewhere", DisposableState::Available);
    Door("door-high", OpeningState::Closed, 5);
    Door("door-low-2", OpeningState::Closed);
    Door("door-elsewhere", OpeningState::Closed, 5);
    Crate("crate-here", DisposableState::Available, 1);
    Crate("crate-nowhere", DisposableState::Available, 2);
    StartGame({{"crate-elsewhere", {"Scenes/Farm"}},
               {"crate-here", {"here"}},
               {"crate-nowhere", {}},
               {"door-elsewhere", {"Scenes/Farm"}}});
    states->SetData({"door-low-2", "Locked"});
    // Saved, yet never applied here: the copy in this scene is deactivated instead of being moved.
    states->SetData({"crate-elsewhere", "Disposed"});
    states->SetData({"crate-here", "Disposed"});
    auto scene = Services(world.Scene());

    scene.Restore();

    // A door is never hidden: only deactivatable objects follow the cross-scene choice.
    EXPECT_THAT(g_trace, ElementsAre("door-high initialize Closed", "door-elsewhere initialize Closed",
                                     "door-low initialize Closed", "door-low-2 move Locked",
                                     "door-low-2 initialize Locked", "crate-nowhere deactivate",
                                     "crate-here move Disposed", "crate-here initialize Disposed",
                                     "crate-elsewhere deactivate"));
    EXPECT_FALSE(world.Scene().Find("crate-elsewhere"));  // hidden

    // Leaving records the hidden copy no more: its id keeps what the other scene saved.
    transfer->OnGameSceneLoading.Invoke();
    StateData data;
    ASSERT_TRUE(states->TryGetData("crate-elsewhere", data));
    // The hidden object still holds Available, so finding Disposed shows that leaving did not
    // overwrite the entry.
    EXPECT_EQ(data.State, "Disposed");
    // Hidden and never saved before, so leaving creates no entry for it.
    EXPECT_FALSE(states->TryGetData("crate-nowhere", data));
    ASSERT_TRUE(states->TryGetData("door-elsewhere", data));
    EXPECT_EQ(data.State, "Closed");
}

TEST_F(SceneStatesTest, RecordsOnGameSceneLoadingAndRestoringOnly) {
    Door("door", OpeningState::Open);
    StartGame();
    auto scene = Services(world.Scene());

    transfer->OnSceneLoading.Invoke();  // the menu: no OnGameSceneLoading follows
    EXPECT_EQ(states->GetSerializedData(), R"({"Data":[]})");

    restore->OnRestoring.Invoke(MainGame::RestoreType::Steam);
    EXPECT_EQ(states->GetSerializedData(), R"({"Data":[{"Id":"door","State":"Open"}]})");

    scene.refresh->Dispose();
    // Emptied so that a write by the disposed refresher would show up in the final check.
    states->Clear();
    transfer->OnGameSceneLoading.Invoke();
    restore->OnRestoring.Invoke(MainGame::RestoreType::Catch);
    EXPECT_EQ(states->GetSerializedData(), R"({"Data":[]})");
}

TEST_F(SceneStatesTest, AfterARestartTheSceneRecordsAndRestoresNothing) {
    Door("door", OpeningState::Open);
    StartGame();
    // Differs from the door's own Open, so a recording after the restart would change the saved
    // text.
    states->SetData({"door", "Locked"});
    auto scene = Services(world.Scene());
    engine::LogCapture log;

    // The restart disposes both serializers. Leaving the scene then records nothing and logs
    // nothing, while each attempt to read logs an error.
    gameEnder->OnRestart.Invoke();
    transfer->OnGameSceneLoading.Invoke();
    scene.Restore();
    OpeningState state = OpeningState::Closed;
    EXPECT_FALSE(scene.openings->TryGetData("door", state));
    // A failed read still writes to its argument: the Closed set above has become Open.
    EXPECT_EQ(state, OpeningState::Open);

    EXPECT_TRUE(g_trace.empty());
    EXPECT_EQ(states->GetSerializedData(), R"({"Data":[{"Id":"door","State":"Locked"}]})");
    // One error for each read, in call order: LoadOpening, LoadDisposables and the direct
    // TryGetData.
    EXPECT_THAT(log.Messages(engine::LogType::Error),
                ElementsAre("SceneStatesSerializer<OpeningState> already disposed",
                            "SceneStatesSerializer<DisposableState> already disposed",
                            "SceneStatesSerializer<OpeningState> already disposed"));
}

TEST_F(SceneStatesTest, ReadsASavedStateByNameOrNumber) {
    struct Case {
        const char* name;
        // With nullopt no entry is stored, which is an ordinary miss without a warning. A stored
        // text that matches no state is a miss with a warning.
        std::optional<std::string> saved;
        bool found;
        OpeningState state;
        bool warned;
    };
    // Names must match exactly, including case, while "2" is read as the number of Locked. A
    // number must belong to a member, so "7" is refused.
    const Case cases[] = {
        {"name", "Locked", true, OpeningState::Locked, false},
        {"number", "2", true, OpeningState::Locked, false},
        {"not saved", std::nullopt, false, OpeningState::Open, false},
        {"unknown name", "Ajar", false, OpeningState::Open, true},
        {"other case", "locked", false, OpeningState::Open, true},
        {"no member", "7", false, OpeningState::Open, true},
        {"empty", "", false, OpeningState::Open, true},
    };
    StartGame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the count covers the warnings of that case alone.
        engine::LogCapture log;
        states->Clear();
        if (c.saved) states->SetData({"door", *c.saved});
        // Needs no objects, because TryGetData looks the id up in the shared states.
        SceneStatesSerializer<OpeningState> serializer(gameEnder, states, {});

        // No case expects Closed, so each one proves that the call wrote a result, found or not.
        OpeningState state = OpeningState::Closed;
        EXPECT_EQ(serializer.TryGetData("door", state), c.found);
        EXPECT_EQ(state, c.state);
        EXPECT_EQ(log.Count(engine::LogType::Warning), c.warned ? 1u : 0u);
    }
}

TEST_F(SceneStatesTest, InitializeRunsTheEventsOfTheRestoredState) {
    struct Case {
        const char* name;
        std::optional<std::string> saved;
        std::vector<std::string> events;
    };
    // The event list belongs to Locked alone, so the other two rows end with Initialize.
    const Case doors[] = {
        {"locked", "Locked", {"door move Locked", "door initialize Locked", "lights out"}},
        {"open", "Open", {"door move Open", "door initialize Open"}},
        {"closed, not saved", std::nullopt, {"door initialize Closed"}},
    };
    const Case crates[] = {
        {"disposed", "Disposed", {"crate move Disposed", "crate initialize Disposed", "unavailable"}},
        {"available", "Available", {"crate move Available", "crate initialize Available", "available"}},
    };
    StartGame();
    for (const auto& c : doors) {
        SCOPED_TRACE(c.name);
        states->Clear();
        if (c.saved) states->SetData({"door", *c.saved});
        auto& door = Door("door", OpeningState::Closed, 0, Events("lights out"));
        auto scene = Services(world.Scene());
        g_trace.clear();
        scene.Restore();
        EXPECT_EQ(g_trace, c.events);
        // The next case creates a door with the same id, and FindStatables would pick up this one
        // as well if it were still in the scene.
        engine::DestroyImmediate(door.gameObject());
    }
    for (const auto& c : crates) {
        SCOPED_TRACE(c.name);
        states->Clear();
        if (c.saved) states->SetData({"crate", *c.saved});
        auto& crate =
            Crate("crate", DisposableState::Available, 0, Events("unavailable"), Events("available"));
        auto scene = Services(world.Scene());
        g_trace.clear();
        scene.Restore();
        EXPECT_EQ(g_trace, c.events);
        engine::DestroyImmediate(crate.gameObject());
    }
}

TEST_F(SceneStatesTest, ObjectsSharingAnEntityIdShareOneSavedState) {
    const auto lamp = engine::Content::LoadAsset<MainGame::IEntityData>("Entities/Lamp");
    // Both doors take their id from the same asset, as neither has a UniqueId. They are recorded
    // in turn under "lamp", so Open is replaced by Locked and one entry remains.
    for (auto state : {OpeningState::Open, OpeningState::Locked}) {
        auto& object = world.Scene().CreateGameObject("Lamp");
        auto& door = object.AddComponent<TestDoor>(state);
        object.AddComponent<SerializeOpenState>(SerializeOpenState::Settings{{}, lamp, 0, &door});
    }
    StartGame();
    auto scene = Services(world.Scene());

    transfer->OnGameSceneLoading.Invoke();
    EXPECT_EQ(states->GetSerializedData(), R"({"Data":[{"Id":"lamp","State":"Locked"}]})");

    // Without a source for its id, the component says so by name.
    auto& broken = world.Scene().CreateGameObject("Broken");
    auto& door = broken.AddComponent<TestDoor>();
    auto& state =
        broken.AddComponent<SerializeOpenState>(SerializeOpenState::Settings{{}, nullptr, 0, &door});
    // The missing source shows when the id is asked for; adding the component above goes through
    // without an error.
    EXPECT_THROW((void)state.Id(), engine::InvalidOperationException);
}

}  // namespace
