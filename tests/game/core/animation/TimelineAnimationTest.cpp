/*
 * Plays timelines loaded from a content scene and checks when a play ends and which hooks run on
 * the way. A tracing subclass writes each hook to one list, together with the director's time, its
 * state or the position of the animated door. The fixture loads the scene, gives each timeline the
 * list and subscribes to its start and end. The tests then step the world frame by frame and
 * compare the list, because the order of hooks is what tells a normal end from a stop, a skip or a
 * refused play.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/async/Wait.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "game/core/animation/TimelineAnimation.h"
#include "support/World.h"

namespace {

using engine::PlayState;
using MainGame::Animations::TimelineAnimation;
using ::testing::ElementsAre;

// Writes its hooks to a trace; its extension holds until released when `holdExtension` is set.
class TracingTimeline final : public TimelineAnimation {
public:
    // Hands on the base class's fields and adds none: the members below are set by the tests in
    // code.
    static void Describe(engine::Fields<TracingTimeline>& f) { f.Base<TimelineAnimation>(); }

    // Null until the fixture sets it; hooks that run earlier write nothing.
    std::vector<std::string>* trace = nullptr;
    bool condition = true;
    bool holdExtension = false;
    engine::CancellationTokenSource release;

    void Write(const std::string& what) {
        if (trace) trace->push_back(what);
    }

protected:
    // The token is ignored on purpose of the test: once held, the extension ends only through
    // release, whatever happens to the play.
    engine::Task<> ExtentionAnimation(engine::CancellationToken) override {
        Write("extension");
        if (holdExtension) co_await engine::WaitUntilCanceled(release.Token());
    }
    bool PlayingCondition() override { return condition; }
    void StopExtention() override { Write("stopExtention"); }
    void OnCutSceneStart() override {
        // Time and state are written because they prove the order: "at 0.0 Stopped" means that the
        // hook runs before the director starts.
        Write(fmt::format("cutSceneStart at {:.1f} {}", Director()->time(), EnumName(Director()->state())));
    }
    void OnCutSceneEnd() override { Write("cutSceneEnd"); }
    void PlayableStopped(engine::PlayableDirector& director) override {
        // The door's position tells which frame was on show when the stop was raised.
        Write(fmt::format("stopped, door at {:.1f}", DoorZ(director)));
    }

private:
    // The scene moves the door by one unit of z per second, so z reads as the time of the frame
    // that was last shown.
    static float DoorZ(engine::PlayableDirector& director) {
        return director.transform().Find("Door")->position().z;
    }
};

class TimelineAnimationTest : public ::testing::Test {
protected:
    TimelineAnimationTest() {
        engine::RegisterAnimationContent();
        engine::Content::RegisterComponent<TracingTimeline>("TracingTimeline");
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        // Needs the registrations and the root set above, since the scene's components are created
        // by name.
        engine::Content::LoadSceneInto("cutscenes/timelines", world.Scene());
        for (const char* name : {"Held", "Unwrapped", "Looping", "Directorless"}) {
            Timeline(name).trace = &trace;
            (void)Timeline(name).OnStart.Subscribe([this] { trace.push_back("OnStart"); });
            (void)Timeline(name).OnEnd.Subscribe([this] { trace.push_back("OnEnd"); });
        }
        world.Step();
    }
    ~TimelineAnimationTest() override { engine::Content::ClearCache(); }

    // Precondition: the name is in the scene and carries a TracingTimeline, as the results are
    // dereferenced unchecked.
    TracingTimeline& Timeline(const char* name) {
        return *world.Scene().Find(name)->GetComponent<TracingTimeline>();
    }
    // Not for "Directorless", which has no director to refer to.
    engine::PlayableDirector& Director(const char* name) { return *Timeline(name).Director(); }
    float DoorZ(const char* name) { return world.Scene().Find(name)->transform().Find("Door")->position().z; }

    std::vector<std::string> trace;  // before the world: the timelines write to it as they go
    hush_test::World world;
};

TEST_F(TimelineAnimationTest, TheWrapModeDecidesTheEndOfThePlay) {
    struct Case {
        const char* name;
        bool endsAtOnce;
        PlayState after;  // the director's state once the play has ended
        std::vector<std::string> trace;
    };
    const std::vector<Case> cases = {
        // Held: the director stays on its last frame, playing; nothing stops it.
        {"Held",
         false,
         PlayState::Playing,
         {"OnStart", "stopExtention", "cutSceneStart at 0.0 Stopped", "cutSceneEnd", "extension", "OnEnd"}},
        // Without wrap the director's own stop ends the wait.
        {"Unwrapped",
         false,
         PlayState::Stopped,
         {"OnStart", "stopExtention", "cutSceneStart at 0.0 Stopped", "stopped, door at 2.0", "cutSceneEnd",
          "extension", "OnEnd"}},
        // A loop ends the wait at the first check and keeps playing.
        {"Looping",
         true,
         PlayState::Playing,
         {"OnStart", "stopExtention", "cutSceneStart at 0.0 Stopped", "cutSceneEnd", "extension", "OnEnd"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        trace.clear();
        auto& director = Director(c.name);
        auto play = Timeline(c.name).Play();
        // The looping timeline completes inside Play; the other two need frames.
        EXPECT_EQ(play.IsCompleted(), c.endsAtOnce);
        // What the check saw: the director's time before each frame, and before the frame before.
        double seen = director.time(), seenBefore = -1;
        // The limit turns a play that never ends into a failed check instead of a hang.
        for (int frame = 0; frame < 200 && !play.IsCompleted(); ++frame) {
            // Both values are taken before the step, so once the loop ends they are the times at
            // the last two checks.
            seenBefore = seen;
            seen = director.time();
            world.Step();
        }
        ASSERT_TRUE(play.IsCompleted());
        play.GetResult();
        // Only the held case gets here: Unwrapped ends stopped, and Looping ends without a frame.
        // The two bounds together show that the wait ended at the first check past the margin, not
        // later.
        if (c.after == PlayState::Playing && !c.endsAtOnce) {
            const double margin = director.duration() - TimelineAnimation::kHoldMargin;
            EXPECT_GE(seen, margin) << "the check that ended the wait saw the margin reached";
            EXPECT_LT(seenBefore, margin) << "the check before it did not";
        }
        EXPECT_EQ(director.state(), c.after);
        EXPECT_EQ(trace, c.trace);
        // Held and Looping are still playing here and all cases share one trace. Stopping now
        // keeps them out of the next case, whose clear removes the entry that this stop writes.
        director.Stop();
    }
}

TEST_F(TimelineAnimationTest, SkipGoesToJustBeforeTheEndOnlyWhilePlaying) {
    auto& director = Director("Held");
    Timeline("Held").Skip();
    // An idle timeline stays at its first frame: the skip moved neither the time nor the door.
    EXPECT_EQ(director.time(), 0);
    EXPECT_EQ(DoorZ("Held"), 0);

    auto play = Timeline("Held").Play();
    world.Step(10);
    Timeline("Held").Skip();
    EXPECT_DOUBLE_EQ(director.time(), director.duration() - TimelineAnimation::kSkipMargin);
    EXPECT_NEAR(DoorZ("Held"), director.duration() - TimelineAnimation::kSkipMargin, 1e-4)
        << "evaluated at once";
    // The skip only moves the time; the play's own wait needs frames to notice that the end is
    // reached.
    world.Step(3);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(trace.back(), "OnEnd");
}

TEST_F(TimelineAnimationTest, StopEndsThePlayWithoutTheEndHookOrTheExtension) {
    for (const char* name : {"Held", "Unwrapped"}) {
        SCOPED_TRACE(name);
        trace.clear();
        auto play = Timeline(name).Play();
        // Thirty frames are half a second, which gives "door at 0.5" in the trace.
        world.Step(30);
        Timeline(name).Stop();
        EXPECT_EQ(Director(name).state(), PlayState::Stopped);
        // The director stops at once, but the play completes only when its wait is checked in the
        // next frame.
        world.Step();
        ASSERT_TRUE(play.IsCompleted());
        play.GetResult();
        // The single "stopExtention" belongs to the start of the play; Stop adds none.
        EXPECT_THAT(trace, ElementsAre("OnStart", "stopExtention", "cutSceneStart at 0.0 Stopped",
                                       "stopped, door at 0.5", "OnEnd"));
    }
}

TEST_F(TimelineAnimationTest, StopDuringTheExtensionLeavesItPlaying) {
    auto& timeline = Timeline("Unwrapped");
    timeline.holdExtension = true;
    auto play = timeline.Play();
    // The unwrapped timeline ends shortly after 2 s, so at 2.2 s the play has moved on to its
    // extension.
    world.StepSeconds(2.2);
    ASSERT_EQ(trace.back(), "extension");
    timeline.Stop();
    world.Step(5);
    // Stop acts on the director, which has already stopped, so the play still waits for the
    // extension.
    EXPECT_FALSE(play.IsCompleted());
    timeline.release.Cancel();
    EXPECT_TRUE(play.IsCompleted());
}

TEST_F(TimelineAnimationTest, EvaluateShowsAFrameAndLeavesTheDirectorStopped) {
    // Playing at 0.5 s: at 0 the stop comes first (its handler still sees the playing frame); elsewhere the
    // frame is shown first.
    struct Case {
        double at;
        std::string stopped;
        float door;
    };
    for (const auto& c :
         std::vector<Case>{{0, "stopped, door at 0.5", 0}, {0.5, "stopped, door at 1.0", 1.0025f}}) {
        SCOPED_TRACE(c.at);
        auto play = Timeline("Held").Play();
        world.Step(30);
        trace.clear();
        // The argument is a share of the duration, not seconds: 0.5 puts the door at 1.0025 and 1
        // puts it at 2.005.
        Timeline("Held").Evaluate(c.at);
        EXPECT_THAT(trace, ElementsAre(c.stopped));
        EXPECT_EQ(Director("Held").state(), PlayState::Stopped);
        EXPECT_NEAR(DoorZ("Held"), c.door, 1e-4);
        // One frame lets the interrupted play see the stopped director and complete.
        world.Step();
        EXPECT_TRUE(play.IsCompleted());
    }
    // Not playing: nothing stops, the frame is shown.
    trace.clear();
    Timeline("Unwrapped").Evaluate(1);
    EXPECT_TRUE(trace.empty());
    EXPECT_NEAR(DoorZ("Unwrapped"), 2.005f, 1e-4);
}

TEST_F(TimelineAnimationTest, AFalseConditionPlaysNothingButStartsAndEnds) {
    Timeline("Held").condition = false;
    auto play = Timeline("Held").Play();
    EXPECT_TRUE(play.IsCompleted());
    // The condition is asked after OnStart and before any cut-scene hook, so only the two outer
    // events remain.
    EXPECT_THAT(trace, ElementsAre("OnStart", "OnEnd"));
    EXPECT_EQ(Director("Held").state(), PlayState::Stopped);
}

TEST_F(TimelineAnimationTest, NoDirectorIsAnError) {
    auto play = Timeline("Directorless").Play();
    ASSERT_TRUE(play.IsCompleted());
    // Play delivers the error through its task, whereas Evaluate returns no task and throws from
    // the call itself.
    EXPECT_THROW(play.GetResult(), engine::InvalidOperationException);
    EXPECT_THROW(Timeline("Directorless").Evaluate(0.5), engine::InvalidOperationException);
}

}  // namespace
