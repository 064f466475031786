#pragma once
// Waits for routines: each returns an awaiter that lives in the awaiting coroutine's frame and links itself
// into the scheduler of the current Application, so waiting allocates nothing. A wait with a token ends with
// OperationCanceledException as soon as the token is cancelled (inside the Cancel call); a token that is
// already cancelled throws at the co_await without waiting.
//
//   co_await Delay(0.5f, token);                       // scaled game time: stands still at time scale 0
//   co_await Delay(0.5f, token, DelayType::Realtime);  // real time: runs on while paused
//   co_await NextFrame(token);
//   co_await Yield(Timing::LateUpdate);
//   co_await WaitUntil([&] { return door.IsOpen(); }, token);

#include <cstdint>
#include <functional>

#include "engine/async/Cancellation.h"
#include "engine/core/Scheduler.h"

namespace engine {

enum class DelayType { DeltaTime, UnscaledDeltaTime, Realtime };

class WaitAwaiter {
public:
    WaitAwaiter(WaitKind kind, Timing timing, CancellationToken token) : _token(std::move(token)) {
        _node.kind = kind;
        _node.timing = timing;
    }
    WaitAwaiter(WaitAwaiter&& other) noexcept;
    WaitAwaiter(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(const WaitAwaiter&) = delete;
    WaitAwaiter& operator=(WaitAwaiter&&) = delete;
    // A frame destroyed while waiting must not stay linked.
    ~WaitAwaiter() {
        Scheduler::Unlink(_node);
        _cancel.Unlink();
    }

    bool await_ready() const noexcept { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> handle) {
        Scheduler* scheduler = Scheduler::Current();
        if (!scheduler) NoApplication();
        _node.handle = handle;
        if (_node.kind != WaitKind::NextRun) Arm(scheduler->GetClock());
        scheduler->Add(_node);
        if (_token.CanBeCanceled()) {
            _cancel.owner = this;
            _cancel.scheduler = scheduler;
            _token.Link(_cancel);
        }
    }
    void await_resume() {
        _cancel.Unlink();
        if (_node.aborted || !_node.handle) ThrowCanceled();
    }

protected:
    friend WaitAwaiter Delay(double, CancellationToken, DelayType, Timing);
    friend WaitAwaiter DelayFrame(int, CancellationToken, Timing);
    [[noreturn]] static void NoApplication();
    [[noreturn]] static void ThrowCanceled();
    void Arm(const Clock& clock);

    struct CancelLink : CancellationNode {
        WaitAwaiter* owner;  // both set before the node is linked
        Scheduler* scheduler;
        CancelLink() {
            invoke = [](CancellationNode& node) {
                auto& self = static_cast<CancelLink&>(node);
                self.scheduler->Abort(self.owner->_node);
            };
        }
    };

    double _seconds = 0;
    int _frames = 0;
    WaitNode _node;
    CancellationToken _token;
    CancelLink _cancel;
};

// Waits `seconds` (at least until the next frame) of the chosen clock, resuming at `timing`.
[[nodiscard]] WaitAwaiter Delay(double seconds, CancellationToken token = {},
                                DelayType type = DelayType::DeltaTime, Timing timing = Timing::Update);
// Whole milliseconds, as many callers count them.
[[nodiscard]] inline WaitAwaiter DelayMs(int milliseconds, CancellationToken token = {},
                                         DelayType type = DelayType::DeltaTime,
                                         Timing timing = Timing::Update) {
    return Delay(milliseconds / 1000.0, std::move(token), type, timing);
}
// Resumes at `timing` in a later frame.
[[nodiscard]] inline WaitAwaiter NextFrame(CancellationToken token = {}, Timing timing = Timing::Update) {
    return WaitAwaiter(WaitKind::NextFrame, timing, std::move(token));
}
// Resumes at `timing` `frames` frames from now (0 behaves as 1).
[[nodiscard]] WaitAwaiter DelayFrame(int frames, CancellationToken token = {},
                                     Timing timing = Timing::Update);
// Resumes the next time the loop reaches `timing` (later in this frame when that point is still ahead).
[[nodiscard]] inline WaitAwaiter Yield(Timing timing = Timing::Update, CancellationToken token = {}) {
    return WaitAwaiter(WaitKind::NextRun, timing, std::move(token));
}
[[nodiscard]] inline WaitAwaiter WaitForEndOfFrame(CancellationToken token = {}) {
    return Yield(Timing::EndOfFrame, std::move(token));
}
[[nodiscard]] inline WaitAwaiter WaitForFixedUpdate(CancellationToken token = {}) {
    return Yield(Timing::FixedUpdate, std::move(token));
}

// Polls `predicate` at `timing` once per run until it returns true (WaitUntil) or false (WaitWhile).
// A predicate that already holds continues at once. An exception from the predicate ends the wait with it.
class PredicateAwaiter : public WaitAwaiter {
public:
    PredicateAwaiter(std::function<bool()> predicate, bool until, Timing timing, CancellationToken token);
    PredicateAwaiter(PredicateAwaiter&& other) noexcept;
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume();

private:
    static bool Call(void* self) { return static_cast<PredicateAwaiter*>(self)->_predicate(); }
    std::function<bool()> _predicate;
    std::exception_ptr _error;  // the predicate's, when it threw
    bool _ready = false;
};

[[nodiscard]] PredicateAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                                         Timing timing = Timing::Update);
[[nodiscard]] PredicateAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                                         Timing timing = Timing::Update);

// Completes (without an error) once `token` is cancelled; never for a token that cannot be cancelled.
class CanceledAwaiter {
public:
    explicit CanceledAwaiter(CancellationToken token) : _token(std::move(token)) {}
    bool await_ready() const { return _token.IsCancellationRequested(); }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() { _registration.Dispose(); }

private:
    CancellationToken _token;
    CancellationRegistration _registration;
};
[[nodiscard]] inline CanceledAwaiter WaitUntilCanceled(CancellationToken token) {
    return CanceledAwaiter(std::move(token));
}

}  // namespace engine
