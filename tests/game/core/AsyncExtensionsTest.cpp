/*
 * Checks the helpers that replace, cancel and dispose cancellation sources, and those that
 * throttle, debounce or defer a call. The source tests look at callbacks and the disposed state,
 * then at a coroutine stopped by its successor. The timing tests step an Application by hand, so
 * delays run on its clock and not on real time, and the Application has to exist before a delay or
 * throttle is used.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/async/Async.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/core/ActionHelper.h"
#include "game/core/AsyncExtensions.h"

using Extensions::Async::AsyncExtensions;
using Utils::ActionHelper;
using namespace engine;
using ::testing::ElementsAre;

namespace {

TEST(AsyncExtensions, RefreshCancelsDisposesAndReplaces) {
    std::unique_ptr<CancellationTokenSource> none;
    auto fresh = AsyncExtensions::Refresh(none);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(fresh->IsCancellationRequested());

    int callbacks = 0;
    auto token = fresh->Token();
    auto reg = token.Register([&] { ++callbacks; });
    // The old source stays with the caller, cancelled and disposed, so it can still be examined.
    // The new one comes back as the return value and has to be stored.
    auto next = AsyncExtensions::Refresh(fresh);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(fresh->IsDisposed());
    EXPECT_NE(next.get(), fresh.get());

    // A source already cancelled is disposed without a second request.
    auto cancelled = std::make_unique<CancellationTokenSource>();
    auto reg2 = cancelled->Token().Register([&] { ++callbacks; });
    AsyncExtensions::TryCancel(cancelled);
    // Cancelling twice is allowed and runs the callback once: the count goes from 1 to 2, not 3.
    AsyncExtensions::TryCancel(cancelled);
    EXPECT_EQ(callbacks, 2);
    // Despite the move, the helper does not take the source over; the pointer is still used below.
    auto after = AsyncExtensions::Refresh(std::move(cancelled));
    EXPECT_EQ(callbacks, 2);
    EXPECT_TRUE(cancelled->IsDisposed());

    AsyncExtensions::CancelAndDispose(std::unique_ptr<CancellationTokenSource>{});  // null: nothing
}

// The cancel step runs the callback and its exception passes straight through, so neither the
// dispose nor the creation of a new source is reached and the assignment never happens.
TEST(AsyncExtensions, FailingCallbackReachesTheCallerAndLeavesTheSourceUndisposed) {
    auto source = std::make_unique<CancellationTokenSource>();
    auto reg = source->Token().Register([] { throw InvalidOperationException("callback"); });
    auto* before = source.get();
    std::unique_ptr<CancellationTokenSource> replaced;
    EXPECT_THROW(replaced = AsyncExtensions::Refresh(source), InvalidOperationException);
    EXPECT_EQ(source.get(), before);
    EXPECT_FALSE(source->IsDisposed());
    EXPECT_FALSE(replaced);
}

TEST(AsyncExtensions, RefreshedRunReplacesThePreviousOne) {
    Application app;
    std::vector<std::string> trace;
    std::unique_ptr<CancellationTokenSource> cts;
    // The name and token are taken by value, so the coroutine holds its own copies after the
    // caller's temporaries are gone.
    auto run = [&](std::string name, CancellationToken token) -> Task<> {
        try {
            co_await Delay(0.5, token);
            trace.push_back(name + " done");
        } catch (const OperationCanceledException&) {
            trace.push_back(name + " stopped");
        }
    };
    cts = AsyncExtensions::Refresh(cts);
    run("first", cts->Token()).Forget();
    app.StepSeconds(0.2);
    // The cancellation resumes the first run at once, inside this call, so its "stopped" entry
    // comes before the next line's entry without a step in between.
    cts = AsyncExtensions::Refresh(cts);
    trace.push_back("second starts");
    run("second", cts->Token()).Forget();
    app.StepSeconds(1.0);
    EXPECT_THAT(trace, ElementsAre("first stopped", "second starts", "second done"));
    AsyncExtensions::CancelAndDispose(cts);
}

TEST(ActionHelper, ThrottlePassesAtExactlyTheLimit) {
    Application app;
    // Raised so that the first step of 10 seconds is not cut short by the clock's limit on a
    // frame.
    app.GetClock().maximumDeltaTime = 100;
    std::vector<float> runs;
    auto throttled = ActionHelper::Throttle<float>([&](float t) { runs.push_back(t); }, 1.0f, true);
    // The call at 10.0 runs at once, 10.5 is dropped, and 11.0 is exactly one second after the
    // last run and passes. The dropped call does not restart the wait.
    for (double at : {10.0, 10.5, 11.0}) {
        app.Step(at - app.GetClock().time);
        throttled(static_cast<float>(at));
    }
    EXPECT_THAT(runs, ElementsAre(10.0f, 11.0f));
}

TEST(ActionHelper, ThrottleWithoutLeadingWaitsFromCreation) {
    Application app;
    int runs = 0;
    auto throttled = ActionHelper::Throttle([&] { ++runs; }, 0.5f, false);
    throttled();
    app.StepSeconds(0.6);
    throttled();
    throttled();
    EXPECT_EQ(runs, 1);
}

TEST(ActionHelper, DebouncedBurstRunsOnceWithTheLastArgument) {
    Application app;
    std::vector<std::pair<int, double>> runs;
    auto debounced = ActionHelper::Debounce<int>(
        [&](int v) { runs.emplace_back(v, app.GetClock().realtimeSinceStartup); }, 0.5f);
    // The calls come at about 0, 0.1 and 0.2 seconds, each starting the half-second wait anew, so
    // the only run is due near 0.7.
    for (int i = 1; i <= 3; ++i) {
        debounced(i);
        app.StepSeconds(0.1);
    }
    const double lastCall = 0.2;
    app.StepSeconds(1.0);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 3);
    // The wait can end only on a frame, so the run may come up to one frame of 1/60 second late.
    EXPECT_NEAR(runs[0].second, lastCall + 0.5, 1.0 / 60.0 + 1e-6);
}

// The function runs later, when its caller has long returned, so the log is the only place where
// its error can appear.
TEST(ActionHelper, DebouncedErrorIsLoggedNotThrown) {
    Application app;
    LogCapture log;
    auto debounced = ActionHelper::Debounce([] { throw InvalidOperationException("debounced"); }, 0.1f);
    debounced();
    app.StepSeconds(0.3);
    EXPECT_EQ(log.Count(LogType::Exception), 1u);
}

TEST(ActionHelper, RunAsyncYieldsOnceThenAwaitsTheFunction) {
    Application app;
    std::vector<std::string> trace;
    Task<> task = ActionHelper::RunAsync([&]() -> Task<> {
        trace.push_back("started");
        co_await Delay(0.1);
        throw InvalidDataException("inner");
    });
    // The call alone does not start the function; that takes a frame. Its error is then kept in
    // the task and thrown when the result is read.
    EXPECT_TRUE(trace.empty());
    app.Step(1.0 / 60);
    EXPECT_THAT(trace, ElementsAre("started"));
    app.StepSeconds(0.2);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), InvalidDataException);
}

}  // namespace
