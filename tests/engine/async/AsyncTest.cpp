/*
 * Checks coroutine tasks together with their waits, cancellation, combinators and completion
 * sources. A routine runs inside its own call up to the first wait that is not yet over; after
 * that, stepping the Application resumes it when its time or frame point comes. Cancelling a token
 * or setting a result resumes the waiters inside that call, without a frame between. Errors pass
 * to whoever awaits the task or asks for its result, and are logged if the task was forgotten.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Async.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

using namespace engine;
using ::testing::ElementsAre;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Sets the flag just when the delay runs out, since a cancelled delay throws at co_await. The flag
// is held by reference across the wait, so it has to outlive the task; the token is copied.
Task<> DelayThenMark(double seconds, DelayType type, bool& done, CancellationToken token = {}) {
    co_await Delay(seconds, token, type);
    done = true;
}

TEST(Task, RunsAtOnceUntilItsFirstWait) {
    Application app;
    std::vector<std::string> trace;
    // A coroutine lambda reaches its captures through the lambda object, so it is kept in a
    // variable while the task runs instead of being called as a temporary.
    auto routine = [&]() -> Task<> {
        trace.push_back("start");
        co_await NextFrame();
        trace.push_back("resumed");
    };
    Task<> task = routine();
    EXPECT_THAT(trace, ElementsAre("start"));
    app.Step(kFrame);
    EXPECT_THAT(trace, ElementsAre("start", "resumed"));
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, AwaitingCarriesResultsAndErrors) {
    Application app;
    auto inner = []() -> Task<int> {
        co_await NextFrame();
        co_return 42;
    };
    auto failing = []() -> Task<int> {
        co_await NextFrame();
        throw InvalidOperationException("boom");
    };
    auto outer = [&]() -> Task<std::string> {
        // The result is kept in the routine across the second wait, so the final text shows that
        // both the value and the later error arrived.
        int value = co_await inner();
        try {
            co_await failing();
        } catch (const InvalidOperationException& e) {
            co_return std::to_string(value) + " " + e.what();
        }
        co_return "no error";
    };
    Task<std::string> task = outer();
    // The two inner tasks wait one after the other, a frame each, so three frames are enough.
    app.StepFrames(3);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), "42 boom");
}

TEST(Task, FinishedTaskContinuesTheAwaiterSynchronously) {
    Application app;
    bool after = false;
    auto outer = [&]() -> Task<> {
        // Awaiting a finished task does not suspend, so the routine reaches its end inside the
        // call and no frame is stepped.
        co_await CompletedTask();
        int v = co_await FromResult(7);
        after = v == 7;
    };
    Task<> task = outer();
    EXPECT_TRUE(after);
    EXPECT_TRUE(task.IsCompleted());
}

TEST(Task, ForgottenTaskLogsErrorsButNotCancellation) {
    Application app;
    LogCapture log;
    auto failing = []() -> Task<> {
        co_await NextFrame();
        throw InvalidOperationException("lost");
    };
    auto canceled = [](CancellationToken token) -> Task<> { co_await Delay(10, token); };
    CancellationTokenSource cts;
    failing().Forget();
    canceled(cts.Token()).Forget();
    // Ends the 10 s delay before the first frame. The other task throws during the frames below,
    // and its error is the single one logged.
    cts.Cancel();
    app.StepFrames(2);
    ASSERT_EQ(log.Count(LogType::Exception), 1u);
    EXPECT_THAT(log.Messages(LogType::Exception)[0], ::testing::HasSubstr("InvalidOperationException: lost"));
}

TEST(Delay, TheThreeClocks) {
    Application app;
    bool scaled = false, unscaled = false, real = false;
    DelayThenMark(1.0, DelayType::DeltaTime, scaled).Forget();
    DelayThenMark(1.0, DelayType::UnscaledDeltaTime, unscaled).Forget();
    DelayThenMark(1.0, DelayType::Realtime, real).Forget();
    // Set after the delays have begun, so it shows that a running delay follows a change of the
    // scale.
    Time::SetTimeScale(0);
    app.StepSeconds(2.0, kFrame);
    EXPECT_FALSE(scaled) << "a scaled delay stands still at time scale 0";
    EXPECT_TRUE(unscaled);
    EXPECT_TRUE(real);
    Time::SetTimeScale(1);
    // The scaled delay has counted nothing so far. 0.9 s leaves it short and 0.2 s more takes it
    // to 1.1 s; both stay clear of the 1 s limit, where rounding of the frame time could decide.
    app.StepSeconds(0.9, kFrame);
    EXPECT_FALSE(scaled);
    app.StepSeconds(0.2, kFrame);
    EXPECT_TRUE(scaled);
}

TEST(Delay, RealtimeFollowsTheMeasuredTimeNotTheFrameTime) {
    Application app;
    bool real = false, scaled = false;
    DelayThenMark(1.0, DelayType::Realtime, real).Forget();
    DelayThenMark(1.0, DelayType::DeltaTime, scaled).Forget();
    // The second argument is the measured time: 1.5 s ends the real-time delay, while the scaled
    // one has counted 0.1 s.
    app.Step(0.1, 1.5);  // one long real frame, cut frame time
    EXPECT_TRUE(real);
    EXPECT_FALSE(scaled);
}

TEST(Delay, ZeroWaitsForTheNextFrameAndResumesInUpdate) {
    Application app;
    bool done = false;
    DelayThenMark(0, DelayType::DeltaTime, done).Forget();
    // A delay of zero still suspends, so nothing is marked until a frame has run.
    EXPECT_FALSE(done);
    app.Step(kFrame);
    EXPECT_TRUE(done);
}

TEST(Cancellation, MidWaitEndsTheRoutineInsideCancel) {
    Application app;
    std::vector<std::string> trace;
    CancellationTokenSource cts;
    auto routine = [&](CancellationToken token) -> Task<> {
        try {
            co_await Delay(5, token);
            trace.push_back("finished");
        } catch (const OperationCanceledException&) {
            trace.push_back("canceled");
            // Rethrown so that the task ends as cancelled; if the handler swallowed the error, the
            // task would complete normally.
            throw;
        }
    };
    Task<> task = routine(cts.Token());
    app.StepFrames(3);
    cts.Cancel();
    EXPECT_THAT(trace, ElementsAre("canceled"));
    EXPECT_TRUE(task.IsCanceled());
    // The cancelled delay must also leave the scheduler, not stay there until its 5 s are over.
    EXPECT_EQ(app.GetScheduler().WaitingCount(), 0u);
}

TEST(Cancellation, AlreadyCanceledTokenThrowsWithoutWaiting) {
    Application app;
    CancellationTokenSource cts;
    cts.Cancel();
    bool done = false;
    // The routine runs at once and the delay throws straight away, so the task is already
    // cancelled when the call returns.
    Task<> task = DelayThenMark(1, DelayType::DeltaTime, done, cts.Token());
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_FALSE(done);
}

TEST(Cancellation, CallbacksRunInOrderAndTheFirstErrorReachesTheCaller) {
    CancellationTokenSource cts;
    std::vector<int> order;
    auto r1 = cts.Token().Register([&] { order.push_back(1); });
    auto r2 = cts.Token().Register([&] { throw InvalidOperationException("second"); });
    auto r3 = cts.Token().Register([&] { order.push_back(3); });
    // The second callback throws, so the third is not run, and the error comes out of Cancel. The
    // request itself stays in force.
    EXPECT_THROW(cts.Cancel(), InvalidOperationException);
    EXPECT_THAT(order, ElementsAre(1));
    EXPECT_TRUE(cts.IsCancellationRequested());
    cts.Cancel();  // requested once only
    EXPECT_THAT(order, ElementsAre(1));
}

TEST(Cancellation, TokenStaysReadableAfterDisposeAndLinkedSourcesFollow) {
    CancellationToken token;
    {
        CancellationTokenSource cts;
        token = cts.Token();
        cts.Cancel();
    }
    EXPECT_TRUE(token.IsCancellationRequested());

    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({parent.Token()});
    EXPECT_FALSE(linked->IsCancellationRequested());
    parent.Cancel();
    EXPECT_TRUE(linked->IsCancellationRequested());

    CancellationTokenSource disposed;
    disposed.Dispose();
    EXPECT_THROW(disposed.Cancel(), ObjectDisposedException);
    EXPECT_THROW((void)disposed.Token(), ObjectDisposedException);
}

// The owners' rule: a routine whose owner is destroyed is cancelled by it and never touches it again.
class Owner {
public:
    explicit Owner(std::vector<std::string>& trace) : _trace(trace) {}
    // The cancel resumes the waiting routine inside this destructor body, while the members still
    // exist. The delay throws there, which ends the loop before it can use them again.
    ~Owner() { _cts.Cancel(); }
    void Start() { Loop(_cts.Token()).Forget(); }

private:
    // The loop has no exit of its own; it ends when the delay throws on cancellation.
    Task<> Loop(CancellationToken token) {
        while (true) {
            co_await Delay(0.1, token);
            _trace.push_back("tick " + std::to_string(++_ticks));
        }
    }
    // Belongs to the caller and has to outlive the owner, whose routine writes to it.
    std::vector<std::string>& _trace;
    int _ticks = 0;
    CancellationTokenSource _cts;
};

TEST(Cancellation, OwnerDestroyedMidWaitLeavesNothingBehind) {
    Application app;
    std::vector<std::string> trace;
    auto owner = std::make_unique<Owner>(trace);
    owner->Start();
    // Covers the ticks due at about 0.1 and 0.2 s but not the third at about 0.3 s, which the
    // later second would bring if the routine had survived.
    app.StepSeconds(0.25);
    owner.reset();
    app.StepSeconds(1.0);
    EXPECT_THAT(trace, ElementsAre("tick 1", "tick 2"));
    EXPECT_EQ(app.GetScheduler().WaitingCount(), 0u);
}

TEST(Shutdown, WaitingRoutinesEndWhenTheApplicationGoes) {
    std::vector<std::string> trace;
    {
        Application app;
        auto routine = [&]() -> Task<> {
            try {
                co_await Delay(100);
            } catch (const OperationCanceledException&) {
                trace.push_back("ended");
            }
        };
        routine().Forget();
    }
    EXPECT_THAT(trace, ElementsAre("ended"));
}

TEST(Waits, YieldNextFrameAndFramePoints) {
    Application app;
    std::vector<std::string> trace;
    auto routine = [&](std::string name, Timing timing) -> Task<> {
        co_await Yield(timing);
        trace.push_back(name);
    };
    // Started in the reverse of the order in which the frame reaches these points, so the trace
    // reflects the frame and not the order of the calls. The step of 0.02 s is long enough for a
    // fixed update to run.
    routine("end", Timing::EndOfFrame).Forget();
    routine("late", Timing::LateUpdate).Forget();
    routine("fixed", Timing::FixedUpdate).Forget();
    routine("update", Timing::Update).Forget();
    app.Step(0.02);
    EXPECT_THAT(trace, ElementsAre("fixed", "update", "late", "end"));
}

TEST(Waits, WaitUntilAndWhile) {
    Application app;
    int counter = 0;
    bool until = false, whileDone = false;
    auto a = [&]() -> Task<> {
        co_await WaitUntil([&] { return counter >= 3; });
        until = true;
    };
    auto b = [&]() -> Task<> {
        co_await WaitWhile([&] { return counter < 5; });
        whileDone = true;
    };
    a().Forget();
    b().Forget();
    // The counter reaches 4, which satisfies the first condition, at least 3, but still holds the
    // second, below 5. One more frame releases that one.
    for (int i = 0; i < 4; ++i) {
        ++counter;
        app.Step(kFrame);
    }
    EXPECT_TRUE(until);
    EXPECT_FALSE(whileDone);
    ++counter;
    app.Step(kFrame);
    EXPECT_TRUE(whileDone);
}

TEST(Waits, ResumeInTheOrderTheyStartedWaiting) {
    Application app;
    std::vector<int> order;
    auto routine = [&](int id, double seconds) -> Task<> {
        co_await Delay(seconds);
        order.push_back(id);
    };
    // Routines 1 and 3 share a delay and end in the same frame, so they resume in the order they
    // began. Routine 2 overtakes both because its delay is shorter.
    routine(1, 0.05).Forget();
    routine(2, 0.01).Forget();
    routine(3, 0.05).Forget();
    app.StepSeconds(0.1);
    EXPECT_THAT(order, ElementsAre(2, 1, 3));
}

TEST(Combinators, WhenAllWaitsForEveryTaskThenRethrowsTheFirstError) {
    Application app;
    bool a = false, b = false;
    Task<> all =
        WhenAll(DelayThenMark(0.1, DelayType::DeltaTime, a), DelayThenMark(0.3, DelayType::DeltaTime, b));
    app.StepSeconds(0.2);
    EXPECT_TRUE(a);
    EXPECT_FALSE(all.IsCompleted());
    app.StepSeconds(0.2);
    EXPECT_TRUE(b);
    EXPECT_TRUE(all.IsCompleted());

    auto fail = [](double s, const char* what) -> Task<> {
        co_await Delay(s);
        throw InvalidOperationException(what);
    };
    std::vector<Task<>> tasks;
    // Placed first in the list but failing last in time, so the check tells list order from the
    // order of failure.
    tasks.push_back(fail(0.2, "first"));
    tasks.push_back(fail(0.1, "second"));
    Task<> failed = WhenAll(std::move(tasks));
    app.StepSeconds(0.3);
    try {
        failed.GetResult();
        FAIL() << "expected an error";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "first");
    }

    auto value = [](double s, int v) -> Task<int> {
        co_await Delay(s);
        co_return v;
    };
    std::vector<Task<int>> values;
    // The second task finishes earlier, yet the results keep the order of the list.
    values.push_back(value(0.2, 1));
    values.push_back(value(0.1, 2));
    Task<std::vector<int>> results = WhenAll(std::move(values));
    app.StepSeconds(0.3);
    EXPECT_THAT(results.GetResult(), ElementsAre(1, 2));
}

TEST(Combinators, WhenAnyGivesTheFirstToFinish) {
    Application app;
    bool slow = false, fast = false;
    Task<int> any = WhenAny(DelayThenMark(0.5, DelayType::DeltaTime, slow),
                            DelayThenMark(0.1, DelayType::DeltaTime, fast));
    app.StepSeconds(0.2);
    ASSERT_TRUE(any.IsCompleted());
    // The result is the position of the winner among the arguments, counted from 0: the 0.1 s
    // delay is number 1.
    EXPECT_EQ(any.GetResult(), 1);
    // 0.7 s in total, past the 0.5 s of the slower task, which was not cancelled when it lost.
    app.StepSeconds(0.5);
    EXPECT_TRUE(slow) << "the others run on";
}

TEST(TaskCompletionSource, ResolvesWaitersOnceInOrder) {
    Application app;
    TaskCompletionSource<int> tcs;
    std::vector<int> seen;
    auto waiter = [&](int id) -> Task<> {
        int v = co_await tcs.GetTask();
        // Packs waiter and result into one number: waiter 1 with result 5 gives 105, waiter 2
        // gives 205.
        seen.push_back(id * 100 + v);
    };
    waiter(1).Forget();
    waiter(2).Forget();
    // Resumes both waiters within the call. Later attempts leave the result at 5: the Try form
    // reports false and the plain form throws.
    EXPECT_TRUE(tcs.TrySetResult(5));
    EXPECT_FALSE(tcs.TrySetResult(6));
    EXPECT_THROW(tcs.SetResult(7), InvalidOperationException);
    EXPECT_THAT(seen, ElementsAre(105, 205));

    TaskCompletionSource<> canceled;
    Task<> t = canceled.GetTask();
    canceled.TrySetCanceled();
    EXPECT_TRUE(t.IsCanceled());
}

TEST(TaskCompletionSource, AbandonedSourceCancelsItsWaiters) {
    Application app;
    bool canceled = false;
    {
        TaskCompletionSource<> tcs;
        auto waiter = [&](Task<> t) -> Task<> {
            try {
                co_await t;
            } catch (const OperationCanceledException&) {
                canceled = true;
            }
        };
        waiter(tcs.GetTask()).Forget();
    }
    EXPECT_TRUE(canceled);
}

}  // namespace
