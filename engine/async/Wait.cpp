/*
 * Builds the awaiters behind the waits and turns their relative lengths into absolute targets. Arm
 * runs when the coroutine suspends, so a delay counts from the co_await and not from the call that
 * made the awaiter. The predicate variant tests once before suspending, then gives the scheduler a
 * function to poll. CanceledAwaiter bypasses the scheduler and is resumed by its token alone.
 */
#include "engine/async/Wait.h"

#include <utility>

#include "engine/core/Application.h"

namespace engine {

// Copies the settings only; list links depend on a node's address, so the new node and cancel link
// start unlinked.
WaitAwaiter::WaitAwaiter(WaitAwaiter&& other) noexcept
    : _seconds(other._seconds), _frames(other._frames), _node(), _token(std::move(other._token)) {
    // Only an awaiter that has not started waiting is ever moved.
    _node.kind = other._node.kind;
    _node.timing = other._node.timing;
    _node.predicateValue = other._node.predicateValue;
}

void WaitAwaiter::NoApplication() {
    throw InvalidOperationException("No Application is running");
}
void WaitAwaiter::ThrowCanceled() {
    throw OperationCanceledException("The operation was canceled.");
}

void WaitAwaiter::Arm(const Clock& clock) {
    _node.frame = clock.frameCount;
    switch (_node.kind) {
        case WaitKind::ScaledTime:
            // A scaled delay at FixedUpdate counts on the fixed clock: at fixedTime 2.0, 0.5
            // seconds gives a target of 2.5.
            _node.target = (_node.timing == Timing::FixedUpdate ? clock.fixedTime : clock.time) + _seconds;
            break;
        case WaitKind::UnscaledTime:
            _node.target = clock.unscaledTime + _seconds;
            break;
        case WaitKind::RealTime:
            _node.target = clock.realtimeSinceStartup + _seconds;
            break;
        case WaitKind::Frames:
            // At least one frame ahead: at frame 100, a count of 0 gives 101 and 3 gives 103.
            _node.frame = clock.frameCount + (_frames < 1 ? 1 : _frames);
            break;
        default:
            break;
    }
}

WaitAwaiter Delay(double seconds, CancellationToken token, DelayType type, Timing timing) {
    WaitKind kind = WaitKind::ScaledTime;
    if (type == DelayType::UnscaledDeltaTime) kind = WaitKind::UnscaledTime;
    if (type == DelayType::Realtime) kind = WaitKind::RealTime;
    WaitAwaiter awaiter(kind, timing, std::move(token));
    awaiter._seconds = seconds;
    return awaiter;
}

WaitAwaiter DelayFrame(int frames, CancellationToken token, Timing timing) {
    WaitAwaiter awaiter(WaitKind::Frames, timing, std::move(token));
    awaiter._frames = frames;
    return awaiter;
}

PredicateAwaiter::PredicateAwaiter(std::function<bool()> predicate, bool until, Timing timing,
                                   CancellationToken token)
    : WaitAwaiter(WaitKind::Predicate, timing, std::move(token)), _predicate(std::move(predicate)) {
    _node.predicateValue = until;
}

PredicateAwaiter::PredicateAwaiter(PredicateAwaiter&& other) noexcept
    : WaitAwaiter(std::move(other)), _predicate(std::move(other._predicate)) {}

bool PredicateAwaiter::await_ready() {
    // True here means already cancelled: the predicate is skipped and _ready stays false, which
    // await_resume reports as cancellation.
    if (WaitAwaiter::await_ready()) return true;
    // Already true: continue at once. A throwing predicate ends the wait with its error via await_resume.
    try {
        _ready = _predicate() == _node.predicateValue;
    } catch (...) {
        _error = std::current_exception();
        _ready = true;
    }
    return _ready;
}

void PredicateAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _node.predicate = &PredicateAwaiter::Call;
    // A raw pointer to this awaiter, which therefore must not move once it is suspended.
    _node.predicateState = this;
    _node.error = &_error;
    WaitAwaiter::await_suspend(handle);
}

void PredicateAwaiter::await_resume() {
    _cancel.Unlink();
    if (_error) std::rethrow_exception(_error);
    // Without a handle the wait never suspended, which is a normal finish only if _ready was set.
    if (_node.aborted || (!_node.handle && !_ready)) ThrowCanceled();
}

PredicateAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token, Timing timing) {
    return PredicateAwaiter(std::move(predicate), true, timing, std::move(token));
}

PredicateAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token, Timing timing) {
    return PredicateAwaiter(std::move(predicate), false, timing, std::move(token));
}

void CanceledAwaiter::await_suspend(std::coroutine_handle<> handle) {
    // await_ready has ruled out a cancelled token, so Register does not resume the coroutine here
    // before _registration is assigned.
    _registration = _token.Register([handle] { handle.resume(); });
}

}  // namespace engine
