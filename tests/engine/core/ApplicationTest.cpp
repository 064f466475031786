/*
 * Tests the frame loop and the clock it drives, then the events, random numbers, text formatting
 * and logging that sit beside it. The loop tests advance an Application by hand through Step and
 * StepFrames, so the length of each frame is chosen and the number of fixed steps can be worked
 * out in advance. The static Time calls act on the clock of the Application the test has created.
 * Phase handlers and connected event handlers stay registered while their handle is held, so tests
 * keep the handles in variables and drop them to unsubscribe.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

TEST(Application, RunsThePhasesOfAFrameInTheirFixedOrder) {
    Application app;
    app.GetClock().fixedDeltaTime = 0.01f;
    std::vector<std::string> trace;
    // Dropping a handle removes its handler, so all of them are kept here until the test ends.
    std::vector<std::shared_ptr<void>> handles;
    // The inner lambda copies name because it runs after record has returned; a reference to the
    // parameter would dangle by then.
    auto record = [&](Phase phase, const char* name) {
        handles.push_back(app.AddPhaseHandler(phase, [&trace, name] { trace.push_back(name); }));
    };
    // Added out of order on purpose: the phase decides, not the order of registration.
    record(Phase::Destroy, "destroy");
    record(Phase::EndOfFrame, "end");
    record(Phase::Animation, "animation");
    record(Phase::LateTick, "lateTick");
    record(Phase::LateUpdate, "late");
    record(Phase::Tick, "tick");
    record(Phase::Update, "update");
    record(Phase::PhysicsMessages, "messages");
    record(Phase::Physics, "physics");
    record(Phase::FixedTick, "fixedTick");
    record(Phase::FixedUpdate, "fixed");
    record(Phase::Input, "input");
    // A frame of 0.02 with a fixed step of 0.01 gives two fixed rounds. Each round runs fixed,
    // fixedTick, physics and messages to the end before the next begins, and both come before
    // update.
    app.Step(0.02);
    EXPECT_THAT(trace, ElementsAre("input", "fixed", "fixedTick", "physics", "messages", "fixed", "fixedTick",
                                   "physics", "messages", "update", "tick", "late", "lateTick", "animation",
                                   "end", "destroy"));
}

TEST(Application, FixedStepsFollowScaledTimeWithACatchUpCap) {
    Application app;
    Clock& clock = app.GetClock();
    clock.fixedDeltaTime = 0.02f;
    clock.maximumFixedStepsPerFrame = 3;
    int steps = 0;
    auto handle = app.AddPhaseHandler(Phase::FixedUpdate, [&] {
        ++steps;
        // Inside a fixed step deltaTime is the step's length, whatever the frame's: the frames
        // here last 0.01 or 0.3, yet 0.02 is read.
        EXPECT_FLOAT_EQ(Time::deltaTime(), 0.02f);
    });
    app.Step(0.01);
    EXPECT_EQ(steps, 0);
    // The 0.01 left over from the previous frame is carried on, so the two together make up one
    // step of 0.02.
    app.Step(0.01);
    EXPECT_EQ(steps, 1);
    // 0.3 would be worth 15 steps, but three run, taking the count from 1 to 4.
    app.Step(0.3);  // a stall: capped at three steps, the rest is dropped
    EXPECT_EQ(steps, 4);
    app.Step(0.01);
    // An upper bound, as a leftover smaller than a step may or may not complete one here. Had the
    // 12 unrun steps been kept, three more would run and the count would reach 7.
    EXPECT_LE(steps, 5);
    Time::SetTimeScale(0);
    const int before = steps;
    app.StepFrames(10, 0.05);
    EXPECT_EQ(steps, before) << "no fixed steps while paused";
}

TEST(Application, ClocksAdvanceFromTheLoop) {
    Application app;
    app.Step(0.1);
    Time::SetTimeScale(0.5f);
    app.Step(0.1);
    // The game's clocks take 1/3 of the 2 seconds, and half of that at a time scale of 0.5. Real
    // time adds the second argument uncut: 0.1 + 0.1 + 2.0 = 2.2.
    app.Step(2.0, 2.0);  // cut to maximumDeltaTime for the game, full length for real time
    const Clock& c = app.GetClock();
    EXPECT_EQ(c.frameCount, 3);
    EXPECT_NEAR(c.unscaledTime, 0.2 + 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(c.time, 0.1 + 0.05 + 0.5 / 3.0, 1e-6);
    EXPECT_NEAR(c.realtimeSinceStartup, 2.2, 1e-6);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
}

TEST(Application, HandlerRemovedDuringItsPhaseStopsNextFrame) {
    Application app;
    int a = 0, b = 0;
    // Declared before the first handler, which captures it by reference and resets it. In the
    // second frame it is already empty and resetting it again does nothing.
    std::shared_ptr<void> second;
    auto first = app.AddPhaseHandler(Phase::Update, [&] {
        ++a;
        second.reset();
    });
    second = app.AddPhaseHandler(Phase::Update, [&] { ++b; });
    app.StepFrames(2);
    EXPECT_EQ(a, 2);
    // The second handler is removed before its turn in the first frame and does not run even then.
    // Event::Invoke differs: it still calls a handler removed during the invoke.
    EXPECT_EQ(b, 0);
}

TEST(Event, InvokeWorksOnASnapshotInSubscriptionOrder) {
    Event<int> event;
    std::vector<std::string> calls;
    // The first handler captures this by reference, because the token does not exist until the
    // second Subscribe below has returned.
    EventToken second;
    event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        event.Unsubscribe(second);  // removed during the invoke
        event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });  // added during it
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre("first 1", "second 1"));
    calls.clear();
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("first 2", "late 2"));
    event.Unsubscribe(second);  // unknown now: nothing happens
    // The first handler plus one late handler from each of the two invokes. The late one added
    // during the second invoke has not been called yet.
    EXPECT_EQ(event.Count(), 3u);
}

TEST(Event, ConnectedHandleUnsubscribesWhenDestroyedResetOrMovedOver) {
    Event<> event;
    int calls = 0;
    // Adds 100 where the scoped handler adds 1, so the sum shows who ran: 101 from the first
    // invoke and 100 from the second, after the scope has ended, make 201.
    const EventToken other = event.Subscribe([&] { calls += 100; });
    {
        const Subscription scoped = event.Connect([&] { ++calls; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 201);

    Subscription first = event.Connect([&] { ++calls; });
    first.Reset();
    first.Reset();  // a second reset does nothing
    EXPECT_FALSE(first);
    first = event.Connect([&] { ++calls; });
    first = event.Connect([&] { calls += 10; });  // the handle it replaces is unsubscribed
    EXPECT_EQ(event.Count(), 2u);
    event.Unsubscribe(other);
    calls = 0;
    event.Invoke();
    EXPECT_EQ(calls, 10);
}

TEST(Event, MovedHandleOwnsTheSubscriptionAlone) {
    Event<> event;
    std::vector<Subscription> handles;
    Subscription moved = event.Connect([] {});
    {
        Subscription source = event.Connect([] {});
        moved = std::move(source);  // drops the first, takes the second
        EXPECT_FALSE(source);
    }
    EXPECT_EQ(event.Count(), 1u);  // the moved-from handle left it alone
    handles.push_back(std::move(moved));
    // If a moved-from element still unsubscribed when destroyed, growing the vector would silently
    // drop the subscription.
    handles.reserve(16);  // the vector moves its elements
    EXPECT_EQ(event.Count(), 1u);
    handles.clear();
    EXPECT_TRUE(event.Empty());
}

TEST(Event, HandleOutlivingItsEventDoesNothing) {
    auto event = std::make_unique<Event<int>>();
    Subscription handle = event->Connect([](int) {});
    event.reset();
    // A handle converts to true until it is reset or moved from; it does not tell whether the
    // event still exists.
    EXPECT_TRUE(handle);
    handle.Reset();  // the sanitizer build checks that nothing freed is touched
}

TEST(Event, ResetDuringAnInvokeKeepsThatInvoke) {
    Event<> event;
    std::vector<std::string> calls;
    Subscription second;
    const Subscription first = event.Connect([&] {
        calls.push_back("first");
        second.Reset();
    });
    second = event.Connect([&] { calls.push_back("second"); });
    event.Invoke();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("first", "second", "first"));
}

TEST(Random, SeededDrawsRepeatAndKeepTheirBounds) {
    Random::InitState(1234);
    std::vector<int> first;
    for (int i = 0; i < 5; ++i) first.push_back(Random::Range(0, 10));
    Random::InitState(1234);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 10), first[i]);

    EXPECT_EQ(Random::Range(3, 3), 3);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound is excluded for integers, so 0 and 1 are the possible results, whereas
        // the float overload below may return its upper bound. Equal integer bounds, as in
        // Range(3, 3), give that value.
        const int v = Random::Range(0, 2);
        ASSERT_TRUE(v == 0 || v == 1);
        sawLow |= v == 0;
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_TRUE(sawLow);
    // Identifiers repeat with the seed and leave the game's draws where they were.
    Random::InitState(99);
    // Here the identifier is made before the draw, and after the reseed it is made after it. Both
    // still match, so neither takes numbers from the other's sequence.
    const std::string guid = Random::NewGuid();
    const int draw = Random::Range(0, 1000000);
    Random::InitState(99);
    EXPECT_EQ(Random::Range(0, 1000000), draw);
    EXPECT_EQ(Random::NewGuid(), guid);
    EXPECT_THAT(
        guid, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
}

TEST(Format, WritesTheGamesTextConventions) {
    EXPECT_EQ(Format("PlayerKilled Lifes: {0}", 2), "PlayerKilled Lifes: 2");
    EXPECT_EQ(Format("{0} {1} {0}", true, false), "True False True");
    EXPECT_EQ(Format("{0}", 1.5f), "1.5");
    EXPECT_EQ(Format("{0}", 2.0), "2");
    // One argument means {0} is the highest valid index; a placeholder beyond it throws.
    EXPECT_THROW(Format("{1}", 1), FormatException);
}

TEST(Log, CaptureSeesEntriesAndExceptionsCarryTheirStack) {
    // Must exist before the first log call, since it collects the entries written while it is
    // alive.
    LogCapture log;
    Log::Info("hello");
    Log::Warning("careful");
    Log::Assert(true, "not written");
    Log::Assert(false, "written");
    try {
        throw InvalidDataException("bad data");
    } catch (const std::exception& e) {
        // The exception is caught as std::exception, yet the entry starts with
        // InvalidDataException: the name comes from the object thrown, not from the type it was
        // caught as.
        Log::Exception(e);
    }
    EXPECT_THAT(log.Messages(), ElementsAre("hello", "careful", "written", "InvalidDataException: bad data"));
    EXPECT_FALSE(log.Entries().back().stack.empty());
}

}  // namespace
