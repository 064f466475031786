/*
 * Checks how plot changes travel from a level to the saved record. First, a location's change
 * event reaches an update service, which stores the state in the shared plot and sends an
 * analytics parameter; a location's initialized event is then the checkpoint that saves the
 * progress before the plot announces it. After that, a scene's initializer chooses the starting
 * state, runs the component mapped to it and raises those same two events. The saved file and a
 * text trace let the tests check the order of these steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "game/game_state/GameEnder.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/GameState.h"
#include "game/game_state/IPlotAnalytics.h"
#include "game/game_state/Plot.h"
#include "game/game_state/PlotInitializer.h"
#include "game/game_state/ScenePlot.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/DifficultyData.h"
#include "game/game_state/data/ScenesData.h"
#include "game/game_state/save/GameProgress.h"
#include "game/save/GeneralSerializationData.h"
#include "support/World.h"

namespace MainGame::States::GameProgress {
namespace {

using ::testing::ElementsAre;

// "Farm_state=Default" for every parameter sent, in order.
class RecordingPlotAnalytics final : public IPlotAnalytics {
public:
    void LogParameter(std::string_view name, FarmState state) override { Record(name, state); }
    void LogParameter(std::string_view name, LairState state) override { Record(name, state); }
    void LogParameter(std::string_view name, SewerageState state) override { Record(name, state); }
    void LogParameter(std::string_view name, ForestState state) override { Record(name, state); }
    void LogParameter(std::string_view name, CircusState state) override { Record(name, state); }

    std::vector<std::string> sent;

private:
    // The overloads above share this formatter, so changes of different locations land in one list
    // and their order can be compared.
    template <class E>
    void Record(std::string_view name, E state) {
        sent.push_back(std::string(name) + "=" + std::string(EnumName(state)));
    }
};

// Binary mode keeps the bytes as written, with no newline translation. A file that cannot be
// opened gives an empty string.
std::string ReadStateFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The project's plot services over a real game progress whose only record is the plot.
class PlotUpdateTest : public ::testing::Test {
protected:
    // The members' default initialisers have run by now, so the body only builds what depends on
    // them, in order: progress needs gameState, and update needs progress.
    PlotUpdateTest() {
        gameState = std::make_shared<GameState>(settings, transfer, scenesData);
        // The plot is passed both as the only serializer and as the only clearable, so the scene
        // states in the file come from it alone.
        progress = std::make_shared<Serialization::GameProgress>(
            std::vector<std::shared_ptr<Serialization::IProgressSerializer>>{plot},
            std::vector<std::shared_ptr<Serialization::IClearable>>{plot},
            std::make_shared<Serialization::GeneralSerializationData>(), gameState,
            std::make_shared<GameEnder>());
        update =
            std::make_unique<Plot::Update>(plot, farm, lair, forest, sewerage, circus, progress, analytics);
    }

    // Returns the file's text from the SceneStates key to the end, so expected values start
    // without the key's opening quote and need not list the fields before it. The result is empty
    // if the key or the file is absent.
    [[nodiscard]] std::string SavedSceneStates() const {
        const std::string file = ReadStateFile(world.data.Path() / "state.nq3");
        const auto at = file.find("SceneStates");
        return at == std::string::npos ? std::string() : file.substr(at);
    }

    // As the first member, the world is constructed before the services and destroyed after them,
    // so its data folder is there for their whole life.
    hush_test::World world;
    std::shared_ptr<GameSettings> settings =
        std::make_shared<GameSettings>(std::make_shared<Data::DifficultyData>());
    std::shared_ptr<const Data::Scenes::ScenesData> scenesData = std::make_shared<Data::Scenes::ScenesData>();
    std::shared_ptr<Scenes::SceneTransfer> transfer = std::make_shared<Scenes::SceneTransfer>(scenesData);
    std::shared_ptr<GameState> gameState;
    std::shared_ptr<Plot> plot = std::make_shared<Plot>();
    std::shared_ptr<FarmPlot> farm = std::make_shared<FarmPlot>(plot);
    std::shared_ptr<LairPlot> lair = std::make_shared<LairPlot>(plot);
    std::shared_ptr<ForestPlot> forest = std::make_shared<ForestPlot>(plot);
    std::shared_ptr<SeweragePlot> sewerage = std::make_shared<SeweragePlot>(plot);
    std::shared_ptr<CircusPlot> circus = std::make_shared<CircusPlot>(plot);
    std::shared_ptr<RecordingPlotAnalytics> analytics = std::make_shared<RecordingPlotAnalytics>();
    std::shared_ptr<Serialization::GameProgress> progress;
    std::unique_ptr<Plot::Update> update;
};

TEST_F(PlotUpdateTest, EachLocationsChangeReachesItsFieldAndAnalytics) {
    lair->OnStateChanged.Invoke(LairState::Default);
    sewerage->OnStateChanged.Invoke(SewerageState::Default);
    forest->OnStateChanged.Invoke(ForestState::Default);
    // YsolAbduct is short of the farm's end, so this change must leave the circus at Default.
    farm->OnStateChanged.Invoke(FarmState::YsolAbduct);

    EXPECT_EQ(farm->GetCurrentState(), FarmState::YsolAbduct);
    EXPECT_EQ(lair->GetCurrentState(), LairState::Default);
    EXPECT_EQ(sewerage->GetCurrentState(), SewerageState::Default);
    EXPECT_EQ(circus->GetCurrentState(), CircusState::Default) << "no location touches another";
    EXPECT_THAT(analytics->sent, ElementsAre("Lair_state=Default", "Sewerage_state=Default",
                                             "Forest_state=Default", "Farm_state=YsolAbduct"));
}

TEST_F(PlotUpdateTest, TheFarmsEndEndsTheCircusBeforeItIsReported) {
    CircusState circusWhenSent = CircusState::Default;
    // The update service subscribed earlier, in the fixture, so the circus must already be at End
    // when this later handler looks.
    farm->OnStateChanged.Subscribe([&](FarmState) { circusWhenSent = plot->CircusState(); });
    farm->OnStateChanged.Invoke(FarmState::End);

    EXPECT_EQ(circusWhenSent, CircusState::End);
    EXPECT_THAT(analytics->sent, ElementsAre("Farm_state=End")) << "the circus's own parameter is not sent";
    // One event changed two fields: 3 is the farm's End and 1 is the circus's End.
    EXPECT_EQ(plot->GetSerializedData(),
              R"({"Data":{"FarmState":3,"LairState":0,"SewerageState":0,"ForestState":0,"CircusState":1}})");
}

TEST_F(PlotUpdateTest, AChangeWaitsForTheCheckpointWhichSavesBeforeItIsAnnounced) {
    farm->OnStateChanged.Invoke(FarmState::Default);
    // The file already exists with an empty scene-state text, so it is the unchanged value that
    // shows nothing was written.
    EXPECT_EQ(SavedSceneStates(), R"(SceneStates":""})") << "a change alone writes nothing";

    std::vector<std::string> announced;
    // The handler reads the file at the moment of the announcement; a save made only afterwards
    // would show up here as the old empty text.
    plot->OnStateInitialized.Subscribe([&] { announced.push_back(SavedSceneStates()); });
    engine::LogCapture log;
    // The change was the farm's but the checkpoint is the sewerage's: one location's checkpoint
    // saves the whole plot.
    sewerage->OnStateInitialized.Invoke();

    // The plot's JSON is stored as a string inside the outer JSON, hence the escaped quotes.
    // FarmState 1 is Default.
    EXPECT_THAT(announced, ElementsAre(R"(SceneStates":"{\"Data\":{\"FarmState\":1,\"LairState\":0,)"
                                       R"(\"SewerageState\":0,\"ForestState\":0,\"CircusState\":0}}"})"));
    EXPECT_TRUE(log.Contains("Save plot in file"));
}

TEST_F(PlotUpdateTest, DisposedItHearsNoPlotAgain) {
    // Both kinds of subscription must end: the change leaves the plot at Start and sends nothing,
    // and the checkpoint is not passed on.
    update->Dispose();
    farm->OnStateChanged.Invoke(FarmState::End);
    bool announced = false;
    plot->OnStateInitialized.Subscribe([&] { announced = true; });
    farm->OnStateInitialized.Invoke();

    EXPECT_EQ(plot->FarmState(), FarmState::Start);
    EXPECT_TRUE(analytics->sent.empty());
    EXPECT_FALSE(announced);
}

// A state component that tells what the framework asked of it; its initialisation ends when the test says.
class TracedFarmState final : public engine::Behaviour, public IGameState<FarmState>, public ISpawnPlacer {
public:
    void Enter() override { trace->push_back("enter " + name()); }
    engine::Task<> Initialize() override {
        trace->push_back("initialize " + name());
        // The trace entry is pushed before this wait, so it is visible while initialisation is
        // still pending. An exception set on the source is rethrown here and fails the task.
        co_await done.GetTask();
    }
    // Returning the component's own transform lets a test tell from the object's name which state
    // was chosen.
    engine::Transform* GetPlayerSpawn() override { return &transform(); }
    engine::Transform* GetAntagonistSpawn() override { return nullptr; }

    std::vector<std::string>* trace = nullptr;
    engine::TaskCompletionSource<> done;
};

class PlotInitializerTest : public ::testing::Test {
protected:
    PlotInitializerTest() {
        // Logs the state carried by the event beside the initializer's own current state, which
        // shows whether the initializer had moved on before raising it. The initializer pointer is
        // assigned further down and is read only when the event fires.
        farm->OnStateChanged.Subscribe([this](FarmState state) {
            trace.push_back("changed " + std::string(EnumName(state)) + " (current " +
                            std::string(EnumName(initializer->CurrentState())) + ")");
        });
        farm->OnStateInitialized.Subscribe([this] { trace.push_back("initialized"); });
        // The object names equal the enum names, which a test compares through EnumName.
        // YsolAbduct gets no object, which leaves one state without a component.
        for (const auto* name : {"Start", "Default", "End"}) {
            auto& state = world.Scene().CreateGameObject(name).AddComponent<TracedFarmState>();
            state.trace = &trace;
            states.push_back(&state);
        }
        initializer = &world.Scene().CreateGameObject("Level").AddComponent<FarmInitializer>();
        const FarmState keys[] = {FarmState::Start, FarmState::Default, FarmState::End};
        // Keys and components pair up by position, so states[0] is Start, states[1] is Default and
        // states[2] is End.
        for (int i = 0; i < 3; ++i) initializer->_states[keys[i]] = states[i];
    }

    hush_test::World world;
    std::shared_ptr<Plot> plot = std::make_shared<Plot>();
    std::shared_ptr<FarmPlot> farm = std::make_shared<FarmPlot>(plot);
    std::vector<std::string> trace;
    std::vector<TracedFarmState*> states;
    FarmInitializer* initializer = nullptr;
};

TEST_F(PlotInitializerTest, TheSceneStartsInTheSavedStateOrInItsOwn) {
    struct Case {
        const char* name;
        bool specific;
        FarmState saved;
        FarmState expected;
    };
    const Case cases[] = {
        {"cleared record", false, FarmState::Start, FarmState::Start},
        {"saved state", false, FarmState::End, FarmState::End},
        {"specific state over the saved one", true, FarmState::End, FarmState::Default},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plot->SetFarmState(c.saved);
        initializer->_specificState = c.specific;
        // Set in each case, but it counts only when _specificState is true; otherwise the saved
        // state wins.
        initializer->_initState = FarmState::Default;
        // The same initializer is constructed again for each case, so Construct has to take up the
        // new saved state and flags each time.
        initializer->Construct(farm);

        EXPECT_EQ(initializer->CurrentState(), c.expected);
        EXPECT_EQ(initializer->SpawnPlacer()->GetPlayerSpawn()->gameObject().name(), EnumName(c.expected));
    }
}

TEST_F(PlotInitializerTest, InitializeReportsTheStateAndTheCheckpointOnceTheStateIsReady) {
    initializer->Construct(farm);
    initializer->Initialize();
    // Initialize has returned although the state's task is still pending, so the checkpoint is not
    // in the trace yet.
    EXPECT_THAT(trace, ElementsAre("changed Start (current Start)", "initialize Start"));

    states[0]->done.SetResult();
    // The step gives the code waiting on the state a chance to continue before the trace is read.
    world.Step();
    EXPECT_THAT(trace, ElementsAre("changed Start (current Start)", "initialize Start", "initialized"));
}

TEST_F(PlotInitializerTest, AFailedInitialisationMakesNoCheckpoint) {
    initializer->Construct(farm);
    engine::LogCapture log;
    initializer->Initialize();
    states[0]->done.SetException(std::make_exception_ptr(engine::InvalidOperationException("broken")));
    world.Step();

    // The failed task leaves out the initialized event. As that event is what triggers a save, a
    // level that did not come up leaves the saved progress alone.
    EXPECT_THAT(trace, ElementsAre("changed Start (current Start)", "initialize Start"));
}

TEST_F(PlotInitializerTest, ChangeStateMovesTheSceneOnAndEntersTheNextState) {
    initializer->Construct(farm);
    initializer->ChangeState(FarmState::Default);

    EXPECT_EQ(initializer->CurrentState(), FarmState::Default);
    // The current state has already moved when the change is announced, and the component is
    // entered afterwards. There is no initialized entry, so changing state makes no checkpoint by
    // itself.
    EXPECT_THAT(trace, ElementsAre("changed Default (current Default)", "enter Default"));
}

TEST_F(PlotInitializerTest, AStateWithoutAComponentCannotBeStartedOrEntered) {
    plot->SetFarmState(FarmState::YsolAbduct);
    // Construct accepts a saved state that has no component; the error comes only when the
    // component is needed.
    initializer->Construct(farm);

    // Turns a call into the text of its engine exception, or "no error" if it returns, so a
    // missing throw appears as a plain text mismatch.
    const auto message = [](auto&& call) {
        try {
            call();
        } catch (const engine::Exception& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([&] { (void)initializer->SpawnPlacer(); }), "Cannot get state");
    EXPECT_EQ(message([&] { initializer->Initialize(); }), "Cannot get state");
    EXPECT_EQ(message([&] { initializer->ChangeState(FarmState::YsolAbduct); }), "Cannot get state");
    // The component must be looked up before the change is announced. In the other order the trace
    // would hold a changed entry, and an update service listening to the farm would record a state
    // the scene cannot run.
    EXPECT_TRUE(trace.empty()) << "nothing is reported for a state the scene lacks";
    EXPECT_EQ(initializer->CurrentState(), FarmState::YsolAbduct);
}

}  // namespace
}  // namespace MainGame::States::GameProgress
