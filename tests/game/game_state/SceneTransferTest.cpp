// Scene transfers: the order of their events, animation and callback, the current scene, one transfer at a
// time, the loader's own refusals, and the load screen that shows the progress.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/TaskCompletionSource.h"
#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Exception.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UI.h"
#include "game/core/IAnimatable.h"
#include "game/game_state/AsyncSceneLoader.h"
#include "game/game_state/LoadScreen.h"
#include "game/game_state/SceneTransfer.h"
#include "support/World.h"

using namespace MainGame;
using namespace MainGame::Scenes;
using ::testing::Contains;
using ::testing::ElementsAre;

namespace {

// An animation that ends when the test says so. Until the gate is set the transfer has to wait,
// however many frames pass.
class GateAnimation : public IAnimatable {
public:
    engine::Task<void> Play() override {
        // Logged before the wait, so the trace shows when the animation started and not when it
        // ended.
        trace->push_back("animation");
        auto task = gate.GetTask();
        co_await task;
    }
    // Has to be set before the transfer plays the animation, because Play writes through it.
    std::vector<std::string>* trace = nullptr;
    engine::TaskCompletionSource<void> gate;
};

class RecordingProgress : public IProgressable {
public:
    void Report(float value) override { values.push_back(value); }
    std::vector<float> values;
};

class SceneTransferTest : public ::testing::Test {
protected:
    SceneTransferTest() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        engine::SceneContext::InstallSceneSource(world.scenes);
        // Loaded before the transfer exists, so the transfer starts with flow/Menu as its current
        // scene and this load leaves nothing in the trace.
        world.scenes.LoadScene("flow/Menu");
        data = std::make_shared<Data::Scenes::ScenesData>(engine::SceneReference{"flow/Menu"},
                                                          engine::SceneReference{"flow/Level"},
                                                          engine::SceneReference{}, engine::SceneReference{});
        transfer = std::make_unique<SceneTransfer>(data);
        // Logs the current scene as the handler sees it. It has not changed yet, so a "loading"
        // line names the scene being left.
        transfer->OnSceneLoading.Subscribe(
            [this] { trace.push_back("loading " + transfer->CurrentScene()); });
        transfer->OnGameSceneLoading.Subscribe([this] { trace.push_back("game scene loading"); });
        // Asks the scene manager instead of the transfer, so a "loaded" line names the scene that
        // really became active.
        transfer->OnSceneLoaded.Subscribe(
            [this] { trace.push_back("loaded " + world.scenes.ActiveScene().path()); });
    }

    // Loads advance with the world's frames, so a test has to step before it looks at the active
    // scene.
    void StepUntilLoaded(int frames = 10) { world.Step(frames); }

    hush_test::World world;
    std::shared_ptr<Data::Scenes::ScenesData> data;
    std::unique_ptr<SceneTransfer> transfer;
    std::vector<std::string> trace;
};

// Going to the level raises both loading events; going back to the menu raises only the general
// one, so the second transfer adds two lines and not three.
TEST_F(SceneTransferTest, TheFirstSceneIsCurrentAndOnlyGameScenesRaiseTheGameEvent) {
    EXPECT_EQ(transfer->CurrentScene(), "flow/Menu");
    transfer->Load(engine::SceneReference{"flow/Level"});
    StepUntilLoaded();
    transfer->Load("flow/Menu");
    StepUntilLoaded();
    EXPECT_THAT(trace, ElementsAre("loading flow/Menu", "game scene loading", "loaded flow/Level",
                                   "loading flow/Level", "loaded flow/Menu"));
    EXPECT_EQ(transfer->CurrentScene(), "flow/Menu");
}

TEST_F(SceneTransferTest, TheSceneBecomesCurrentAfterTheAnimationAndTheCallback) {
    GateAnimation animation;
    animation.trace = &trace;
    transfer->Load("flow/Level", &animation,
                   [this] { trace.push_back("callback " + transfer->CurrentScene()); });
    // Five frames pass and nothing moves, which shows that the transfer waits for the animation
    // and not for a fixed time.
    world.Step(5);
    EXPECT_EQ(transfer->CurrentScene(), "flow/Menu");
    EXPECT_EQ(world.scenes.ActiveScene().path(), "flow/Menu");
    // The waiting transfer resumes inside this call. When it returns, the callback has run, still
    // seeing flow/Menu, and the current scene is already flow/Level without another frame.
    animation.gate.SetResult();
    EXPECT_EQ(transfer->CurrentScene(), "flow/Level");
    StepUntilLoaded();
    EXPECT_THAT(trace, ElementsAre("loading flow/Menu", "game scene loading", "animation",
                                   "callback flow/Menu", "loaded flow/Level"));
}

TEST_F(SceneTransferTest, ASecondTransferWhileOneLoadsIsRefusedBeforeAnythingChanges) {
    transfer->Load("flow/Level");
    // Drops the lines of the first transfer, so an empty trace below means that the refused one
    // raised no event.
    trace.clear();
    auto second = transfer->PlayLoadAnimation("flow/Menu");
    // The refusal is carried by the returned task and is thrown when its result is asked for, not
    // by the call above.
    EXPECT_THROW(second.GetResult(), engine::InvalidOperationException);
    EXPECT_TRUE(trace.empty());
    // With no animation to wait for, the first transfer made flow/Level current at once, although
    // its load is still running.
    EXPECT_EQ(transfer->CurrentScene(), "flow/Level");
    StepUntilLoaded();
    EXPECT_EQ(world.scenes.ActiveScene().path(), "flow/Level");
    EXPECT_FALSE(transfer->IsLoading());
    // Free again once the load is done.
    transfer->Load("flow/Menu");
    StepUntilLoaded();
    EXPECT_EQ(world.scenes.ActiveScene().path(), "flow/Menu");
}

TEST_F(SceneTransferTest, TheLoaderReportsProgressAndRefusesABusyOrMissingLoad) {
    AsyncSceneLoader loader;
    RecordingProgress progress;
    auto load = loader.Load("flow/Level", engine::LoadSceneMode::Single, &progress);
    auto busy = loader.Load("flow/Menu", engine::LoadSceneMode::Single);
    // Caught by hand because the message is checked as well as the type.
    try {
        busy.GetResult();
        ADD_FAILURE() << "a second load ran";
    } catch (const engine::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "The scene is already loading");
    }
    StepUntilLoaded();
    EXPECT_TRUE(load.IsCompleted());
    ASSERT_FALSE(progress.values.empty());
    EXPECT_FLOAT_EQ(progress.values.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.values.back(), 1.0f);

    auto missing = loader.Load("flow/Nowhere", engine::LoadSceneMode::Single);
    // A scene that does not exist fails at once, without a frame. The broken one below is accepted
    // first and fails while it loads, which also shows that a failed load leaves the loader free
    // for the next.
    EXPECT_THROW(missing.GetResult(), engine::ArgumentException);
    auto broken = loader.Load("flow/Broken", engine::LoadSceneMode::Single);
    StepUntilLoaded();
    EXPECT_THROW(broken.GetResult(), engine::InvalidDataException);

    // With no loaded scene waiting, this logs a message and does not throw.
    loader.Activate();
    EXPECT_THAT(world.Log(), ::testing::Contains("The scene has not been loaded"));
}

// The project's load screen survives the loads it shows; its slider follows every report up to the end.
TEST_F(SceneTransferTest, TheLoadScreenShowsTheProgressOnItsSliderAndInTheLog) {
    // The template names its components, so their types are registered before it is loaded.
    engine::UI::RegisterContent();
    engine::Content::RegisterComponent<LoadScreen>("LoadScreen");
    engine::GameObject& object =
        engine::Content::Instantiate(*engine::Content::LoadTemplate("flow/LoadScreen"));
    // The transfer replaces the active scene, and the screen would be destroyed along with the old
    // one.
    engine::DontDestroyOnLoad(object);
    auto* screen = object.GetComponent<LoadScreen>();
    auto* slider = object.GetComponent<engine::Slider>();
    ASSERT_TRUE(screen && slider);
    std::vector<float> shown;
    slider->onValueChanged.Subscribe([&shown](float value) { shown.push_back(value); });

    // A transfer of its own with a screen attached; the fixture's transfer has none.
    SceneTransfer withScreen(data, engine::Ref<LoadScreen>(screen));
    withScreen.Load("flow/Level");
    StepUntilLoaded();
    ASSERT_EQ(world.scenes.ActiveScene().path(), "flow/Level");
    ASSERT_FALSE(shown.empty());
    // Progress may repeat a value but never goes back.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_FLOAT_EQ(shown.back(), 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), screen->Value());
    EXPECT_THAT(world.Log(), Contains("Loading 100%"));

    // A screen without a slider still logs.
    auto& bare = object.AddComponent<LoadScreen>();
    bare.Report(0.5f);
    EXPECT_FLOAT_EQ(bare.Value(), 0.5f);
    // The second screen sits on the same object, yet the slider keeps 1.0: a screen added in code
    // does not look for a slider by itself.
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_THAT(world.Log(), Contains("Loading 50%"));
}

TEST_F(SceneTransferTest, OnlyScenesOfTheContentAreInTheList) {
    EXPECT_TRUE(SceneTransfer::IsSceneInList("flow/Level"));
    EXPECT_FALSE(SceneTransfer::IsSceneInList("flow/Nowhere"));
    // A path that climbs out of the content root gets a plain false, like a misspelled name.
    EXPECT_FALSE(SceneTransfer::IsSceneInList("../../etc/passwd"));
    EXPECT_FALSE(SceneTransfer::IsSceneInList(""));
}

}  // namespace
