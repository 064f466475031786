// Resuming waiting routines against calling plain callbacks, per frame. Reported as a ratio measured in the
// same run (the machines are noisy), with the allocations per frame once every routine waits.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "AllocationCounter.h"
#include "engine/async/Async.h"
#include "engine/core/Application.h"
#include "engine/core/Scheduler.h"

using bench::g_allocations;

namespace {

// The token is taken by value, so it lives in the routine's own frame, while counter is a
// reference to the caller's local and ties the routine to that local's lifetime. The loop tests
// the token before every wait, so no new wait starts once stop is cancelled.
engine::Task<> Waiter(long& counter, engine::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await engine::Yield(engine::Timing::Update, token);
        ++counter;
    }
}

void ResumeVersusCallback(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::Application app;
    engine::Scheduler& scheduler = app.GetScheduler();
    const engine::Clock& clock = app.GetClock();

    long routineCounter = 0, callbackCounter = 0;
    engine::CancellationTokenSource stop;
    // Forget leaves no handle here, so the shared token is the only way this function can end the
    // routines.
    for (int i = 0; i < n; ++i) Waiter(routineCounter, stop.Token()).Forget();
    std::vector<std::function<void()>> callbacks;
    callbacks.reserve(n);
    for (int i = 0; i < n; ++i) callbacks.emplace_back([&callbackCounter] { ++callbackCounter; });

    using Clock = std::chrono::steady_clock;
    double routineSeconds = 0, callbackSeconds = 0;
    long frames = 0, allocations = 0;
    scheduler.Run(engine::Timing::Update, clock);  // every routine waits once before measuring
    for (auto _ : state) {
        // Only the scheduler's run lies between the two reads of the allocation counter, so
        // whatever the callbacks do is not charged to the routines.
        const long before = g_allocations.load();
        auto t0 = Clock::now();
        scheduler.Run(engine::Timing::Update, clock);
        auto t1 = Clock::now();
        allocations += g_allocations.load() - before;
        for (auto& callback : callbacks) callback();
        auto t2 = Clock::now();
        routineSeconds += std::chrono::duration<double>(t1 - t0).count();
        callbackSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++frames;
        benchmark::DoNotOptimize(routineCounter);
        benchmark::DoNotOptimize(callbackCounter);
    }
    // Total seconds, by frame, by routine, then in nanoseconds: 0.002 s over 2 frames with n =
    // 1000 gives 1000 ns each.
    state.counters["routine_ns_each"] = routineSeconds / frames / n * 1e9;
    state.counters["callback_ns_each"] = callbackSeconds / frames / n * 1e9;
    state.counters["ratio"] = routineSeconds / callbackSeconds;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    // The counters and callbacks are locals that are about to go, so the routines are told to stop
    // first.
    stop.Cancel();
}

BENCHMARK(ResumeVersusCallback)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
