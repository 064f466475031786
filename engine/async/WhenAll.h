#pragma once
// Combinators. WhenAll waits for every task and then rethrows the first error (in argument order);
// WhenAny finishes with the index of the first task to finish, whether it succeeded or failed, and lets the
// others run on.

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"

namespace engine {

inline Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
    co_return results;
}

template <class... Awaitables>
    requires(sizeof...(Awaitables) > 1)
Task<> WhenAll(Awaitables... awaitables) {
    std::vector<Task<>> tasks;
    (tasks.push_back(AsTask(std::move(awaitables))), ...);
    co_await WhenAll(std::move(tasks));
}

namespace detail {
template <class T>
Task<> SignalWhenDone(Task<T> task, int index, TaskCompletionSource<int> done) {
    try {
        co_await task;
    } catch (...) {
    }
    done.TrySetResult(index);
}
}  // namespace detail

template <class T>
Task<int> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw ArgumentException("WhenAny needs at least one task");
    TaskCompletionSource<int> done;
    auto winner = done.GetTask();
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i) {
        detail::SignalWhenDone(std::move(tasks[i]), i, done).Forget();
    }
    co_return co_await winner;
}

template <class... Awaitables>
    requires(sizeof...(Awaitables) > 1)
Task<int> WhenAny(Awaitables... awaitables) {
    std::vector<Task<>> tasks;
    (tasks.push_back(AsTask(std::move(awaitables))), ...);
    Task<int> any = WhenAny(std::move(tasks));  // named: see TaskCompletionSource::Await
    co_return co_await any;
}

}  // namespace engine
