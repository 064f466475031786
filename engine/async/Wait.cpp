#include "engine/async/Wait.h"

#include <utility>

#include "engine/core/Application.h"

namespace engine {

WaitAwaiter::WaitAwaiter(WaitAwaiter&& other) noexcept
    : _seconds(other._seconds), _frames(other._frames), _node(), _token(std::move(other._token)) {
    // Only an awaiter that has not started waiting is ever moved.
    _node.kind = other._node.kind;
    _node.timing = other._node.timing;
    _node.predicateValue = other._node.predicateValue;
}

WaitAwaiter::~WaitAwaiter() {
    // A frame destroyed while waiting must not stay linked.
    Scheduler::Unlink(_node);
}

bool WaitAwaiter::await_ready() { return _token.IsCancellationRequested(); }

void WaitAwaiter::await_suspend(std::coroutine_handle<> handle) {
    Application& app = Application::Current();
    const Clock& clock = app.GetClock();
    _scheduler = &app.GetScheduler();
    _node.handle = handle;
    _node.frame = clock.frameCount;
    switch (_node.kind) {
        case WaitKind::ScaledTime:
            _node.target = (_node.timing == Timing::FixedUpdate ? clock.fixedTime : clock.time) + _seconds;
            break;
        case WaitKind::UnscaledTime: _node.target = clock.unscaledTime + _seconds; break;
        case WaitKind::RealTime: _node.target = clock.realtimeSinceStartup + _seconds; break;
        case WaitKind::Frames: _node.frame = clock.frameCount + (_frames < 1 ? 1 : _frames); break;
        default: break;
    }
    _scheduler->Add(_node);
    if (_token.CanBeCanceled()) {
        _registration = _token.Register([this] { _scheduler->Abort(_node); });
    }
}

void WaitAwaiter::await_resume() {
    _registration.Dispose();
    if (_node.error) std::rethrow_exception(std::exchange(_node.error, nullptr));
    if (_node.aborted || (_token.IsCancellationRequested() && !_node.handle)) {
        throw OperationCanceledException("The operation was canceled.");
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

WaitAwaiter NextFrame(CancellationToken token, Timing timing) {
    return WaitAwaiter(WaitKind::NextFrame, timing, std::move(token));
}

WaitAwaiter DelayFrame(int frames, CancellationToken token, Timing timing) {
    WaitAwaiter awaiter(WaitKind::Frames, timing, std::move(token));
    awaiter._frames = frames;
    return awaiter;
}

WaitAwaiter Yield(Timing timing, CancellationToken token) {
    return WaitAwaiter(WaitKind::NextRun, timing, std::move(token));
}

PredicateAwaiter::PredicateAwaiter(std::function<bool()> predicate, bool until, Timing timing,
                                   CancellationToken token)
    : WaitAwaiter(WaitKind::Predicate, timing, std::move(token)), _predicate(std::move(predicate)) {
    _node.predicateValue = until;
}

PredicateAwaiter::PredicateAwaiter(PredicateAwaiter&& other) noexcept
    : WaitAwaiter(std::move(other)), _predicate(std::move(other._predicate)) {}

bool PredicateAwaiter::await_ready() {
    if (WaitAwaiter::await_ready()) return true;
    // Already true: continue at once. A throwing predicate ends the wait with its error via await_resume.
    try {
        return _predicate() == _node.predicateValue;
    } catch (...) {
        _node.error = std::current_exception();
        return true;
    }
}

void PredicateAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _node.predicate = &PredicateAwaiter::Call;
    _node.predicateState = this;
    WaitAwaiter::await_suspend(handle);
}

PredicateAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token, Timing timing) {
    return PredicateAwaiter(std::move(predicate), true, timing, std::move(token));
}

PredicateAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token, Timing timing) {
    return PredicateAwaiter(std::move(predicate), false, timing, std::move(token));
}

void CanceledAwaiter::await_suspend(std::coroutine_handle<> handle) {
    _registration = _token.Register([handle] { handle.resume(); });
}

}  // namespace engine
