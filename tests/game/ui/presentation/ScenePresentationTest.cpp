// The scene presentation components: the temporary indicator's runs, the black screen's touches, the
// lighting set-up, the blinking eyes, the teleport pair's rest and the trigger that hides an object.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/player/InputSystem.h"
#include "game/ui/hud/SettingsTransparencyGetter.h"
#include "game/ui/options/SecondaryOptions.h"
#include "game/ui/presentation/DisableOutside.h"
#include "game/ui/presentation/EyesBlink.h"
#include "game/ui/presentation/SceneLighting.h"
#include "game/ui/presentation/SwitchBlackScreen.h"
#include "game/ui/presentation/Teleport.h"
#include "game/ui/presentation/TemporaryFader.h"
#include "support/World.h"

namespace scene_presentation_test {
namespace {

using namespace MainGame::Animations;

// Added to waits that must pass a limit, so that summing frame times cannot leave them just short
// of it.
constexpr double kFrame = hush_test::World::kFrame;

struct ScenePresentationTest : ::testing::Test {
    // The time scale is global, so a test that pauses time and then fails early must not leave the
    // next test frozen.
    ~ScenePresentationTest() override { engine::Time::SetTimeScale(1); }

    // Counts the log lines that contain the text, not its occurrences: a line holding it twice
    // counts once.
    int LinesWith(const std::string& text) const {
        const auto lines = world.Log();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.find(text) != l.npos; }));
    }

    hush_test::World world;
};

// ---- TemporaryFader: fades of 0.5 s to 1, held 1 s, back to 0.
struct ScenePresentationFaderTest : ScenePresentationTest {
    // After the group come the shown alpha 1, the return alpha 0, the length of each fade and the
    // hold of 1 s. With the default fade a whole run lasts 0.5 + 1 + 0.5 = 2 s.
    TemporaryFader& Fader(float fadeDuration = 0.5f, bool ignoreTimeScale = false) {
        return indicator.AddComponent<TemporaryFader>(group, 1.0f, 0.0f, fadeDuration, 1.0f, ignoreTimeScale);
    }

    // Member initialisers run in declaration order, so the object exists before the group is added
    // to it, and the world in the base exists before both. The constructor body then hides the
    // group.
    engine::GameObject& indicator = world.Scene().CreateGameObject("Saving");
    engine::CanvasGroup& group = indicator.AddComponent<engine::CanvasGroup>();
    ScenePresentationFaderTest() { group.SetAlpha(0); }
};

TEST_F(ScenePresentationFaderTest, ARunFadesInHoldsAndFadesBackWithItsAnimatorOnMeanwhile) {
    TemporaryFader& fader = Fader();
    auto& animator = indicator.AddComponent<engine::Animator>();
    // Switched off first, so that finding it enabled later can only come from the run.
    animator.SetEnabled(false);
    fader.UseAnimator(animator);

    fader.TemporaryFade();
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(fader.IsAnimating());
    // The checks fall at 0.25 s (half way up), 0.55 s (holding), 1.45 s (still holding), 1.85 s
    // (fading back) and 2.15 s (after the end at 2 s).
    world.StepSeconds(0.25);
    // The wide range asks only that the fade is under way, which leaves the shape of its curve
    // free.
    EXPECT_GT(fader.CurrentAlpha(), 0.2f);
    EXPECT_LT(fader.CurrentAlpha(), 0.8f);
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 1);
    // IsAnimating covers the fades but not the hold, so it cannot be used to tell whether a run is
    // over.
    EXPECT_FALSE(fader.IsAnimating()) << "holding";
    world.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 1);
    world.StepSeconds(0.4);
    EXPECT_LT(fader.CurrentAlpha(), 1);
    // The animator stays on through the fade back and goes off only when the run ends.
    EXPECT_TRUE(animator.enabled());
    world.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 0);
    EXPECT_FALSE(animator.enabled());
    EXPECT_TRUE(world.Log().empty());
}

TEST_F(ScenePresentationFaderTest, ASecondRunTakesOverFromWhereTheFirstStoodAndOnlyItEnds) {
    TemporaryFader& fader = Fader();
    fader.TemporaryFade();
    world.StepSeconds(1.0);  // the first run holds at 1
    ASSERT_FLOAT_EQ(fader.CurrentAlpha(), 1);
    // The fade back lasts from 1.5 s to 2 s, so 1.75 s is its middle.
    world.StepSeconds(0.75);  // and is half way back
    const float where = fader.CurrentAlpha();
    ASSERT_GT(where, 0.2f);
    ASSERT_LT(where, 0.8f);

    fader.TemporaryFade();
    // Checked before time moves: starting a run must not reset the alpha to either end.
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), where) << "no jump";
    world.Step();
    EXPECT_GT(fader.CurrentAlpha(), where) << "heading up again";
    // When the first run would have ended, the second one still shows.
    world.StepSeconds(0.5);
    // The first run would have reached 0 at 2 s. The second began at 1.75 s and is at 1 by 2.25 s,
    // so a leftover first run would show here as a lower alpha.
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 1);
    // The second run holds until about 3.25 s and is back at 0 by 3.75 s; this step ends just
    // after that.
    world.StepSeconds(1.0 + 0.6);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 0);
}

TEST_F(ScenePresentationFaderTest, ADisposedFaderNeverFadesAgain) {
    TemporaryFader& fader = Fader();
    fader.Dispose();
    fader.TemporaryFade();
    EXPECT_FALSE(fader.IsAnimating());
    // Fade on a disposed fader hands back a task that is already complete, so a caller awaiting it
    // goes on instead of hanging.
    engine::Task<> fade = fader.Fade(1, {});
    EXPECT_TRUE(fade.IsCompleted());
    // Longer than a full 2 s run, so a run that started in spite of the disposal would have been
    // seen by then or changed the alpha on its way.
    world.StepSeconds(3);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 0);
    EXPECT_TRUE(fader.IsDisposed());
}

TEST_F(ScenePresentationFaderTest, TheHudOpacityCapsBothAlphas) {
    auto input = std::make_shared<MainGame::Input::InputSystem>(nullptr, nullptr, nullptr);
    auto options = std::make_shared<CompositeRoot::SecondaryOptions>(input, nullptr);
    options->SetOpacity(0.4f);
    auto& getter = indicator.AddComponent<MainGame::UI::SettingsTransparencyGetter>();
    getter.Construct(options);
    // The shown alpha is 1 and the return alpha 0.8, both above the opacity of 0.4. Each is cut to
    // the smaller value: min(1, 0.4) and min(0.8, 0.4) both give 0.4.
    TemporaryFader& fader = indicator.AddComponent<TemporaryFader>(group, 1.0f, 0.8f, 0.5f, 1.0f);
    fader.UseSettingTransparency(getter);

    fader.TemporaryFade();
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 0.4f);
    // That is 2.6 s after the start, past the end of the 2 s run, so the value read is the return
    // alpha.
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 0.4f) << "the return alpha of 0.8 is capped too";
}

TEST_F(ScenePresentationFaderTest, WithoutAFadeTheAlphaJumpsYetStillHoldsAndRealTimeRunsWhilePaused) {
    TemporaryFader& fader = Fader(0, /*ignoreTimeScale*/ true);
    // With game time stopped, only a fader that ignores the time scale can get through its hold.
    engine::Time::SetTimeScale(0);
    fader.TemporaryFade();
    // No step has run yet: with a fade length of 0 the alpha is set inside TemporaryFade itself.
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 1) << "in one step";
    EXPECT_FALSE(fader.IsAnimating());
    world.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 1);
    // Brings the total to 1 s plus two frames, just past the hold; the way back is a jump as well.
    world.StepSeconds(0.1 + 2 * kFrame);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 0);
}

TEST_F(ScenePresentationFaderTest, AFaderDestroyedMidRunLeavesNothingRunning) {
    TemporaryFader& fader = Fader();
    fader.TemporaryFade();
    world.StepSeconds(0.25);
    engine::Destroy(fader);
    world.StepSeconds(3);
    // Read through the group, because the fader reference is no longer valid after Destroy. A
    // value strictly between 0 and 1 after 3 s means the fade stopped where it stood and did not
    // finish.
    const float stopped = group.alpha();
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 1);
    EXPECT_TRUE(world.Log().empty());
}

// ---- SwitchBlackScreen
TEST_F(ScenePresentationTest, TheBlackScreenLetsTouchesThroughAsSoonAsItIsDisabled) {
    engine::GameObject& screen = world.Scene().CreateGameObject("Black");
    auto& image = screen.AddComponent<engine::Image>();
    auto& black = screen.AddComponent<SwitchBlackScreen>(image, 0.5f, 1.0f, 0.0f);
    // Adding the component is enough to put the image in its hidden state, clear and open to
    // touches; no step or call is needed.
    EXPECT_FLOAT_EQ(image.alpha(), 0);
    EXPECT_FALSE(image.raycastTarget());

    black.Enable();
    // Touches are blocked at once, while the image is still clear, and not when the fade in ends.
    EXPECT_TRUE(image.raycastTarget());
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image.alpha(), 1);

    black.Disable();
    EXPECT_FALSE(image.raycastTarget()) << "before the fade ends";
    EXPECT_FLOAT_EQ(image.alpha(), 1);
    world.StepSeconds(0.25);
    black.Enable();  // the fade out stops and turns round
    EXPECT_TRUE(image.raycastTarget());
    // Taken after Enable, so it is the alpha from which the new fade in starts.
    const float turned = image.alpha();
    EXPECT_LT(turned, 1);

    engine::Time::SetTimeScale(0);  // it follows game time
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(image.alpha(), turned);
    engine::Time::SetTimeScale(1);
    // The 0.5 s fade had not moved during the pause, so 0.6 s of game time completes it.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image.alpha(), 1);
}

// ---- Teleport: points 10 m apart, reach 2 m, rest 1 s.
struct ScenePresentationTeleportTest : ScenePresentationTest {
    engine::Transform& Point(const char* name, engine::Vector3 at) {
        engine::Transform& t = world.Scene().CreateGameObject(name).transform();
        t.SetPosition(at);
        return t;
    }
    // Built by a lambda called on the spot, so the object already carries its tag when the member
    // is bound. The tag matters because the teleport looks the player up by it.
    engine::GameObject& player = [this]() -> engine::GameObject& {
        engine::GameObject& p = world.Scene().CreateGameObject("Player");
        p.SetTag("Player");
        return p;
    }();
    engine::Transform& one = Point("One", {0, 0, 0});
    engine::Transform& two = Point("Two", {10, 0, 0});
};

TEST_F(ScenePresentationTeleportTest, ThePlayerIsSentOnceAndOnlySentBackAfterTheRestInGameTime) {
    // Half a metre from point One and so within the reach of 2 m, placed before the teleport
    // exists so that its first step finds the player there.
    player.transform().SetPosition({0.5f, 0, 0});
    auto& teleport = world.Scene().CreateGameObject("Teleport").AddComponent<Teleport>(one, two);
    world.Step();
    EXPECT_EQ(player.transform().position(), engine::Vector3(10, 0, 0));
    // The flag stays down for the length of the rest.
    EXPECT_FALSE(teleport.canTeleport);

    engine::Time::SetTimeScale(0);  // the rest counts game time
    // Twice the length of the rest in real time, yet none of it counts while the time scale is 0.
    world.StepSeconds(2);
    EXPECT_EQ(player.transform().position(), engine::Vector3(10, 0, 0));
    engine::Time::SetTimeScale(1);
    // Only 0.9 s of the 1 s rest has passed in game time; the next step carries it past the end.
    world.StepSeconds(0.9);
    EXPECT_EQ(player.transform().position(), engine::Vector3(10, 0, 0)) << "resting";
    world.StepSeconds(0.1 + 2 * kFrame);
    // The player lands on the point itself; the 0.5 m offset from the first jump is not kept.
    EXPECT_EQ(player.transform().position(), engine::Vector3(0, 0, 0)) << "still there: sent back";

    // Exactly at the reach is not within it.
    world.StepSeconds(1.1);
    player.transform().SetPosition({2, 0, 0});
    world.Step();
    EXPECT_EQ(player.transform().position(), engine::Vector3(2, 0, 0));
    EXPECT_TRUE(world.Log().empty());
}

TEST_F(ScenePresentationTest, ATeleportWithoutAPlayerSaysSoAndDoesNothing) {
    auto& a = world.Scene().CreateGameObject("A").transform();
    auto& b = world.Scene().CreateGameObject("B").transform();
    auto& teleport = world.Scene().CreateGameObject("Teleport").AddComponent<Teleport>(a, b);
    world.StepSeconds(0.5);
    // The log line is Russian for "player with tag 'Player' not found". Half a second covers many
    // frames, so a count of 1 shows that the message is not repeated each frame.
    EXPECT_EQ(LinesWith("Игрок с тегом 'Player' не найден!"), 1);
    EXPECT_TRUE(teleport.canTeleport);
}

// ---- DisableOutside
TEST_F(ScenePresentationTest, ThePlayerInTheTriggerHidesTheTarget) {
    engine::GameObject& zone = world.Scene().CreateGameObject("Zone");
    auto& trigger = zone.AddComponent<engine::BoxCollider>();
    trigger.SetIsTrigger(true);
    engine::GameObject& target = world.Scene().CreateGameObject("Window");
    auto& hider = zone.AddComponent<DisableOutside>(trigger, target);
    engine::GameObject& player = world.Scene().CreateGameObject("Player");
    player.SetTag("Player");
    auto& body = player.AddComponent<engine::BoxCollider>();
    auto& stone = world.Scene().CreateGameObject("Stone").AddComponent<engine::BoxCollider>();

    // The trigger callbacks are called by hand, so no physics step is involved. The untagged stone
    // must be ignored both ways: it neither hides the target on entering nor brings it back on
    // leaving while the player is still inside.
    hider.OnTriggerEnter(stone);
    EXPECT_TRUE(target.activeSelf());
    hider.OnTriggerEnter(body);
    EXPECT_FALSE(target.activeSelf());
    EXPECT_EQ(LinesWith("Игрок вошел в триггер"), 1);
    hider.OnTriggerExit(stone);
    EXPECT_FALSE(target.activeSelf());
    hider.OnTriggerExit(body);
    EXPECT_TRUE(target.activeSelf());
    EXPECT_EQ(LinesWith("Игрок вышел из триггера"), 1);
}

// ---- EyesBlink: an animator without the parameter reports each trigger it is given.
TEST_F(ScenePresentationTest, EyesBlinkAtRandomWaitsUntilDeactivated) {
    engine::GameObject& face = world.Scene().CreateGameObject("Face");
    auto& animator = face.AddComponent<engine::Animator>();
    // Both ends of the random wait are 0.5 s, which makes the blinks predictable: 1.6 s holds
    // those at 0.5, 1.0 and 1.5 s.
    face.AddComponent<EyesBlink>(animator, 0.5f, 0.5f);
    world.StepSeconds(1.6);
    EXPECT_EQ(LinesWith("\"Blink\""), 3);
    face.SetActive(false);
    // Two more seconds would add about four blinks if the loop outlived the deactivation.
    world.StepSeconds(2);
    EXPECT_EQ(LinesWith("\"Blink\""), 3);
    face.SetActive(true);
    // One wait of 0.5 s fits into 0.55 s. A leftover loop beside the new one would bring the count
    // to 5.
    world.StepSeconds(0.55);
    EXPECT_EQ(LinesWith("\"Blink\""), 4) << "one loop again, not two";
}

// ---- Lighting and engine settings
struct ScenePresentationLightingTest : ScenePresentationTest {
    // The scene source is a pair: one function says which paths exist, the other fills a loaded
    // scene. The "Sun" it adds lets a test see that the scene was really filled.
    ScenePresentationLightingTest() {
        world.scenes.SetSceneSource(
            {[](std::string_view path) { return path == "Farm" || path == "FarmLight"; },
             [](std::string_view, engine::Scene& scene) { scene.CreateGameObject("Sun"); }});
    }
    // These settings are static and outlive the world, so they are put back by hand. The
    // cross-fade value of 0.5 is also what the level-of-detail test expects to find at its start.
    ~ScenePresentationLightingTest() override {
        engine::LightmapSettings::SetLightmaps({});
        engine::LODGroup::SetCrossFadeAnimationDuration(0.5f);
        engine::Screen::SetTargetFrameRate(-1);
    }
};

TEST_F(ScenePresentationLightingTest, TheLightSceneLoadsBesideTheLocationAndBecomesActive) {
    engine::Scene& location = world.Scene();
    auto& loader = location.CreateGameObject("Lighting")
                       .AddComponent<LightSceneLoader>(engine::SceneReference{"FarmLight"});
    // The first step only starts the load: an operation exists but is not done, and the location
    // is still the active scene.
    world.Step();
    ASSERT_TRUE(loader.Operation());
    EXPECT_FALSE(loader.Operation()->isDone());
    EXPECT_EQ(&world.scenes.ActiveScene(), &location);
    // The load takes loadFrames steps; the two extra leave room for the new scene to be made
    // active.
    world.Step(world.scenes.loadFrames + 2);
    EXPECT_TRUE(loader.Operation()->isDone());
    // A count of two shows that the location stays loaded beside the light scene.
    EXPECT_EQ(world.scenes.sceneCount(), 2);
    EXPECT_EQ(world.scenes.ActiveScene().path(), "FarmLight");
    EXPECT_NE(world.scenes.ActiveScene().Find("Sun"), nullptr);
}

TEST_F(ScenePresentationLightingTest, TheSwitcherTakesTheDaySetOnlyInTheDayScene) {
    auto dayMap = std::make_shared<const engine::Texture>("DayMap", 4, 4);
    auto nightMap = std::make_shared<const engine::Texture>("NightMap", 4, 4);
    auto daySky = std::make_shared<const engine::Material>("Sky/Day");
    auto nightSky = std::make_shared<const engine::Material>("Sky/Night");
    // Each set holds a lightmap, a sky, a fog colour and the names of its scenes.
    const LightingSet day{dayMap, daySky, {1, 0.9f, 0.8f, 1}, {"Farm"}};
    const LightingSet night{nightMap, nightSky, {0, 0, 0.1f, 1}, {"FarmNight"}};

    // "Other" is in neither set's list and still gets the night set, so only the day list decides:
    // a scene not named there counts as night.
    for (const char* first : {"Farm", "Other"}) {
        SCOPED_TRACE(first);
        // A fresh world for each name keeps the log and the loaded scenes of one round out of the
        // next.
        hush_test::World run;
        run.scenes.SetSceneSource(
            {[](std::string_view) { return true; }, [](std::string_view, engine::Scene&) {}});
        engine::Scene& scene = run.scenes.LoadScene(first);
        auto& settings = scene.CreateGameObject("Settings").AddComponent<engine::RenderSettings>();
        scene.CreateGameObject("Switcher").AddComponent<LightSwitcher>(day, night);
        run.Step();
        const bool isDay = std::string(first) == "Farm";
        EXPECT_EQ(settings.fogColor(), isDay ? day.fogColor : night.fogColor);
        EXPECT_EQ(settings.skybox(), isDay ? daySky : nightSky);
        // The lightmaps are static and survive from round to round, so a size of 1 in the second
        // round shows that they are replaced and not appended.
        ASSERT_EQ(engine::LightmapSettings::lightmaps().size(), 1u);
        EXPECT_EQ(engine::LightmapSettings::lightmaps()[0].lightmapColor, isDay ? dayMap : nightMap);
        EXPECT_EQ(run.Log(), std::vector<std::string>{first}) << "the scene's name";
    }
}

TEST_F(ScenePresentationLightingTest, TheLevelOfDetailFadeAndFrameRateApplyAtStart) {
    engine::GameObject& setup = world.Scene().CreateGameObject("Setup");
    auto& lod = setup.AddComponent<LODFadeSettings>();
    setup.AddComponent<TargetFPS>();
    // Adding the components changes nothing yet; the values are applied in the first step.
    EXPECT_FLOAT_EQ(engine::LODGroup::crossFadeAnimationDuration(), 0.5f);
    world.Step();
    EXPECT_FLOAT_EQ(engine::LODGroup::crossFadeAnimationDuration(), 0.3f);
    EXPECT_EQ(engine::Screen::targetFrameRate(), 60);
    // After the start, the setter reaches the engine at once, without another step.
    lod.SetFadeDuration(0.1f);
    EXPECT_FLOAT_EQ(engine::LODGroup::crossFadeAnimationDuration(), 0.1f);
    // A negative length is refused before anything is stored, so the earlier 0.1 remains.
    EXPECT_THROW(lod.SetFadeDuration(-1), engine::ArgumentOutOfRangeException);
    EXPECT_FLOAT_EQ(lod.FadeDuration(), 0.1f);
}

}  // namespace
}  // namespace scene_presentation_test
