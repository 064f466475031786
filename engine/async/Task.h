#pragma once
// Task<T>: a routine on the main thread, written as a C++20 coroutine.
//
// - It runs at once, up to its first wait.
// - Another task awaits it with co_await; a task that already finished continues the awaiter at once.
// - Its result or error goes to whoever awaits it.
// - A task nobody awaits (Forget(), or its Task dropped while it still runs) keeps running and frees itself
//   when it ends; an error other than cancellation then goes to the engine's log.
//
// GCC 12 destroys the temporaries of a `co_return co_await <temporary>` statement twice. Always name the
// awaited value first: `auto t = Work(); co_return co_await t;`.

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Cancellation.h"

namespace engine {

template <class T = void>
class Task;

namespace detail {

// Logs an error that nobody will see otherwise; cancellation is expected and stays quiet.
void ReportUnobserved(std::exception_ptr error) noexcept;

struct PromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;
    bool observed = false;

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
            PromiseBase& promise = handle.promise();
            if (promise.continuation) return promise.continuation;
            if (promise.detached) {
                if (!promise.observed) ReportUnobserved(promise.error);
                handle.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
    T Take() {
        observed = true;
        if (error) std::rethrow_exception(error);
        return std::move(*value);
    }
};

template <>
struct Promise<void> : PromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() noexcept {}
    void Take() {
        observed = true;
        if (error) std::rethrow_exception(error);
    }
};

}  // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;
    using ValueType = T;

    Task() = default;
    explicit Task(Handle handle) : _handle(handle) {}
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    [[nodiscard]] bool Valid() const { return static_cast<bool>(_handle); }
    [[nodiscard]] bool IsCompleted() const { return !_handle || _handle.done(); }
    [[nodiscard]] bool IsFaulted() const { return _handle && _handle.done() && _handle.promise().error; }
    [[nodiscard]] bool IsCanceled() const {
        if (!IsFaulted()) return false;
        try {
            std::rethrow_exception(_handle.promise().error);
        } catch (const OperationCanceledException&) {
            return true;
        } catch (...) {
        }
        return false;
    }

    // The result of a finished task (rethrows its error). Tests read finished tasks with it.
    T GetResult() {
        if (!_handle || !_handle.done()) throw InvalidOperationException("The task has not completed");
        return _handle.promise().Take();
    }

    // Lets the routine run on by itself; its error, other than cancellation, is logged.
    void Forget() { Release(); }

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) noexcept {
            handle.promise().continuation = awaiting;
        }
        T await_resume() {
            if (!handle) throw InvalidOperationException("Awaiting an empty task");
            return handle.promise().Take();
        }
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{_handle}; }

private:
    void Release() {
        if (!_handle) return;
        if (_handle.done()) {
            if (!_handle.promise().observed) detail::ReportUnobserved(_handle.promise().error);
            _handle.destroy();
        } else {
            _handle.promise().detached = true;
        }
        _handle = {};
    }

    Handle _handle;
};

namespace detail {
template <class T>
Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<Promise<T>>::from_promise(*this));
}
inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<Promise<void>>::from_promise(*this));
}
}  // namespace detail

// A finished task.
inline Task<> CompletedTask() {
    co_return;
}
template <class T>
Task<std::decay_t<T>> FromResult(T value) {
    co_return std::move(value);
}
inline Task<> FromException(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return;
}
template <class T>
Task<T> FromException(std::exception_ptr error) {
    std::rethrow_exception(error);
    co_return T{};
}
inline Task<> FromCanceled() {
    throw OperationCanceledException("The operation was canceled.");
    co_return;
}

// Wraps any awaitable in a task (for WhenAll and friends).
template <class Awaitable>
Task<> AsTask(Awaitable awaitable) {
    co_await std::move(awaitable);
}

}  // namespace engine
