// The scene flow of a run: the menu builds the project, its options follow the stored settings, a new game
// carries the player through the scene transfer to the location, whose own container starts the level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/SceneContext.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Toggle.h"
#include "game/antagonist/Antagonist.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/composition/LevelStarter.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/SceneTransfer.h"
#include "game/interaction/Interactor.h"
#include "game/interaction/OpenInteraction.h"
#include "game/presentation/audio/SoundsPlayer.h"
#include "game/ui/hud/SelectGraphics.h"
#include "game/ui/options/MainGameOptions.h"
#include "support/TempFolder.h"

namespace {

using ::testing::Contains;

// Each test drives a whole GameRun over its own application, scene manager and input manager: Boot
// brings up the menu, StartNewGame moves on to the demo location, and the checks read the
// containers, the active scene and the captured log. SceneContainer follows the current scene, so
// a container or component taken in the menu must not be used once the location has replaced it.
// The content root is shared by the whole process, which is why the fixture sets it on entry and
// puts the tests' own content back on exit.
class SceneFlow : public ::testing::Test {
protected:
    // The members are built before this body runs, so the GameRun already exists when the content
    // root, the registrations and the input mapping are set. Boot, called by each test, comes
    // after all of them.
    SceneFlow() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/content");
        CompositeRoot::RegisterGameContent();
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        input.Configure("Input/Default");
    }
    ~SceneFlow() override {
        // Left to the member destructors, the run would go only after this body, with the content
        // root already switched back.
        run.reset();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    // Declaration order matters: the run takes the three engine objects, so it comes last, and the
    // log capture stands before the application to cover its whole life.
    hush_test::TempDataFolder folder;
    engine::LogCapture log;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run =
        std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
};

TEST_F(SceneFlow, TheMenuBuildsTheProjectAndANewGameStartsTheLocation) {
    // Stored before Boot, since the checks expect the first load to pick them up: the graphics
    // level already in the menu, the volume in the location.
    engine::Preferences::Instance().SetString("Graphics", "Low");
    engine::Preferences::Instance().SetFloat("Sound", 0.25f);
    run->Boot();
    auto& project = run->ProjectContainer();
    auto transfer = project.Resolve<MainGame::Scenes::SceneTransfer>();
    EXPECT_EQ(transfer->CurrentScene(), "menu") << "the project is built while the menu loads";
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 2) << "the stored graphics level Low";
    engine::Container* menu = run->SceneContainer();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu->TryResolve<CompositeRoot::MainGameOptions>(), nullptr);
    auto* lowLabel = scenes.ActiveScene().Find("Menu/Difficulty/Low");
    ASSERT_NE(lowLabel, nullptr);
    EXPECT_TRUE(lowLabel->GetComponent<engine::Toggle>()->isOn()) << "the stored difficulty is picked";

    // Subscribed after Boot, so the list holds the new game's transfer alone. The last handler
    // reads the active scene as it fires, so "loaded demo" also shows that the location is active
    // by then.
    std::vector<std::string> events;
    transfer->OnSceneLoading.Subscribe([&] { events.push_back("loading"); });
    transfer->OnGameSceneLoading.Subscribe([&] { events.push_back("game scene loading"); });
    transfer->OnSceneLoaded.Subscribe([&] { events.push_back("loaded " + scenes.ActiveScene().path()); });
    run->StartNewGame();
    // No frame is stepped in between: the transfer is complete when StartNewGame returns, and an
    // event fired twice would fail the match as well.
    EXPECT_THAT(events, ::testing::ElementsAre("loading", "game scene loading", "loaded demo"));
    EXPECT_THAT(log.Messages(), Contains("Loading 100%"));
    EXPECT_EQ(engine::SceneContext::Of(scenes.GetSceneAt(0)), run->SceneContainer());
    EXPECT_EQ(scenes.sceneCount(), 1) << "the menu went with its container";

    // The level started: frame rate and sleep, the scene's music, the spawns.
    engine::Container* level = run->SceneContainer();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(engine::Screen::targetFrameRate(), 60);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    app.StepFrames(5);
    auto antagonist = level->Resolve<MainGame::AntagonistBrain::Antagonist>();
    EXPECT_FLOAT_EQ(antagonist->Position().z, -7.0f);
    // The music fades in once the first half of the sounds data's smooth duration (2 s) is over.
    app.StepSeconds(1.1);
    auto music = project.Resolve<MainGame::Audio::SoundsPlayer>("GameplayMusic");
    ASSERT_NE(music->CurrentClip(), nullptr);
    EXPECT_EQ(music->CurrentClip()->name(), "DemoAmbience");
    EXPECT_TRUE(music->IsPlaying());
    // The settings page of the location applied the stored volume to the mixer, in dB.
    float decibels = 1;
    // The value starts at 1 so that an untouched variable can't pass for the expected one.
    ASSERT_TRUE(
        engine::Content::LoadAsset<engine::AudioMixer>("Audio/Mixer")->GetFloat("SoundVolume", decibels));
    // The stored 0.25 gives -40 dB, not the -12 dB or so of 20 * log10(0.25), so the settings use
    // a scale of their own.
    EXPECT_FLOAT_EQ(decibels, -40.0f);
    // Covers errors logged since the fixture was built; exceptions are a separate log type and
    // aren't counted here.
    EXPECT_FALSE(log.Messages(engine::LogType::Error).size())
        << ::testing::PrintToString(log.Messages(engine::LogType::Error));

    // The location's graphics selector reaches the settings; focus notices reach the level.
    auto* graphics = scenes.ActiveScene().FindObjectOfType<MainGame::UI::SelectGraphics>();
    ASSERT_NE(graphics, nullptr);
    auto* dropdown = graphics->GetComponent<engine::Dropdown>();
    ASSERT_NE(dropdown, nullptr);
    EXPECT_EQ(dropdown->value(), 0) << "the stored level Low, shown";
    // The dropdown's index and the engine's quality level are numbered differently: Low is 0 here
    // and 2 there, High is 2 here and 4 there.
    dropdown->SetValue(2);
    EXPECT_EQ(project.Resolve<MainGame::GameSettings>()->GraphicsLevel(),
              MainGame::Graphics::GraphicsLevel::High);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
    auto* starter = scenes.ActiveScene().FindObjectOfType<MainGame::Scenes::LevelStarter>();
    ASSERT_NE(starter, nullptr);
    std::vector<bool> paused;
    starter->OnApplicationPaused.Subscribe([&](bool p) { paused.push_back(p); });
    // Losing focus counts as a pause, so the focus flag arrives inverted (false gives true, true
    // gives false), while the pause flag arrives as it is.
    app.NotifyFocus(false);
    app.NotifyFocus(true);
    app.NotifyPause(true);
    EXPECT_THAT(paused, ::testing::ElementsAre(true, false, true));
}

TEST_F(SceneFlow, ALocationLeftAndLoadedAgainKeepsItsDoors) {
    run->Boot();
    run->StartNewGame();
    run->Play("Scripts/Demo", 300);
    // Looks the door up in the active scene on each call, so after the reload it finds the new
    // object instead of a pointer into the destroyed scene.
    auto door = [&](const char* name) {
        auto* object = scenes.ActiveScene().Find(name);
        return object ? object->GetComponent<MainGame::Interaction::OpenInteraction>() : nullptr;
    };
    ASSERT_NE(door("CellarDoor"), nullptr);
    EXPECT_EQ(door("CellarDoor")->StateTitle(), MainGame::States::Opening::OpeningState::Open);
    // The Ref turns false when its target is destroyed. The scene is reloaded under the same name,
    // so its path couldn't tell the old one from the new.
    engine::Ref<engine::Transform> oldLeaf(scenes.ActiveScene().Find("CellarDoor/Leaf")
                                               ? &scenes.ActiveScene().Find("CellarDoor/Leaf")->transform()
                                               : nullptr);

    // Leaving for a gameplay scene records the states; the scene built again from its file restores them.
    auto transfer = run->ProjectContainer().Resolve<MainGame::Scenes::SceneTransfer>();
    transfer->Load("demo");
    // Load only begins the transfer; these frames carry it through.
    app.StepFrames(10);
    EXPECT_FALSE(oldLeaf) << "the old scene went";
    ASSERT_NE(door("CellarDoor"), nullptr);
    EXPECT_EQ(door("CellarDoor")->StateTitle(), MainGame::States::Opening::OpeningState::Open);
    EXPECT_EQ(door("PantryDoor")->StateTitle(), MainGame::States::Opening::OpeningState::Open);
    // A door still locked shows that the restore works door by door and doesn't simply open them
    // all.
    EXPECT_EQ(door("VaultDoor")->StateTitle(), MainGame::States::Opening::OpeningState::Locked);
    app.StepSeconds(1.5);
    const auto* leaf = scenes.ActiveScene().Find("CellarDoor/Leaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_NEAR(leaf->transform().localEulerAngles().y, 90.0f, 0.5f) << "the restored door stands open";
}

// The demo script presses interact three times in its first 300 frames; the drop vibration answers each.
TEST_F(SceneFlow, EveryInteractPressOfTheDemoVibrates) {
    // Recording starts before Boot, so a vibration from the menu or the level's start would break
    // the exact match below: three presses, each a tap and a stop, six calls in all.
    engine::HapticsRecord haptics;
    run->Boot();
    run->StartNewGame();
    run->Play("Scripts/Demo", 300);
    const auto tap = engine::HapticsCall::Preset(engine::HapticPreset::LightImpact);
    const auto stop = engine::HapticsCall::Stopped();
    EXPECT_THAT(haptics.Calls(), ::testing::ElementsAre(tap, stop, tap, stop, tap, stop));
    EXPECT_THAT(log.Messages(), Contains("Haptics: preset LightImpact"));
}

TEST_F(SceneFlow, ASecondTransferWhileTheFirstLoadsChangesNothing) {
    run->Boot();
    auto transfer = run->ProjectContainer().Resolve<MainGame::Scenes::SceneTransfer>();
    // With no frame stepped after it, this load is still under way when the second one is asked
    // for.
    transfer->Load("demo");
    int loading = 0;
    transfer->OnSceneLoading.Subscribe([&] { ++loading; });
    transfer->Load("menu");
    EXPECT_EQ(loading, 0);
    EXPECT_EQ(transfer->CurrentScene(), "demo");
    // The refusal reaches the log as an exception entry and isn't thrown at the caller, so the
    // test goes on without a catch.
    EXPECT_THAT(log.Messages(engine::LogType::Exception),
                Contains(::testing::HasSubstr("The scene is already loading")));
    // The refused request must not disturb the first, which still ends in the demo.
    app.StepFrames(10);
    EXPECT_EQ(scenes.ActiveScene().path(), "demo");
}

}  // namespace
