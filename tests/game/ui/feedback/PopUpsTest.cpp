// Timed pop-ups: one at a time on one panel, up for real seconds, never reopened or retexted by a request
// made while one shows.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/async/Wait.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/CanvasFader.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/ui/feedback/PopUpPlayer.h"
#include "support/World.h"

namespace popups_test {
namespace {

using MainGame::Animations::CanvasFader;
using MainGame::UI::PopUpPageView;
using MainGame::UI::PopUpPlayer;

// Plays timed pop-ups on one panel and follows them through the group's alpha, the label's text
// and the task each request returns. The fixture chains group, fader, label, view and player, with
// the fader on unscaled time so that a paused game does not hold it. A shown pop-up runs through
// fade-in, stay and fade-out, ending at about 1.5 s; while IsAnimating holds, a further request
// comes back completed and leaves the panel alone.
constexpr float kFade = 0.25f;  // the panel's fade; the pop-up stays 1 s (the settings' default)

// Stands for the work a pop-up waits on: the exception is stored in the task and thrown again to
// whoever takes its result.
engine::Task<> FailAfter(double seconds) {
    co_await engine::Delay(seconds, {}, engine::DelayType::Realtime);
    throw std::runtime_error("lost");
}

struct PopUps : ::testing::Test {
    PopUps() { group.SetAlpha(0); }
    ~PopUps() override { engine::Time::SetTimeScale(1); }

    hush_test::World world;
    engine::GameObject& panel = world.Scene().CreateGameObject("PopUp");
    engine::CanvasGroup& group = panel.AddComponent<engine::CanvasGroup>();
    CanvasFader& fader = panel.AddComponent<CanvasFader>(group, kFade, /*ignoreTimeScale*/ true);
    engine::Text& label = panel.AddComponent<engine::Text>();
    PopUpPageView& view = panel.AddComponent<PopUpPageView>(fader, label);
    std::shared_ptr<const MainGame::Data::OtherGameSettings> settings =
        std::make_shared<MainGame::Data::OtherGameSettings>();
    // Held by pointer so that a test can end the player while its pop-up is still up.
    std::unique_ptr<PopUpPlayer> player = std::make_unique<PopUpPlayer>(view, settings);
};

TEST_F(PopUps, APopUpStaysForItsDurationOfRealTimeWhileTheGameIsPaused) {
    engine::Time::SetTimeScale(0);
    // The call runs up to its first wait at once, so flag and text are already set before the
    // world steps.
    engine::Task<> shown = player->Animate("Rate/Thanks");
    EXPECT_TRUE(player->IsAnimating());
    EXPECT_EQ(label.text(), "Rate/Thanks");
    world.StepSeconds(kFade + 0.05);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    EXPECT_TRUE(group.blocksRaycasts());
    // 1.2 s in all, 0.05 s before the fade-out begins at 1.25 s.
    world.StepSeconds(0.9);
    EXPECT_FLOAT_EQ(group.alpha(), 1) << "still up";
    // Ends at 1.6 s, past the end of the fade-out at 1.5 s.
    world.StepSeconds(0.1 + kFade + 0.05);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_FALSE(group.blocksRaycasts());
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(player->IsAnimating());
}

TEST_F(PopUps, ARequestWhileOneShowsNeitherReplacesTheTextNorReopensThePanel) {
    engine::Task<> first = player->Animate("Rate/Thanks");
    // 1.35 s is about 0.1 s into the 0.25 s fade-out; the two assertions make sure of it, since
    // the rest means nothing otherwise.
    world.StepSeconds(kFade + 1 + 0.1);  // closing
    const float closing = group.alpha();
    ASSERT_LT(closing, 1);
    ASSERT_GT(closing, 0);

    engine::Task<> second = player->Animate("Rate/NoStars");
    EXPECT_TRUE(second.IsCompleted()) << "dropped at once";
    EXPECT_EQ(label.text(), "Rate/Thanks");
    // One frame is enough to tell: a reopened panel would be rising.
    world.Step();
    EXPECT_LT(group.alpha(), closing) << "still closing";
    EXPECT_TRUE(player->IsAnimating());
    world.StepSeconds(kFade);
    EXPECT_FLOAT_EQ(group.alpha(), 0);
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(player->IsAnimating()) << "clears when the first sequence ends";

    engine::Task<> third = player->Animate("Rate/NoStars");
    EXPECT_EQ(label.text(), "Rate/NoStars");
    world.StepSeconds(kFade + 0.05);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
}

TEST_F(PopUps, TheGeneralFormShowsUntilItsTaskEndsAndAFailureFreesThePopUp) {
    // The given task takes the place of the fixed stay.
    engine::Task<> shown = player->Animate("Ads/RewardedFailed", FailAfter(0.5));
    EXPECT_EQ(label.text(), "Ads/RewardedFailed");
    engine::Task<> dropped = player->Animate("Rate/Thanks", engine::CompletedTask());
    EXPECT_TRUE(dropped.IsCompleted());
    EXPECT_EQ(label.text(), "Ads/RewardedFailed");
    // This is 0.1 s after the failure, less than a fade-out takes, so the error ends the sequence
    // without waiting for one.
    world.StepSeconds(0.6);
    ASSERT_TRUE(shown.IsCompleted());
    EXPECT_THROW(shown.GetResult(), std::runtime_error);
    EXPECT_FALSE(player->IsAnimating());
}

TEST_F(PopUps, APlayerOrViewThatGoesMidwayLeavesNothingRunning) {
    EXPECT_THROW(PopUpPlayer(view, nullptr), engine::ArgumentNullException);

    player->Animate("Rate/Thanks").Forget();
    // The panel is fully up and half its stay is over, so the player ends in the middle of its
    // wait.
    world.StepSeconds(kFade + 0.5);
    player.reset();
    world.StepSeconds(2);
    EXPECT_FLOAT_EQ(group.alpha(), 1) << "the panel stays where it was";
    EXPECT_EQ(world.Log().size(), 0u);

    // A second player on the same view has its own flag and is not held back by the sequence the
    // first one left.
    PopUpPlayer another(view, settings);
    engine::Task<> shown = another.Animate("Rate/NoStars");
    world.StepSeconds(0.5);
    // The view, fader, group and label go with the panel, so from here the test reads the task and
    // the player alone.
    engine::Destroy(panel);
    world.StepSeconds(2);
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(another.IsAnimating());
}

}  // namespace
}  // namespace popups_test
