/*
 * Drives tweens through simulated frames and checks the values they write, the callbacks they fire
 * and the state their handles report. A tween takes its start value when it starts, not when it is
 * made, so several tests change that value in between. Tweens made by FloatTo share one float of
 * the fixture, so an earlier one has to be finished before the next can be judged by it. Values
 * move as frames are stepped, while Kill, Complete and the cancelling of a wait take effect inside
 * the call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/async/Async.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

// An Application stepped in frames of 0.1 s, with a scene for transform tweens.
class TweenTest : public ::testing::Test {
protected:
    // Ten frames make one second, so a count reads as tenths of a second: Frames(3) is 0.3 s.
    void Frames(int count) { app.StepFrames(count, 0.1); }
    // The getter and setter go through the fixture, so two live tweens made here would write the
    // same float. The start is whatever value holds when the getter is called, not when this
    // returns.
    Tween FloatTo(float end, float duration) {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    Transform& NewTransform(const char* name = "Object") {
        return scenes.ActiveScene().CreateGameObject(name).transform();
    }

    float value = 0;
    std::vector<std::string> trace;
    // Declared after value and trace, and so destroyed before them, because the tweens it runs
    // hold callbacks that use both.
    Application app;
    // Built from app, so it has to stay declared after it.
    SceneManager scenes{app};
};

// Compares each component with a small tolerance, since positions come from summed float steps. A
// failure prints the whole vector, not just the component that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << Vector::ToString(actual);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << Vector::ToString(actual);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << Vector::ToString(actual);
}

TEST_F(TweenTest, ValueFollowsItsEaseAndEndsExactlyAtTheEndValue) {
    struct Case {
        const char* name;
        Ease ease;
        float atThreeTenths;  // of 0 -> 10 over 1 s
    };
    // At progress 0.3, Linear gives 0.3 * 10 = 3, InQuad gives 0.3 * 0.3 = 0.09 and so 0.9, and
    // OutQuad gives 1 - 0.7 * 0.7 = 0.51 and so 5.1.
    const Case cases[] = {
        {"Linear", Ease::Linear, 3.0f},
        {"InQuad", Ease::InQuad, 0.9f},
        {"Unset is OutQuad", Ease::Unset, 5.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        value = 0;
        int completed = 0;
        Tween tween = FloatTo(10, 1).SetEase(c.ease).OnComplete([&] { ++completed; });
        Frames(3);
        EXPECT_NEAR(value, c.atThreeTenths, 1e-3f);
        EXPECT_TRUE(tween.IsPlaying());
        // Adding 0.1 ten times can land slightly off 1 in floating point, yet the tween has to
        // finish in this tenth frame and leave exactly the end value.
        Frames(7);
        EXPECT_FLOAT_EQ(value, 10.0f);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());  // auto-killed
        // Frames after the end show that completion is reported once and not again.
        Frames(2);
        EXPECT_EQ(completed, 1);
    }

    // A curve ease is read over its own keys: this one runs 0 -> 2 as the progress runs 0 -> 1.
    value = 0;
    // Progress 0.3 is key time 0.6, where the curve gives 0.6, hence 6. Read at 0.3 without
    // stretching to the keys, it would give 3.
    FloatTo(10, 1).SetEase(AnimationCurve::Linear(0, 0, 2, 2));
    Frames(3);
    EXPECT_NEAR(value, 6.0f, 1e-3f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenStartsNotWhenItIsMade) {
    Tween first = FloatTo(10, 1).SetEase(Ease::Linear);
    // Starting from 5, half of the way to 10 is 7.5. A start read when the tween was made would
    // give 5 instead.
    value = 5;  // before the first update
    Frames(5);
    EXPECT_NEAR(value, 7.5f, 1e-3f);
    // It has half a second left and would go on writing the float that the next tween uses.
    first.Kill();

    // With a delay, the start is read once the delay is over.
    value = 0;
    FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Changed during the delay, 0.3 s in. The tween then starts from 2 at 0.5 s, and halfway it
    // stands at 2 + 0.5 * 8 = 6.
    value = 2;
    Frames(7);  // 0.5 s into the tween
    EXPECT_NEAR(value, 6.0f, 1e-3f);
}

TEST_F(TweenTest, DurationZeroAppliesTheEndValueInTheFirstUpdate) {
    bool completed = false;
    Tween tween = FloatTo(4, 0).OnComplete([&] { completed = true; });
    // Even with no duration, making the tween writes nothing; the end value waits for an update.
    EXPECT_FLOAT_EQ(value, 0.0f);
    Frames(1);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, SpeedBasedDurationFollowsTheDistanceAtTheStart) {
    Transform& mover = NewTransform();
    // With SetSpeedBased the last argument is a speed instead of a duration. Measured from where
    // the mover stands now, 4 units would take 2 s and the tween would still be active after ten
    // frames.
    Tween move = Tween::LocalMove(mover, {4, 0, 0}, 2).SetSpeedBased().SetEase(Ease::Linear);
    mover.SetLocalPosition({2, 0, 0});  // 2 units left when it starts: 1 s at 2 units/s
    Frames(5);
    ExpectNear(mover.localPosition(), {3, 0, 0});
    Frames(5);
    ExpectNear(mover.localPosition(), {4, 0, 0});
    EXPECT_FALSE(move.IsActive());

    // Rotations count degrees: 90 degrees at 45 per second take 2 s.
    Transform& turner = NewTransform();
    Tween::LocalRotate(turner, Vector3(0, 90, 0), 45).SetSpeedBased().SetEase(Ease::Linear);
    Frames(10);
    // One second at 45 degrees per second is half of the turn. The angle from identity is
    // compared, so it does not matter which Euler angles describe the rotation.
    EXPECT_NEAR(Rotation::Angle(turner.localRotation(), Rotation::identity), 45.0f, 0.01f);
}

TEST_F(TweenTest, TransformTweensWorkInTheirSpaceAndRotateTheShortWay) {
    Transform& parent = NewTransform("Parent");
    // The offset makes world and local positions differ: world (0, 0, 5) is (-10, 0, 5) locally,
    // so a move in the wrong space would show.
    parent.SetLocalPosition({10, 0, 0});
    Transform& child = scenes.ActiveScene().CreateGameObject("Child", &parent).transform();
    Tween::Move(child, {0, 0, 5}, 1);
    Tween::LocalScale(child, {2, 2, 2}, 1);
    // 270 degrees about Y is reached the short way: -90.
    Tween::LocalRotate(child, Vector3(0, 270, 0), 1).SetEase(Ease::Linear);
    Frames(5);
    // Halfway to -90 is -45, which reads back as 315. The long way round would give 135 here.
    EXPECT_NEAR(child.localEulerAngles().y, 315.0f, 0.01f);
    Frames(5);
    ExpectNear(child.position(), {0, 0, 5});
    ExpectNear(child.localPosition(), {-10, 0, 5});
    ExpectNear(child.localScale(), {2, 2, 2});
    EXPECT_NEAR(child.localEulerAngles().y, 270.0f, 0.01f);

    Tween::Rotate(child, Rotation::Euler(0, 0, 90), 0.5f);
    Vector3 seen;
    Tween::Virtual(Vector3(0, 0, 0), Vector3(1, 2, 3), 0.5f, [&](const Vector3& v) { seen = v; });
    Frames(5);
    EXPECT_LT(Rotation::Angle(child.rotation(), Rotation::Euler(0, 0, 90)), 0.01f);
    ExpectNear(seen, {1, 2, 3});
}

TEST_F(TweenTest, ColourTweenMovesEveryChannelAlphaIncluded) {
    Color colour{1, 0, 0, 1};
    Tween tween =
        Tween::To([&] { return colour; }, [&](const Color& c) { colour = c; }, Color{0, 1, 0.5f, 0}, 1)
            .SetEase(Ease::Linear);
    colour = {1, 0, 0.5f, 1};  // read when it starts
    Frames(4);
    // After 0.4 s red has gone from 1 to 0.6 and green from 0 to 0.4. Blue starts and ends at 0.5
    // and so stands still; a start read when the tween was made would have it at 0.2.
    EXPECT_NEAR(colour.r, 0.6f, 1e-4f);
    EXPECT_NEAR(colour.g, 0.4f, 1e-4f);
    EXPECT_NEAR(colour.b, 0.5f, 1e-4f);
    EXPECT_NEAR(colour.a, 0.6f, 1e-4f);
    Frames(6);
    // Compared without a tolerance: the last update has to apply the end colour itself, not a
    // blend that comes close to it.
    EXPECT_EQ(colour, (Color{0, 1, 0.5f, 0}));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FastRotationsTurnEachAxisByItsShortestDifference) {
    struct Case {
        const char* name;
        Vector3 start, end, halfway, final;
    };
    // The difference on an axis is wrapped to at most 180 degrees either way. From 350 to 10 it is
    // +20, so halfway is 360, or 0; from 10 to -90 it is -100, so halfway is -40, or 320; from 0
    // to 200 it is -160, so halfway is -80, or 280.
    const Case cases[] = {
        // Per axis, not along the arc between the two rotations.
        {"two axes at once", {0, 0, 0}, {30, 90, 0}, {15, 45, 0}, {30, 90, 0}},
        {"across zero", {0, 350, 0}, {0, 10, 0}, {0, 0, 0}, {0, 10, 0}},
        {"negative end", {0, 10, 0}, {0, -90, 0}, {0, 320, 0}, {0, 270, 0}},
        {"200 goes back 160", {0, 0, 0}, {0, 200, 0}, {0, 280, 0}, {0, 200, 0}},
        {"roll", {0, 0, 20}, {0, 0, 340}, {0, 0, 0}, {0, 0, 340}},
    };
    // Compares the rotations the angles stand for, since one rotation can be read back as
    // different angles, such as 0 and 360.
    auto expectEuler = [](const Vector3& actual, const Vector3& expected) {
        EXPECT_LT(Rotation::Angle(Rotation::Euler(actual), Rotation::Euler(expected)), 0.01f)
            << Vector::ToString(actual) << " vs " << Vector::ToString(expected);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = NewTransform();
        t.SetLocalEulerAngles(c.start);
        Tween::LocalRotateFast(t, c.end, 1).SetEase(Ease::Linear);
        Frames(5);
        expectEuler(t.localEulerAngles(), c.halfway);
        Frames(5);
        expectEuler(t.localEulerAngles(), c.final);
    }

    // World and local space under a turned parent; speed-based counts degrees per second.
    Transform& parent = NewTransform("Parent");
    // The turned parent separates the two spaces. The world tween starts at 90 in world space,
    // goes to 180 and ends at 180 - 90 = 90 locally; the local one ends at 45, which is 90 + 45 =
    // 135 in the world.
    parent.SetLocalEulerAngles({0, 90, 0});
    Transform& world = scenes.ActiveScene().CreateGameObject("World", &parent).transform();
    Transform& local = scenes.ActiveScene().CreateGameObject("Local", &parent).transform();
    Tween::RotateFast(world, {0, 180, 0}, 45).SetSpeedBased().SetEase(Ease::Linear);  // 90 degrees: 2 s
    // This one keeps the default ease, so it is checked just at its end, where the ease no longer
    // matters.
    Tween move = Tween::LocalRotateFast(local, {0, 45, 0}, 1);
    Frames(10);
    EXPECT_NEAR(world.eulerAngles().y, 135.0f, 0.01f);
    EXPECT_FALSE(move.IsActive());
    EXPECT_NEAR(local.localEulerAngles().y, 45.0f, 0.01f);
    EXPECT_NEAR(local.eulerAngles().y, 135.0f, 0.01f);
    Frames(10);
    EXPECT_NEAR(world.eulerAngles().y, 180.0f, 0.01f);
    EXPECT_NEAR(world.localEulerAngles().y, 90.0f, 0.01f);
}

TEST_F(TweenTest, SequencePlaysAppendedTweensInTurnAndJoinedOnesAlongside) {
    Vector3 p{0, 0, 0};
    // Both moves use this getter and setter, so the second picks up the position at which the
    // first ended.
    auto get = [&] { return p; };
    auto set = [&](const Vector3& v) { p = v; };
    float y = 0;
    // The timeline is: first move 0 to 1 s with the joined tween over its first half, interval 1
    // to 1.5 s, callback at 1.5 s, second move 1.5 to 2.5 s.
    Tween seq = Tween::Sequence();
    seq.Append(Tween::To(get, set, Vector3(1, 0, 0), 1).SetEase(Ease::Linear))
        .Join(Tween::Virtual(0, 2, 0.5f, [&](float v) { y = v; }).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { trace.push_back("callback"); })
        // Starts from where the first part left the value, read when it starts.
        .Append(Tween::To(get, set, Vector3(3, 0, 0), 1).SetEase(Ease::Linear))
        .OnComplete([&] { trace.push_back("complete"); });

    Frames(5);
    EXPECT_NEAR(p.x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    Frames(7);  // 1.2 s: inside the interval
    EXPECT_FLOAT_EQ(p.x, 1.0f);
    EXPECT_TRUE(trace.empty());
    Frames(8);  // 2.0 s
    EXPECT_THAT(trace, ElementsAre("callback"));
    // Half a second into the second move, from 1 towards 3: 1 + 0.5 * 2 = 2.
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    Frames(5);
    EXPECT_FLOAT_EQ(p.x, 3.0f);
    EXPECT_THAT(trace, ElementsAre("callback", "complete"));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, RestartLoopsRewindEachPartAndRunCallbacksEveryLoop) {
    int calls = 0;
    bool completed = false;
    Tween seq = Tween::Sequence();
    seq.Append(FloatTo(1, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3, LoopType::Restart)
        .OnComplete([&] { completed = true; });
    // 1.5 s is halfway through the second loop. If the part read its start again instead of
    // rewinding, it would find 1, its own end value, and stand still there.
    Frames(15);
    EXPECT_NEAR(value, 0.5f, 1e-3f);  // the second loop started again from 0
    EXPECT_EQ(calls, 1);
    Frames(15);
    EXPECT_FLOAT_EQ(value, 1.0f);
    // The callback sits at the very end of a loop and still runs in the last one, before the
    // sequence is gone.
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(seq.IsActive());

    // A plain tween loops the same way; -1 never ends.
    value = 0;
    Tween forever = FloatTo(1, 1).SetEase(Ease::Linear).SetLoops(-1);
    // 2.5 s is halfway through the third loop, hence 0.5 again.
    Frames(25);
    EXPECT_NEAR(value, 0.5f, 1e-3f);
    EXPECT_TRUE(forever.IsPlaying());
}

TEST_F(TweenTest, KillLeavesTheValueWhileCompleteJumpsToTheEnd) {
    // Clears the shared trace and value before making a tween, so the previous tween must have
    // stopped writing by then. The callbacks keep the name as a bare pointer, which the string
    // literals passed below outlive.
    auto traced = [&](const char* name) {
        trace.clear();
        value = 0;
        return FloatTo(10, 1)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { trace.push_back(std::string(name) + " complete"); })
            .OnKill([this, name] { trace.push_back(std::string(name) + " kill"); });
    };

    Tween killed = traced("kill");
    Frames(5);
    killed.Kill();
    EXPECT_NEAR(value, 5.0f, 1e-3f);
    EXPECT_THAT(trace, ElementsAre("kill kill"));
    EXPECT_FALSE(killed.IsActive());
    // A killed tween must not move the value in later frames.
    Frames(5);
    EXPECT_NEAR(value, 5.0f, 1e-3f);

    Tween finished = traced("kill(true)");
    Frames(2);
    // With true the tween is completed first, so the end value is applied and the completion
    // callback runs ahead of the kill callback.
    finished.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_THAT(trace, ElementsAre("kill(true) complete", "kill(true) kill"));

    // Complete before the first update: the start is read, then the end applied.
    Tween skipped = traced("complete");
    skipped.Complete();
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_THAT(trace, ElementsAre("complete complete", "complete kill"));

    // Without auto-kill a completed tween stays active, no longer playing, until it is killed.
    Tween kept = traced("kept").SetAutoKill(false);
    Frames(10);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_FALSE(kept.IsPlaying());
    EXPECT_THAT(trace, ElementsAre("kept complete"));
    kept.Kill();
    EXPECT_THAT(trace, ElementsAre("kept complete", "kept kill"));

    // A dead handle, or an empty one, does nothing.
    killed.SetEase(Ease::InCubic).OnComplete([&] { trace.push_back("late"); }).Complete();
    // An empty handle refers to no tween at all, unlike killed above, which refers to one that has
    // ended.
    Tween().Kill(true);
    EXPECT_FALSE(Tween().IsActive());
    // The trace is unchanged: the dead handle neither ran nor kept the callback given to it.
    EXPECT_THAT(trace, ElementsAre("kept complete", "kept kill"));
}

TEST_F(TweenTest, AwaitingEndsOnCompletionOnKillAndOnCancel) {
    // Handle and token are taken by value, so the routine holds its own copies while it waits. The
    // captures are reached through this lambda, which therefore has to live as long as the tasks
    // it starts.
    auto awaitIt = [&](Tween tween, bool untilKill, CancellationToken token) -> Task<> {
        if (untilKill) {
            co_await tween.AwaitKill(token);
        } else {
            co_await tween.AwaitCompletion(token);
        }
        // Records whether the tween was still active when the wait returned. A cancelled wait
        // throws at co_await and skips this line.
        trace.push_back(tween.IsActive() ? "ended, active" : "ended");
    };

    Tween completing = FloatTo(1, 0.5f);
    Task<> onCompletion = awaitIt(completing, false, {});
    // 0.4 s is short of the 0.5 s duration; the fifth frame completes the tween and the wait with
    // it.
    Frames(4);
    EXPECT_FALSE(onCompletion.IsCompleted());
    Frames(1);
    ASSERT_TRUE(onCompletion.IsCompleted());
    // Would rethrow an error held by the task, so passing here shows that the wait ended normally.
    onCompletion.GetResult();

    Tween killed = FloatTo(1, 5);
    Task<> onKill = awaitIt(killed, false, {});
    Frames(1);
    killed.Kill();  // "await until killed": a kill ends the completion wait too, without an error
    ASSERT_TRUE(onKill.IsCompleted());
    onKill.GetResult();

    // AwaitKill outlasts a completion that keeps the tween alive.
    Tween kept = FloatTo(1, 0.2f).SetAutoKill(false);
    Task<> untilKilled = awaitIt(kept, true, {});
    // The tween completed at 0.2 s, but without auto-kill it is still alive and the wait goes on.
    Frames(3);
    EXPECT_FALSE(untilKilled.IsCompleted());
    kept.Kill();
    EXPECT_TRUE(untilKilled.IsCompleted());

    CancellationTokenSource cts;
    Tween running = FloatTo(1, 5);
    Task<> cancelled = awaitIt(running, false, cts.Token());
    // The wait ends inside this call; no frame is stepped before the check.
    cts.Cancel();
    EXPECT_TRUE(cancelled.IsCanceled());
    EXPECT_TRUE(running.IsActive());  // cancelling the wait leaves the tween alone

    // This handle has been dead since the kill above, so the wait returns at once instead of
    // hanging.
    Task<> onDead = awaitIt(killed, false, {});
    EXPECT_TRUE(onDead.IsCompleted());
    // Four entries for five waits, as the cancelled one adds none. None says active, because each
    // of these tweens was dead by the time its waiter went on.
    EXPECT_THAT(trace, ElementsAre("ended", "ended", "ended", "ended"));
}

// Uses no fixture, because the Application has to be destroyed in the middle of the test.
TEST(TweenShutdown, WaitsEndCancelledWhenTheApplicationGoes) {
    // Declared outside the block so that the task can still be examined once the Application is
    // gone.
    Task<> waiting;
    {
        Application app;
        Tween tween = Tween::Virtual(0, 1, 10, [](float) {});
        waiting = tween.AwaitCompletion();
        app.Step(0.1);
        EXPECT_FALSE(waiting.IsCompleted());
    }
    EXPECT_TRUE(waiting.IsCanceled());
    EXPECT_EQ(TweenManager::TryCurrent(), nullptr);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    float scaled = 0, unscaled = 0, doubled = 0, halted = 0;
    Tween::Virtual(0, 1, 1, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
    // SetUpdate(true) takes the tween off the scaled clock, whereas SetTimeScale below changes the
    // speed of a single tween.
    Tween::Virtual(0, 1, 1, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tween::Virtual(0, 1, 1, [&](float v) { doubled = v; }).SetEase(Ease::Linear).SetTimeScale(2);
    Tween::Virtual(0, 1, 1, [&](float v) { halted = v; }).SetEase(Ease::Linear).SetTimeScale(0);
    Frames(2);
    EXPECT_NEAR(doubled, 0.4f, 1e-3f);
    EXPECT_FLOAT_EQ(halted, 0.0f);
    // The first two frames ran at normal speed. The scaled tween therefore stays at 0.2, while the
    // unscaled one gets three more frames and reaches 0.5.
    app.GetClock().timeScale = 0;
    Frames(3);
    EXPECT_NEAR(scaled, 0.2f, 1e-3f);
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
}

TEST_F(TweenTest, TweensOfADestroyedTargetStopWithoutTouchingIt) {
    Transform& mover = NewTransform();
    Tween move = Tween::LocalMove(mover, {10, 0, 0}, 1).OnKill([&] { trace.push_back("move killed"); });
    // A getter/setter tween guarded by its target.
    int writesAfterDestroy = 0;
    bool destroyed = false;
    Tween guarded = Tween::To([] { return 0.0f; },
                              [&](float) {
                                  if (destroyed) ++writesAfterDestroy;
                              },
                              1, 1)
                        .SetTarget(mover.gameObject());
    Frames(2);
    // Destroy is deferred, so the tweens may still write during the next frame. The flag is set
    // after that frame, and just the writes from then on count.
    Destroy(mover.gameObject());
    Frames(1);  // destroyed at the end of this frame
    destroyed = true;
    Frames(2);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(guarded.IsActive());
    EXPECT_EQ(writesAfterDestroy, 0);
    // Losing the target counts as a kill, so the kill callback runs although nobody called Kill.
    EXPECT_THAT(trace, ElementsAre("move killed"));

    // Inside a sequence the part touches nothing and the sequence goes on.
    Transform& doomed = NewTransform();
    Tween seq = Tween::Sequence();
    seq.Append(Tween::LocalMove(doomed, {1, 0, 0}, 0.5f)).Append(FloatTo(1, 0.5f));
    // Takes effect at once, before the first update, so the part has no live target even to read
    // its start from.
    DestroyImmediate(doomed.gameObject());
    Frames(10);
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, KillAllEndsTheTweensOfOneTarget) {
    Transform& a = NewTransform("A");
    Transform& b = NewTransform("B");
    Tween::LocalMove(a, {1, 0, 0}, 1);
    Tween::LocalScale(a, {2, 2, 2}, 1);
    Tween other = Tween::LocalMove(b, {1, 0, 0}, 1);
    // The address of a plain int serves as the target here: it need not be an engine object to
    // group tweens.
    int owner = 0;
    Tween owned = FloatTo(5, 1).SetTarget(&owner);
    Frames(1);
    // Returns how many tweens were ended: the move and the scale of a, but not the move of b.
    EXPECT_EQ(Tween::KillAll(a), 2);
    // With true the tween is completed before it goes, so value jumps to 5.
    EXPECT_EQ(Tween::KillAll(&owner, true), 1);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(owned.IsActive());
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 1);
}

TEST_F(TweenTest, SequencesRefuseWhatTheyCannotHold) {
    Tween plain = FloatTo(1, 1);
    // The tween is not a sequence, so there is nothing to append to.
    EXPECT_THROW(plain.Append(FloatTo(2, 1)), InvalidOperationException);

    Tween seq = Tween::Sequence();
    seq.Append(plain);
    EXPECT_THROW(Tween::Sequence().Append(plain), InvalidOperationException);  // already in one
    EXPECT_THROW(seq.Append(seq), InvalidOperationException);
    plain.Kill();  // a part is controlled through its sequence
    EXPECT_TRUE(plain.IsActive());

    Tween started = FloatTo(3, 1);
    // This frame starts both the loose tween and the sequence, which is why one can no longer be
    // appended and the other no longer extended.
    Frames(1);
    EXPECT_THROW(Tween::Sequence().Append(started), InvalidOperationException);
    EXPECT_THROW(seq.AppendInterval(1), InvalidOperationException);
    // Ends the parts along with the sequence, which the part's own Kill above could not do.
    seq.Kill();
    EXPECT_FALSE(plain.IsActive());
    seq.AppendInterval(1);  // dead now: nothing happens
}

TEST_F(TweenTest, ErrorsInCallbacksAreLoggedAndTheTweenGoesOn) {
    LogCapture log;
    // A setting of the whole process, so it has to be switched back on below before other tests
    // run.
    Log::SetStandardErrorEnabled(false);
    Tween::Virtual(0, 1, 0.2f, [](float) { throw InvalidOperationException("setter broke"); }).OnUpdate([] {
        throw InvalidOperationException("update broke");
    });
    bool completed = false;
    // Runs beside the throwing tween to show that an error in one does not keep the others from
    // updating in the same frame.
    FloatTo(1, 0.2f).OnComplete([&] { completed = true; });
    Frames(3);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains("setter broke"));
    EXPECT_TRUE(log.Contains("update broke"));
    Log::SetStandardErrorEnabled(true);
    // The throwing tween has also run out its 0.2 s and gone; its errors did not leave it stuck.
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

}  // namespace
