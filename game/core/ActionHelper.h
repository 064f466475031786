#pragma once
// Rate limits for callbacks, and starting a routine after one turn of the loop.

#include <functional>
#include <memory>

#include "engine/async/Task.h"

namespace Utils {

class ActionHelper {
public:
    // Runs `action` when at least `delay` seconds of game time passed since the last accepted call (exactly
    // `delay` passes); other calls are dropped. With `leading` the first call passes at once, else calls pass
    // only from `delay` seconds after the callback was made.
    template <class T>
    static std::function<void(T)> Throttle(std::function<void(T)> action, float delay, bool leading);
    static std::function<void()> Throttle(std::function<void()> action, float delay, bool leading);

    // Runs `action` with the last argument once calls have paused for `delay` seconds of real time. An error
    // of `action` is logged, never thrown.
    template <class T>
    static std::function<void(T)> Debounce(std::function<void(T)> action, float delay);
    static std::function<void()> Debounce(std::function<void()> action, float delay);

    // Yields once to the loop, then runs `func` and awaits its task.
    static engine::Task<> RunAsync(std::function<engine::Task<>()> func);

private:
    static float GameTime();
    struct DebounceState;
    static std::shared_ptr<DebounceState> NewDebounce(float delay);
    static void Schedule(const std::shared_ptr<DebounceState>& state, std::function<void()> run);
};

template <class T>
std::function<void(T)> ActionHelper::Throttle(std::function<void(T)> action, float delay, bool leading) {
    auto last = std::make_shared<float>(leading ? 0.0f : GameTime());
    return [action = std::move(action), delay, last](T argument) {
        const float now = GameTime();
        if (now < *last + delay) return;
        *last = now;
        action(std::move(argument));
    };
}

template <class T>
std::function<void(T)> ActionHelper::Debounce(std::function<void(T)> action, float delay) {
    auto state = NewDebounce(delay);
    return [action = std::move(action), state](T argument) {
        Schedule(state, [action, argument = std::move(argument)] { action(argument); });
    };
}

}  // namespace Utils
