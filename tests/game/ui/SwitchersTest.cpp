// The HUD's show/hide switchers: a canvas fader's whole group, or one image that takes pointer hits only
// while shown.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"
#include "game/core/animation/CanvasFader.h"
#include "game/ui/hud/AnimatableOpenSwitcher.h"
#include "game/ui/hud/SwitchButtonFade.h"
#include "support/World.h"

namespace switchers_test {
namespace {

using engine::UI::HitResult;
using MainGame::Animations::CanvasFader;
using MainGame::UI::AnimatableOpenSwitcher;
using MainGame::UI::SwitchButtonFade;

// The world is a member, so each test starts with its own fresh scene and nothing a button does
// carries over to the next test.
struct SwitchersTest : ::testing::Test {
    // A button image, half shown at most, with a 0.5 s fade.
    SwitchButtonFade& Button(bool active = true) {
        // The active flag is set before the components are added, so Button(false) builds its
        // switcher on an object that is already inactive.
        engine::GameObject& object = world.Scene().CreateGameObject("Button");
        object.SetActive(active);
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor({1, 1, 1, 1});
        // The last argument is the hidden alpha. At 0.1 it is not zero, so a hidden button is
        // still drawn faintly and has to refuse hits through its raycast target.
        return object.AddComponent<SwitchButtonFade>(image, 0.5f, 0.5f, 0.1f);
    }
    static engine::Image& ImageOf(const SwitchButtonFade& button) {
        return *button.GetComponent<engine::Image>();
    }

    hush_test::World world;
};

TEST_F(SwitchersTest, AButtonStartsHiddenAndTakesHitsOnlyWhileShown) {
    SwitchButtonFade& button = Button();
    engine::Image& image = ImageOf(button);
    // The image was created fully opaque, and one frame is far shorter than the 0.5 s fade.
    // Finding 0.1 here therefore means a jump, not a fade.
    world.Step();
    EXPECT_FALSE(button.IsActive());
    EXPECT_FLOAT_EQ(image.alpha(), 0.1f) << "hidden at once";
    EXPECT_EQ(engine::UI::HitTest(button.gameObject()), HitResult::NotRaycastTarget);
    EXPECT_FLOAT_EQ(button.FadeIn(), 0.5f);

    button.Enable();
    EXPECT_TRUE(button.IsActive());
    EXPECT_EQ(engine::UI::HitTest(button.gameObject()), HitResult::Hit);
    // Half of the fade has passed. Only the bounds 0.1 and 0.5 are checked, so the test does not
    // depend on the shape of the curve.
    world.StepSeconds(0.25);
    EXPECT_GT(image.alpha(), 0.1f);
    EXPECT_LT(image.alpha(), 0.5f);
    button.Disable();  // the fade in stops where it is and turns round
    EXPECT_EQ(engine::UI::HitTest(button.gameObject()), HitResult::NotRaycastTarget);
    // 0.6 s is longer than a whole fade, which leaves room for the frame in which it ends.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image.alpha(), 0.1f);

    // It follows scaled game time.
    engine::Time::SetTimeScale(0);
    // With the time scale at 0 the call is accepted, but a full second moves nothing. The same
    // fade then runs once the scale is 1 again, with no second Enable.
    button.Enable();
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(image.alpha(), 0.1f);
    engine::Time::SetTimeScale(1);
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image.alpha(), 0.5f);

    button.SetSprite({"Icons/Drop"});
    EXPECT_EQ(image.sprite().name, "Icons/Drop");
}

TEST_F(SwitchersTest, AnInactiveOrDisposedButtonKeepsItsLastState) {
    SwitchButtonFade& button = Button(false);
    // A call made while the object is inactive is dropped, not kept for later: after activation
    // the button is still hidden.
    button.Enable();
    EXPECT_FALSE(button.IsActive());
    button.gameObject().SetActive(true);
    engine::Image& image = ImageOf(button);
    EXPECT_FALSE(image.raycastTarget()) << "still unclickable";
    EXPECT_FLOAT_EQ(image.alpha(), 0.1f);
    button.Enable();
    world.StepSeconds(0.6);
    EXPECT_TRUE(button.IsActive());
    EXPECT_FLOAT_EQ(image.alpha(), 0.5f);

    // The same rule the other way round: this Disable is lost, so the button comes back shown and
    // clickable.
    button.gameObject().SetActive(false);
    button.Disable();
    button.gameObject().SetActive(true);
    EXPECT_TRUE(button.IsActive());
    EXPECT_TRUE(image.raycastTarget());

    button.Disable();
    world.StepSeconds(0.25);
    button.Dispose();
    // Dispose came halfway through the fade out, so the exact alpha is not known beforehand. It is
    // read here and must be unchanged 0.6 s later.
    const float stopped = image.alpha();
    EXPECT_FALSE(button.IsActive());
    EXPECT_TRUE(button.IsDisposed());
    button.Enable();
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image.alpha(), stopped);
    EXPECT_FALSE(button.IsActive());
}

// The members are initialised in the order they are declared, after the world of the base. The
// group must stay ahead of the fader and the fader ahead of the switcher, since each takes the one
// before it by reference.
struct OpenSwitcherTest : SwitchersTest {
    engine::GameObject& panel = world.Scene().CreateGameObject("Panel");
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    CanvasFader& fader = panel.AddComponent<CanvasFader>(group, 0.5f);
    AnimatableOpenSwitcher& switcher = panel.AddComponent<AnimatableOpenSwitcher>(fader);
    int fades = 0;
    // Counting the starts tells a real fade from a call that changes only the input.
    OpenSwitcherTest() {
        (void)fader.OnStart.Subscribe([this] { ++fades; });
    }
};

TEST_F(OpenSwitcherTest, FadesTheGroupInWithInputAndOutWithout) {
    EXPECT_TRUE(switcher.IsActive());
    // The input is turned off by hand so that Enable has something to restore while the alpha
    // already rests at 1.
    group.SetBlocksRaycasts(false);
    switcher.Enable();  // resting at 1 already: only the input
    EXPECT_EQ(fades, 0);
    EXPECT_TRUE(group.blocksRaycasts());

    switcher.Disable();
    EXPECT_EQ(fades, 1);
    EXPECT_FALSE(group.blocksRaycasts());
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);

    // A switcher that is itself inactive ignores Enable: no fade starts and the group still lets
    // pointers through.
    switcher.SetActive(false);
    switcher.Enable();
    EXPECT_EQ(fades, 1);
    EXPECT_FALSE(group.blocksRaycasts());
    switcher.SetActive(true);
    switcher.Enable();
    EXPECT_EQ(fades, 2);
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);

    // Another fader takes over; disposing ends the fader's animation for good.
    auto& other = world.Scene().CreateGameObject("Other");
    auto& otherGroup = other.AddComponent<engine::CanvasGroup>();
    // A fade of zero length ends inside the call, so the alpha can be checked below without
    // stepping the world.
    auto& otherFader = other.AddComponent<CanvasFader>(otherGroup, 0.0f);
    switcher.Change(otherFader);
    switcher.Disable();
    EXPECT_FLOAT_EQ(otherGroup.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    switcher.Dispose();
    switcher.Enable();
    EXPECT_FLOAT_EQ(otherGroup.alpha(), 0.0f);
    EXPECT_TRUE(otherGroup.blocksRaycasts()) << "only the input changes once the fader is disposed";
}

}  // namespace
}  // namespace switchers_test
