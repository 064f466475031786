// The graphics half of the game settings: the stored level and its defaults per platform, the order of a
// change, and the followers that apply the level to the engine, the materials and the scene's components.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameStateFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Camera.h"
#include "engine/render/LightEffects.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/VisualSettings.h"
#include "game/game_state/graphics/ChangeCameraGraphics.h"
#include "game/game_state/graphics/ChangeGraphics.h"
#include "game/game_state/graphics/ChangeGraphicsQuality.h"
#include "game/game_state/graphics/SwitchLightBeam.h"

namespace {

using MainGame::Difficulty;
using MainGame::GameSettings;
using MainGame::Data::GraphicsData;
using MainGame::Graphics::GraphicsLevel;
using ::testing::ElementsAre;

// Both asset types are registered before the load, and the root is pointed at the test content, so
// the levels and shader names checked below come from test assets.
std::shared_ptr<const GraphicsData> LoadTestGraphics() {
    engine::Content::RegisterAsset<MainGame::Data::GraphicsSettings>("GraphicsSettings");
    engine::Content::RegisterAsset<GraphicsData>("GraphicsData");
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    return engine::Content::LoadAsset<GraphicsData>("graphics/Data");
}

class GraphicsTest : public ::testing::Test {
protected:
    // Settings read the stored preferences while they are built, so each call shows what a new
    // start would see at that moment.
    std::shared_ptr<GameSettings> Make(bool pc = false) {
        auto platform = std::make_shared<PlatformSettings>(pc, pc ? Platforms::PC : Platforms::Mobile);
        return std::make_shared<GameSettings>(difficulties, graphics, platform);
    }
    // Stores the text first and builds afterwards; in the other order the new settings would miss
    // it.
    std::shared_ptr<GameSettings> StartWith(const char* stored, bool pc = false) {
        auto& preferences = engine::Preferences::Instance();
        preferences.SetString("Graphics", stored);
        (void)preferences.Save();
        return Make(pc);
    }

    // Declared first so that it exists before the members below load assets and read preferences,
    // and is destroyed after them.
    hush_test::World world;
    std::shared_ptr<const MainGame::Data::DifficultyData> difficulties = hush_test::LoadTestDifficulties();
    std::shared_ptr<const GraphicsData> graphics = LoadTestGraphics();
};

TEST_F(GraphicsTest, WithoutPreferencesTheDifficultyIsLowAndTheGraphicsDependOnThePlatform) {
    EXPECT_EQ(Make()->GraphicsLevel(), GraphicsLevel::Medium);
    EXPECT_EQ(Make(true)->GraphicsLevel(), GraphicsLevel::High);
    EXPECT_EQ(GameSettings(difficulties).GraphicsLevel(), GraphicsLevel::Medium) << "no platform: mobile";
    // Three settings were built above, and each logs its difficulty and then its graphics, which
    // gives six lines.
    EXPECT_THAT(world.Log(), ElementsAre("Difficulty is Low", "Graphics is Medium", "Difficulty is Low",
                                         "Graphics is High", "Difficulty is Low", "Graphics is Medium"));
    EXPECT_FALSE(engine::Preferences::Instance().HasKey("Graphics")) << "reading writes nothing";
}

TEST_F(GraphicsTest, TheStoredLevelIsAMemberNameOrTheNumberOfOne) {
    // Names are case sensitive, and a number must be the whole text and belong to a member. The
    // rejected rows use a platform whose default differs from the tempting reading: "1x" on PC
    // gives High, not the Medium that 1 stands for, and "low" on mobile gives Medium, not Low.
    const std::tuple<const char*, bool, GraphicsLevel> cases[] = {
        {"Low", false, GraphicsLevel::Low},  {"High", false, GraphicsLevel::High},
        {"0", true, GraphicsLevel::Low},     {"low", false, GraphicsLevel::Medium},
        {"low", true, GraphicsLevel::High},  {"", true, GraphicsLevel::High},
        {"7", false, GraphicsLevel::Medium}, {"1x", true, GraphicsLevel::High},
    };
    for (const auto& [stored, pc, expected] : cases) {
        const auto settings = StartWith(stored, pc);
        EXPECT_EQ(settings->GraphicsLevel(), expected) << '"' << stored << "\" pc " << pc;
        // A rejected text must still end on a level that has settings, so asking for them may not
        // throw.
        EXPECT_NO_THROW((void)settings->GetGraphicsSettings()) << '"' << stored << '"';
    }
}

TEST_F(GraphicsTest, AChangeIsAnnouncedBeforeThePreferenceHoldsItAndPicksItsSettings) {
    auto settings = Make();
    std::vector<std::string> seen;
    // Records three things at the moment of the event: the level, the stored preference and the
    // shader of the chosen settings.
    const auto watching = settings->OnGraphicsChanged.Subscribe([&] {
        seen.push_back(std::string(EnumName(settings->GraphicsLevel())) + "/" +
                       engine::Preferences::Instance().GetString("Graphics", "none") + "/" +
                       settings->GetGraphicsSettings()->Shader());
    });
    settings->ChangeGraphics(GraphicsLevel::Low);
    settings->ChangeGraphics(GraphicsLevel::High);
    // The level and its settings are already new when followers run, while the preference still
    // has the old value: none before the first change, then Low while High is announced.
    EXPECT_THAT(seen, ElementsAre("Low/none/Shaders/Low", "High/Low/Shaders/High"));
    // Reads the file through a separate object, since the shared instance could hold the value
    // without having saved it.
    engine::Preferences onDisk(engine::DataFolder::Path() / engine::Preferences::FileName);
    EXPECT_EQ(onDisk.GetString("Graphics"), "High");
    EXPECT_EQ(StartWith("High")->GraphicsLevel(), GraphicsLevel::High);

    // The watcher asks for the settings, which throws for the value 3, so it must be gone before
    // the next change.
    settings->OnGraphicsChanged.Unsubscribe(watching);
    settings->ChangeGraphics(static_cast<GraphicsLevel>(3));
    // Three ways of having no settings, each with its own exception: a level without a member,
    // settings built without graphics data, and data that lacks the asset of the current level.
    EXPECT_THROW((void)settings->GetGraphicsSettings(), engine::NotImplementedException);
    GameSettings none(difficulties);
    EXPECT_THROW((void)none.GetGraphicsSettings(), engine::InvalidOperationException);
    GameSettings halfData(difficulties, engine::Content::LoadAsset<GraphicsData>("Game/GraphicsData"));
    EXPECT_THROW((void)halfData.GetGraphicsSettings(), engine::InvalidDataException) << "no Medium asset";
}

TEST_F(GraphicsTest, TheQualityLevelIsTheGraphicsLevelPlusTwoUntilDisposed) {
    auto settings = Make();
    // Starts at 0 without expensive changes, so the 3 and the flag checked below can come only
    // from the follower's construction.
    engine::QualitySettings::SetQualityLevel(0, false);
    auto follower = std::make_unique<MainGame::ChangeGraphics>(settings);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 3) << "Medium at once";
    EXPECT_TRUE(engine::QualitySettings::appliedExpensiveChanges());
    // Low is 0 and High is 2, giving 2 and 4. For the value 3 the sum would be 5, but the quality
    // stays at 4, the same as for High.
    const std::pair<GraphicsLevel, int> cases[] = {
        {GraphicsLevel::Low, 2}, {GraphicsLevel::High, 4}, {static_cast<GraphicsLevel>(3), 4}};
    for (const auto& [level, quality] : cases) {
        settings->ChangeGraphics(level);
        EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), quality) << EnumName(level);
    }
    follower->Dispose();
    // The disposed follower no longer reacts: Low would have set 2, but 4 remains.
    settings->ChangeGraphics(GraphicsLevel::Low);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 4);
    // Destroying a follower that was already disposed must work too, and no subscription may be
    // left behind.
    follower.reset();
    EXPECT_EQ(settings->OnGraphicsChanged.Count(), 0u);
}

TEST_F(GraphicsTest, EveryChangeableMaterialTakesTheShaderOfTheLevel) {
    auto settings = Make();
    // The starting shader belongs to no level, so a change made by the construction alone is
    // visible.
    auto wall = std::make_shared<engine::Material>("Shaders/Unset");
    auto floor = std::make_shared<engine::Material>("Shaders/Unset");
    // The null entry between the two materials has to be skipped; floor comes after it, so its
    // shader shows that the loop goes on.
    auto visual =
        std::make_shared<MainGame::VisualSettings>(MainGame::VisualSettings::Materials{wall, nullptr, floor});
    MainGame::Graphics::ChangeGraphicsQuality follower(settings, visual);
    EXPECT_EQ(wall->shader(), "Shaders/Medium");
    settings->ChangeGraphics(GraphicsLevel::Low);
    EXPECT_EQ(wall->shader(), "Shaders/Low");
    EXPECT_EQ(floor->shader(), "Shaders/Low");
    follower.Dispose();
    settings->ChangeGraphics(GraphicsLevel::High);
    EXPECT_EQ(floor->shader(), "Shaders/Low");

    const MainGame::VisualSettings defaults;
    EXPECT_EQ(defaults.DefaultMessageTime(), 3.5f);
    EXPECT_EQ(defaults.CatchCameraTime(), 0.15f);
    EXPECT_EQ(defaults.CatchCameraReturn(), 0.5f);
}

// A camera with a lens flare and a beam, each followed by its component, injected like scene objects.
class GraphicsComponentsTest : public GraphicsTest {
protected:
    // The order matters: the component types are registered before the template is instantiated,
    // and the container is bound and built before it injects the settings into the new components.
    // The settings member is already initialised when this body runs.
    GraphicsComponentsTest() {
        engine::RegisterRenderContent();
        engine::Content::RegisterComponent<MainGame::Graphics::ChangeCameraGraphics>("ChangeCameraGraphics");
        engine::Content::RegisterComponent<MainGame::Graphics::SwitchLightBeam>("SwitchLightBeam");
        world.container->Bind<GameSettings>().AsSingle().FromInstance(settings);
        world.container->Build();
        root = &engine::Content::Instantiate(*engine::Content::LoadTemplate("graphics/Camera"), nullptr,
                                             world.container.get());
        flare = root->GetComponent<engine::LensFlare>();
        // The beam sits on a child object, while its switcher sits on the root and so is not
        // switched off together with it.
        beam = root->transform().Find("Beam")->gameObject().GetComponent<engine::LightBeam>();
        camera = root->GetComponent<MainGame::Graphics::ChangeCameraGraphics>();
        switcher = root->GetComponent<MainGame::Graphics::SwitchLightBeam>();
    }

    std::shared_ptr<GameSettings> settings = Make();
    engine::GameObject* root = nullptr;
    engine::LensFlare* flare = nullptr;
    engine::LightBeam* beam = nullptr;
    MainGame::Graphics::ChangeCameraGraphics* camera = nullptr;
    MainGame::Graphics::SwitchLightBeam* switcher = nullptr;
};

TEST_F(GraphicsComponentsTest, FollowWhileEnabledAndCatchUpOnlyByInjection) {
    ASSERT_TRUE(flare && beam && camera && switcher);
    // Medium at injection: no flare, a beam (the template has them the other way round).
    EXPECT_FALSE(flare->enabled());
    EXPECT_TRUE(beam->gameObject().activeSelf());

    // The flare is on only at High. The beam is on at Medium and High and off at Low.
    settings->ChangeGraphics(GraphicsLevel::High);
    EXPECT_TRUE(flare->enabled());
    settings->ChangeGraphics(GraphicsLevel::Low);
    EXPECT_FALSE(flare->enabled());
    EXPECT_FALSE(beam->gameObject().activeSelf());

    // Both are disabled at Low and miss the change to High. Enabling them again resumes following
    // but does not apply the current level.
    camera->SetEnabled(false);
    switcher->SetEnabled(false);
    settings->ChangeGraphics(GraphicsLevel::High);
    camera->SetEnabled(true);
    switcher->SetEnabled(true);
    EXPECT_FALSE(flare->enabled()) << "no catching up when enabled";
    EXPECT_FALSE(beam->gameObject().activeSelf());

    // Injecting again applies the current level at once, which enabling did not do.
    camera->Construct(*settings);
    switcher->Construct(*settings);
    EXPECT_TRUE(flare->enabled());
    EXPECT_TRUE(beam->gameObject().activeSelf());
    settings->ChangeGraphics(GraphicsLevel::Low);
    EXPECT_FALSE(flare->enabled()) << "one subscription after injection and enabling";
    // One subscription for each of the two components, although each was injected twice and
    // enabled again; a second one would make this 4.
    EXPECT_EQ(settings->OnGraphicsChanged.Count(), 2u);

    // Destroying the root must end both subscriptions, because the settings outlive the
    // components.
    engine::DestroyImmediate(*root);
    EXPECT_EQ(settings->OnGraphicsChanged.Count(), 0u);
}

}  // namespace
