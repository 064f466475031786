/*
 * Pins down the life cycle that the animation base class gives its subclasses, seen through one
 * recording animation. A play raises OnStart, runs OnPlay and raises OnEnd. The tests then vary
 * how it ends: finished, overlapped by another play, failed, cancelled by token, disposed or
 * destroyed. Checks look at the returned task, the Played flag and the order of trace entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "RecordingAnimation.h"
#include "support/World.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct BaseAnimationTest : ::testing::Test {
    hush_test::RecordingAnimation::Trace trace;  // outlives the world, whose teardown still writes to it
    hush_test::World world;
    // Stays the last member: its initialiser calls Make, which needs the trace and the world to
    // exist already.
    hush_test::RecordingAnimation& animation = Make("a");

    hush_test::RecordingAnimation& Make(const std::string& name) {
        auto& made = world.Scene().CreateGameObject(name).AddComponent<hush_test::RecordingAnimation>();
        made.Record(name, trace);
        return made;
    }
};

TEST_F(BaseAnimationTest, PlayRaisesStartThenEndWithPlayedClearedInsideEnd) {
    auto play = animation.Play();
    EXPECT_TRUE(animation.Played());
    EXPECT_FALSE(play.IsCompleted());
    animation.Finish();
    ASSERT_TRUE(play.IsCompleted());
    play.GetResult();
    EXPECT_FALSE(animation.Played());
    // The recorder writes "end-played" if Played is still set when OnEnd is raised. Plain "a:end"
    // therefore proves that the flag was cleared first.
    EXPECT_THAT(trace, ElementsAre("a:start", "a:play", "a:end"));
}

TEST_F(BaseAnimationTest, OverlappingPlaysEachRaiseStart) {
    auto first = animation.Play();
    auto second = animation.Play();  // renews the source, which ends the first run
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(animation.Played());  // no guard: the first run's end clears the flag of both
    animation.Finish();
    EXPECT_TRUE(second.IsCompleted());
    // OnPlay writes its entry before it renews the source, so the first "a:end" can only come
    // after the second "a:play".
    EXPECT_THAT(trace, ElementsAre("a:start", "a:play", "a:start", "a:play", "a:end", "a:end"));
}

TEST_F(BaseAnimationTest, FailedPlayPassesTheErrorOnWithoutEndAndLeavesPlayed) {
    animation.FailNextPlay();
    auto play = animation.Play();
    // The failure comes before the first suspension, so the task is already complete when Play
    // returns it.
    ASSERT_TRUE(play.IsCompleted());
    EXPECT_THROW(play.GetResult(), std::runtime_error);
    // The error leaves Play before the flag is cleared, and OnEnd is not raised.
    EXPECT_TRUE(animation.Played());
    EXPECT_THAT(trace, ElementsAre("a:start", "a:play"));

    // Play(token) resets Played all the same and passes the error on.
    animation.FailNextPlay();
    engine::CancellationTokenSource source;
    auto withToken = animation.Play(source.Token());
    EXPECT_THROW(withToken.GetResult(), std::runtime_error);
    EXPECT_FALSE(animation.Played());
}

TEST_F(BaseAnimationTest, CancellingTheTokenStopsOnceAndTheRegistrationGoesWithThePlay) {
    engine::CancellationTokenSource source;
    auto play = animation.Play(source.Token());
    EXPECT_TRUE(animation.Played());
    // Cancelling runs the stop inside this call: OnStop finishes the play, hence "a:stop" before
    // "a:end".
    source.Cancel();
    ASSERT_TRUE(play.IsCompleted());
    // Must not throw: a cancelled token counts as a normal end of the play.
    play.GetResult();
    EXPECT_FALSE(animation.Played());
    EXPECT_THAT(trace, ElementsAre("a:start", "a:play", "a:stop", "a:end"));

    // A play that ended normally leaves nothing on its token.
    engine::CancellationTokenSource later;
    auto second = animation.Play(later.Token());
    animation.Finish();
    trace.clear();
    // If the finished play had left its registration behind, this would write "a:stop" to the
    // cleared trace.
    later.Cancel();
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(BaseAnimationTest, AlreadyCancelledTokenPlaysNothing) {
    engine::CancellationTokenSource source;
    source.Cancel();
    auto play = animation.Play(source.Token());
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(animation.Played());
    // The token is looked at before OnStart is raised, so not even "a:start" appears.
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(BaseAnimationTest, SkipAndStopReachTheSubclassWhenIdleButNotWhenDisposed) {
    animation.Skip();
    animation.Stop();
    EXPECT_THAT(trace, ElementsAre("a:skip", "a:stop"));

    trace.clear();
    animation.Dispose();
    animation.Dispose();  // the second sees the flag: no second skip
    EXPECT_THAT(trace, ElementsAre("a:skip"));
    EXPECT_TRUE(animation.IsDisposed());

    trace.clear();
    animation.Skip();
    animation.Stop();
    // After disposal both forms of Play return a completed task, with no error and no event.
    auto play = animation.Play();
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_FALSE(animation.Played());
    engine::CancellationTokenSource source;
    auto withToken = animation.Play(source.Token());
    EXPECT_TRUE(withToken.IsCompleted());
    EXPECT_FALSE(animation.Played());
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(BaseAnimationTest, DisposingARunningPlaySkipsItToItsEnd) {
    auto play = animation.Play();
    // Dispose goes through the skip, and the recorder's OnSkip cancels the source that the play
    // waits on, so the play completes here.
    animation.Dispose();
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_THAT(trace, ElementsAre("a:start", "a:play", "a:skip", "a:end"));
}

TEST_F(BaseAnimationTest, EnableDisableAndDestroyDriveTheHooks) {
    world.Step();
    EXPECT_EQ(animation.subscribes, 1);
    animation.SetEnabled(false);
    EXPECT_EQ(animation.unsubscribes, 1);
    animation.SetEnabled(true);
    EXPECT_EQ(animation.subscribes, 2);

    // Destruction marks the animation disposed before Destroy and does not skip; a play it ends there
    // still ends normally.
    auto play = animation.Play();
    trace.clear();
    engine::DestroyImmediate(animation);
    EXPECT_TRUE(play.IsCompleted());
    // The suffix shows that the disposed flag was set before Destroy ran. Destroy cancels the
    // source, which ends the held play, so "a:end" follows with no "a:skip" between.
    EXPECT_THAT(trace, ElementsAre("a:destroy-disposed", "a:end"));
}

}  // namespace
