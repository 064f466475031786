// Canvas faders, the screen fade of one graphic and the danger blink.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/CanvasFader.h"
#include "game/core/animation/DangerAnimation.h"
#include "game/core/animation/FaderContent.h"
#include "game/core/animation/ScreenFade.h"
#include "support/World.h"

namespace faders_test {
namespace {

using MainGame::Animations::CanvasFader;
using MainGame::Animations::ColorizableCanvasFader;
using MainGame::Animations::DangerAnimation;
using MainGame::Animations::ScreenFade;

// Each test builds what it needs in a fresh world and counts ends through OnEnd, so an end raised
// twice or not at all shows as a wrong number.
struct FadersTest : ::testing::Test {
    engine::GameObject& Object(const char* name) { return world.Scene().CreateGameObject(name); }
    engine::CanvasGroup& Group(float alpha) {
        auto& group = Object("Group").AddComponent<engine::CanvasGroup>();
        group.SetAlpha(alpha);
        return group;
    }
    // Counts the ends of an animation's plays.
    int& CountEnds(MainGame::Animations::BaseAnimation& animation) {
        int& ends = _ends.emplace_back(0);
        (void)animation.OnEnd.Subscribe([&ends] { ++ends; });
        return ends;
    }

    hush_test::World world;

private:
    // A deque keeps references to its elements valid when it grows at the end. The handlers hold
    // such references, which a vector could break by moving its storage.
    std::deque<int> _ends;
};

TEST_F(FadersTest, AFaderWithoutDurationSetsTheAlphaAndEndsInTheSameCall) {
    auto& group = Group(1);
    auto& fader = group.gameObject().AddComponent<CanvasFader>(group, 0.0f);
    int& ends = CountEnds(fader);
    fader.SetTargetAlpha(0.2f);
    auto play = fader.Play();
    // With a duration of 0 no frame is needed: the target is applied and the end raised before
    // Play returns.
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FLOAT_EQ(group.alpha(), 0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fader.IsAnimating());
}

TEST_F(FadersTest, StopLeavesTheAlphaSkipSetsTheTargetAndBothEndThePlay) {
    struct Case {
        const char* name;
        bool skip;
    };
    for (const auto& c : {Case{"stop", false}, Case{"skip", true}}) {
        SCOPED_TRACE(c.name);
        // Each case gets its own group and fader, so the alpha left by the stop cannot affect the
        // skip.
        auto& group = Group(0);
        auto& fader = group.gameObject().AddComponent<CanvasFader>(group, 1.0f);
        int& ends = CountEnds(fader);
        fader.SetTargetAlpha(1);
        auto play = fader.Play();
        world.StepSeconds(0.5);
        EXPECT_TRUE(fader.IsAnimating());
        const float midway = group.alpha();
        EXPECT_GT(midway, 0.0f);
        c.skip ? fader.Skip() : fader.Stop();
        EXPECT_TRUE(play.IsCompleted());
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(fader.IsAnimating());
        // Another full second, the whole duration of the fade. A tween that survived the stop
        // would have carried the alpha on from midway to 1.
        world.StepSeconds(1);
        EXPECT_FLOAT_EQ(group.alpha(), c.skip ? 1.0f : midway);
    }
}

TEST_F(FadersTest, SwitchFaderFadesToTheOppositeAndANewPlayEndsTheOldOne) {
    auto& group = Group(0.25f);
    auto& fader = group.gameObject().AddComponent<CanvasFader>(group, 0.5f);
    int& ends = CountEnds(fader);
    fader.SwitchFader();
    // The opposite is one minus the current alpha: 1 - 0.25 = 0.75.
    EXPECT_FLOAT_EQ(fader.TargetAlpha(), 0.75f);
    // Slightly longer than the fade of 0.5 s, so the tween is surely over.
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 0.75f);
    EXPECT_EQ(ends, 1);

    fader.SetTargetAlpha(0);
    auto first = fader.Play();
    fader.SetTargetAlpha(1);
    auto second = fader.Play();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(second.IsCompleted());
    world.StepSeconds(0.6);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    // One end from the switch, one from the play that was replaced and one from its successor.
    EXPECT_EQ(ends, 3);

    // Interactivity reaches the group as its raycast blocking.
    fader.SetInteractive(false);
    EXPECT_FALSE(group.blocksRaycasts());
    fader.SetAlpha(0.4f);
    EXPECT_FLOAT_EQ(fader.CurrentAlpha(), 0.4f);
}

TEST_F(FadersTest, FadersComeFromContentAndTheirTimeFollowsTheirFlag) {
    // Registration comes before the template is loaded, as the template contains fader components.
    MainGame::Animations::RegisterFaderContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    auto& object = engine::Content::Instantiate(*engine::Content::LoadTemplate("ui/Faders"));
    auto& group = *object.GetComponent<engine::CanvasGroup>();
    auto& fader = *object.GetComponent<ColorizableCanvasFader>();
    auto& warning = *object.transform().Find("Warning")->gameObject().GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(group.alpha(), 0.3f) << "the target applied when created";

    // The fader ignores the time scale; its colour tween too.
    engine::Time::SetTimeScale(0);
    fader.SetTargetAlpha(1);
    // Nothing awaits this play, so its task is let go; the alpha is checked instead.
    fader.Play().Forget();
    auto tint = fader.Colorize({0, 1, 0, 1});
    world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    EXPECT_TRUE(tint.IsCompleted());
    EXPECT_EQ(warning.color(), (engine::Color{0, 1, 0, 1}));
    // The scale is global state and must go back to 1, or it would hold for the tests that run
    // after this one.
    engine::Time::SetTimeScale(1);

    // A second colour replaces the first, which ends.
    auto first = fader.Colorize({1, 1, 1, 1});
    auto second = fader.Colorize({0, 0, 1, 1});
    EXPECT_TRUE(first.IsCompleted());
    world.StepSeconds(0.6);
    EXPECT_EQ(warning.color(), (engine::Color{0, 0, 1, 1}));

    // A copy fades its own group.
    auto& copy = engine::Instantiate(object);
    auto* copied = copy.GetComponent<ColorizableCanvasFader>();
    copied->SetAlpha(0.1f);
    EXPECT_FLOAT_EQ(copy.GetComponent<engine::CanvasGroup>()->alpha(), 0.1f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    // The content cache is shared by the whole process, so it is emptied before the next test.
    engine::Content::ClearCache();
}

TEST_F(FadersTest, AScreenFadeMovesOnlyTheAlphaAndSkipsWhatIsAlreadyThere) {
    auto& image = Object("Black").AddComponent<engine::Image>();
    // Three different channel values, so a fade that touched any of them would show in the final
    // comparison.
    image.SetColor({0.2f, 0.4f, 0.6f, 1});
    ScreenFade fade(image, false);

    auto already = fade.Fade(1, 0.5f);
    EXPECT_TRUE(already.IsCompleted()) << "already at 1: no tween";
    auto atOnce = fade.Fade(0, 0);
    EXPECT_TRUE(atOnce.IsCompleted());
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);

    auto in = fade.Fade(1, 0.5f);
    world.StepSeconds(0.25);
    EXPECT_FALSE(in.IsCompleted());
    fade.Stop();
    EXPECT_TRUE(in.IsCompleted());
    // Stop completes the task but keeps the alpha reached so far; half a second later it must be
    // unchanged.
    const float stopped = image.alpha();
    EXPECT_GT(stopped, 0.0f);
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(image.alpha(), stopped);

    auto out = fade.Fade(0.5f, 0.5f);
    world.StepSeconds(0.6);
    EXPECT_TRUE(out.IsCompleted());
    EXPECT_EQ(image.color(), (engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));

    // The owner going ends a running fade.
    engine::Task<> orphan;
    {
        // The inner scope destroys the fade while its tween of one second runs. The task is
        // declared outside so that it can still be queried, and it has to be complete rather than
        // wait forever.
        ScreenFade gone(image, true);
        orphan = gone.Fade(1, 1);
    }
    EXPECT_TRUE(orphan.IsCompleted());
}

// The overlay starts hidden, with group and image both at alpha 0. Member order matters: the image
// goes on the group's object, and the animation takes both.
struct DangerTest : FadersTest {
    engine::CanvasGroup& group = Group(0);
    engine::Image& image = group.gameObject().AddComponent<engine::Image>();
    // The tests show the effect of the last two values: 0.5 s for each way of a blink, and three
    // blinks.
    DangerAnimation& danger = group.gameObject().AddComponent<DangerAnimation>(group, image, 0.5f, 3);
    DangerTest() { image.SetAlpha(0); }
};

TEST_F(DangerTest, BlinksItsLoopsWhileTheImageFadesInThenHidesBoth) {
    int& ends = CountEnds(danger);
    auto play = danger.Play();
    std::vector<float> peaks;
    // Each round takes 0.5 s up and 0.5 s down, so the loop covers the first 3 s of the play.
    for (int blink = 0; blink < 3; ++blink) {
        world.StepSeconds(0.5);
        EXPECT_NEAR(group.alpha(), 1.0f, 0.02f) << "up after half a second, blink " << blink;
        world.StepSeconds(0.5);
        EXPECT_NEAR(group.alpha(), 0.0f, 0.02f) << "down again, blink " << blink;
    }
    // Now 6 s in. The blinks ended at 3 s, but the image is still on its way, and the play lasts
    // as long as the image does.
    world.StepSeconds(3);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f) << "three blinks only";
    // 1/12 alpha per second: 12 s in all, with the default ease.
    EXPECT_GT(image.alpha(), 0.0f);
    EXPECT_LT(image.alpha(), 1.0f);
    EXPECT_FALSE(play.IsCompleted());
    // 6 + 6.1 = 12.1 s, just past the 12 s of the image fade.
    world.StepSeconds(6.1);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(ends, 1);
    // The image has only just faded in, and the end of the play sets it back to 0.
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

TEST_F(DangerTest, AVisibleOverlayFadesOutFirstOnPlayAndOnStopButIsCutOnSkip) {
    // A group that is already visible makes Play fade it out before the first blink.
    group.SetAlpha(0.5f);
    auto play = danger.Play();
    world.StepSeconds(0.5);
    EXPECT_NEAR(group.alpha(), 0.25f, 0.02f) << "0.5 alpha per second, linear";
    // Completes the fade-out: 0.5 alpha at 0.5 per second takes one second in all.
    world.StepSeconds(0.5);
    world.StepSeconds(0.25);  // into the first blink
    EXPECT_GT(group.alpha(), 0.1f);

    danger.Stop();
    // The play ends at once, while the fade-out that Stop began goes on by itself.
    EXPECT_TRUE(play.IsCompleted());
    const float stoppedAt = group.alpha();
    world.StepSeconds(0.25);
    EXPECT_LT(group.alpha(), stoppedAt) << "fading out, not cut";
    EXPECT_GT(group.alpha(), 0.0f);
    danger.Stop();  // the fade-out is not kept: a second stop leaves it running
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);

    auto again = danger.Play();
    world.StepSeconds(0.4);
    danger.Skip();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_FLOAT_EQ(image.alpha(), 0.0f);
    // A further second shows that the skip left no blink or fade-out running.
    world.StepSeconds(1);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
}

TEST_F(DangerTest, DisposingEndsThePlayWithoutSkippingAndDestroyingKillsTheBlink) {
    auto play = danger.Play();
    world.StepSeconds(0.25);
    danger.Dispose();
    EXPECT_TRUE(play.IsCompleted());
    world.StepSeconds(0.1);
    // Disposal ends the task but leaves the blink's tween and the alpha as they are, unlike a
    // skip, which would set the alpha to 0.
    EXPECT_GT(group.alpha(), 0.0f) << "not skipped: nothing was hidden";

    engine::Destroy(danger);
    // The step lets the destruction take effect before the alpha is read; from then on it must not
    // move.
    world.Step();
    const float left = group.alpha();
    world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(group.alpha(), left);
}

}  // namespace
}  // namespace faders_test
