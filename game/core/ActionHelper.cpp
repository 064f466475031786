/*
 * Holds the parts of the rate limits that do not depend on the argument type: the clock, the
 * shared debounce state and the delayed run. The versions without an argument wrap the templates
 * with a dummy int.
 */
#include "game/core/ActionHelper.h"

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Utils {

// Shared by all copies of one debounced callback, so a call through one copy cancels the wait
// begun by another.
struct ActionHelper::DebounceState {
    float delay = 0;
    std::unique_ptr<engine::CancellationTokenSource> current =
        std::make_unique<engine::CancellationTokenSource>();
};

float ActionHelper::GameTime() {
    return engine::Time::time();
}

std::function<void()> ActionHelper::Throttle(std::function<void()> action, float delay, bool leading) {
    auto inner = Throttle<int>([action = std::move(action)](int) { action(); }, delay, leading);
    return [inner] { inner(0); };
}

std::shared_ptr<ActionHelper::DebounceState> ActionHelper::NewDebounce(float delay) {
    auto state = std::make_shared<DebounceState>();
    state->delay = delay;
    return state;
}

namespace {
engine::Task<> RunAfter(float delay, engine::CancellationToken token, std::function<void()> run) {
    // Nobody awaits this routine, so errors are logged here; a cancel is just a newer call taking
    // over and stays silent.
    try {
        co_await engine::Delay(delay, token, engine::DelayType::Realtime);
        run();
    } catch (const engine::OperationCanceledException&) {
    } catch (...) {
        engine::Log::Exception(std::current_exception());
    }
}
}  // namespace

void ActionHelper::Schedule(const std::shared_ptr<DebounceState>& state, std::function<void()> run) {
    // The previous source is only cancelled: its routine may still be unwinding from that cancel.
    state->current->Cancel();
    state->current = std::make_unique<engine::CancellationTokenSource>();
    // With a delay of 0.5, calls at 0, 0.3 and 0.6 seconds cancel the first two waits, and the
    // last one runs at about 1.1.
    RunAfter(state->delay, state->current->Token(), std::move(run)).Forget();
}

std::function<void()> ActionHelper::Debounce(std::function<void()> action, float delay) {
    auto inner = Debounce<int>([action = std::move(action)](int) { action(); }, delay);
    return [inner] { inner(0); };
}

// `func` is held by value in this routine's frame, as a coroutine lambda reads its captures from
// the closure while its task runs.
engine::Task<> ActionHelper::RunAsync(std::function<engine::Task<>()> func) {
    co_await engine::Yield();
    engine::Task<> task = func();
    co_await task;
}

}  // namespace Utils
