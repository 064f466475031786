#pragma once
// A task that someone else completes: SetResult / SetException / SetCanceled, once. Waiters resume inside the
// call that completes it, in the order they started waiting. When the last copy of a source is dropped
// without completing it, its waiters end with OperationCanceledException, so no routine waits forever.

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

template <class T = void>
class TaskCompletionSource {
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

    struct State {
        bool completed = false;
        std::optional<Value> value;
        std::exception_ptr error;
        std::vector<std::coroutine_handle<>> waiters;

        bool Complete() {
            if (completed) return false;
            completed = true;
            auto resume = std::move(waiters);
            waiters.clear();
            for (auto handle : resume) handle.resume();
            return true;
        }
    };
    struct Owner {
        std::shared_ptr<State> state = std::make_shared<State>();
        ~Owner() {
            if (!state->completed && !state->waiters.empty()) {
                state->error = std::make_exception_ptr(OperationCanceledException("The task was abandoned."));
                state->Complete();
            }
        }
    };
    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->completed; }
        void await_suspend(std::coroutine_handle<> handle) { state->waiters.push_back(handle); }
        T await_resume() {
            if (state->error) std::rethrow_exception(state->error);
            if constexpr (!std::is_void_v<T>) return *state->value;
        }
    };
    // The awaiter is a named local: GCC 12 destroys a temporary awaiter of `co_return co_await` twice.
    static Task<T> Await(std::shared_ptr<State> state) {
        Awaiter awaiter{std::move(state)};
        co_return co_await awaiter;
    }

public:
    TaskCompletionSource() = default;

    // A new task over this source each call; all of them finish together.
    [[nodiscard]] Task<T> GetTask() const { return Await(_owner->state); }
    [[nodiscard]] bool IsCompleted() const { return _owner->state->completed; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (_owner->state->completed) return false;
        _owner->state->value.emplace(std::move(value));
        return Keep()->Complete();
    }
    template <class U = T>
        requires std::is_void_v<U>
    bool TrySetResult() {
        if (_owner->state->completed) return false;
        return Keep()->Complete();
    }
    bool TrySetException(std::exception_ptr error) {
        if (_owner->state->completed) return false;
        _owner->state->error = std::move(error);
        return Keep()->Complete();
    }
    bool TrySetCanceled() {
        return TrySetException(
            std::make_exception_ptr(OperationCanceledException("The operation was canceled.")));
    }

    template <class... A>
    void SetResult(A&&... value) {
        if (!TrySetResult(std::forward<A>(value)...)) Throw();
    }
    void SetException(std::exception_ptr error) {
        if (!TrySetException(std::move(error))) Throw();
    }
    void SetCanceled() {
        if (!TrySetCanceled()) Throw();
    }

private:
    // A waiter may drop the last copy of this source while it resumes.
    std::shared_ptr<State> Keep() const { return _owner->state; }
    [[noreturn]] static void Throw() {
        throw InvalidOperationException(
            "An attempt was made to transition a task to a final state when it had "
            "already completed.");
    }
    std::shared_ptr<Owner> _owner = std::make_shared<Owner>();
};

}  // namespace engine
