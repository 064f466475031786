// The pause view's two buttons, the collectables counter's flash and the button highlight.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/CanvasFader.h"
#include "game/ui/buttons/PauseButtons.h"
#include "support/World.h"

namespace pause_buttons_test {
namespace {

using MainGame::UI::ButtonSelectAnimation;
using MainGame::UI::CollectableUI;
using MainGame::UI::PauseView;

// Clicks the pause page's buttons, flashes the collectables counter and toggles the highlight in a
// test world whose time the tests step forward by hand. The fixture chains canvas group, fader,
// text and counter on one panel, so a flash started on the counter can be read back as the group's
// alpha and raycast blocking. Time scale is global state: tests that freeze it rely on the
// fixture's destructor to set it back to 1.
constexpr float kFade = 0.2f;
constexpr float kVisible = 1.0f;

// A collectables counter on its own panel (0.2 s fades, up 1 s), and the world it lives in.
struct PauseButtons : ::testing::Test {
    // Starts hidden, so an alpha of 1 later on has to come from the counter's own fade-in.
    PauseButtons() { group.SetAlpha(0); }
    ~PauseButtons() override { engine::Time::SetTimeScale(1); }
    // Comes first because the members below are references into its scene and are initialised in
    // the order they are declared.
    hush_test::World world;
    engine::GameObject& panel = world.Scene().CreateGameObject("Collectables");
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    MainGame::Animations::CanvasFader& fader =
        panel.AddComponent<MainGame::Animations::CanvasFader>(group, kFade);
    engine::Text& number = panel.AddComponent<engine::Text>();
    CollectableUI& counter = panel.AddComponent<CollectableUI>(fader, number, kVisible);
};

TEST_F(PauseButtons, ThePauseViewReportsItsButtonsOnlyWhileEnabled) {
    auto& page = world.Scene().CreateGameObject("Pause");
    auto& menu = world.Scene().CreateGameObject("Menu").AddComponent<engine::Button>();
    auto& resume = world.Scene().CreateGameObject("Continue").AddComponent<engine::Button>();
    auto& view = page.AddComponent<PauseView>(menu, resume);
    int menus = 0, continues = 0;
    engine::Subscription a = view.OnMenuClicked.Connect([&] { ++menus; });
    engine::Subscription b = view.OnContinueClicked.Connect([&] { ++continues; });

    // One click against two, so swapped handlers would show up in the counts.
    menu.onClick.Invoke();
    resume.onClick.Invoke();
    resume.onClick.Invoke();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(continues, 2);

    view.SetEnabled(false);
    menu.onClick.Invoke();
    resume.onClick.Invoke();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(continues, 2);

    // Menu goes from 1 to 2; a connection left over from before the disabling would make it 3.
    view.SetEnabled(true);
    menu.onClick.Invoke();
    EXPECT_EQ(menus, 2) << "once again, not twice";
}

TEST_F(PauseButtons, TheCounterFlashesUpWithTheCountAndFadesAfterItsVisibleTime) {
    counter.VisualizeCollecatables(2, 7);
    EXPECT_EQ(number.text(), "2/7");
    world.StepSeconds(kFade + 0.05);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    EXPECT_TRUE(group.blocksRaycasts());

    // Game time: a pause holds the counter up.
    engine::Time::SetTimeScale(0);
    // Three seconds are well past the 1 s of display and the 0.2 s fade-out, so a wait in real
    // time would have ended here.
    world.StepSeconds(3);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    engine::Time::SetTimeScale(1);
    // The counter has been fully up for 0.05 s of game time, so 1.2 s more cover the rest of its
    // second and the fade-out.
    world.StepSeconds(kVisible + kFade);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_FALSE(group.blocksRaycasts());
}

TEST_F(PauseButtons, ASecondPickUpShowsItsNumberAndStaysTheFullTimeAfterIt) {
    counter.VisualizeCollecatables(1, 5);
    // At 0.9 s the first flash has 0.3 s of display and 0.2 s of fade-out left.
    world.StepSeconds(kFade + 0.7);
    counter.VisualizeCollecatables(2, 5);
    EXPECT_EQ(number.text(), "2/5");
    // The first flash would have ended 0.5 s on; the second holds the counter up its fade-in and full time.
    world.StepSeconds(kFade + kVisible - 0.05);
    // This is 1.15 s after the second call, 0.05 s before its fade-in and display time of 1.2 s
    // runs out.
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    // Brings the second flash to 1.45 s, just past its full length of 0.2 + 1 + 0.2 s.
    world.StepSeconds(0.05 + kFade + 0.05);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
}

TEST_F(PauseButtons, ACounterDestroyedMidFlashTouchesNothingAfter) {
    counter.VisualizeCollecatables(1, 5);
    world.StepSeconds(kFade + 0.1);
    // Destroys the component alone; group and fader stay on the panel, so a flash still running
    // could fade them out.
    engine::Destroy(counter);
    world.StepSeconds(kVisible + kFade + 0.1);
    EXPECT_FLOAT_EQ(group.alpha(), 1) << "the flash stopped with its counter";
}

TEST_F(PauseButtons, TheHighlightTakesThePressedLookAndGivesItBack) {
    auto& button = world.Scene().CreateGameObject("Button");
    auto& image = button.AddComponent<engine::Image>();
    auto& icon = world.Scene().CreateGameObject("Icon").transform();
    // The first look is the resting one, the second the pressed one.
    auto& highlight = button.AddComponent<ButtonSelectAnimation>(
        image, icon, ButtonSelectAnimation::Look{{1, 1, 1, 1}, {1, 1, 1}},
        ButtonSelectAnimation::Look{{1, 0.5f, 0, 1}, {1.2f, 1.2f, 1}});
    highlight.SetActive(true);
    EXPECT_EQ(image.color(), engine::Color(1, 0.5f, 0, 1));
    EXPECT_EQ(icon.localScale(), engine::Vector3(1.2f, 1.2f, 1));
    highlight.SetActive(false);
    EXPECT_EQ(image.color(), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(icon.localScale(), engine::Vector3(1, 1, 1));
}

}  // namespace
}  // namespace pause_buttons_test
