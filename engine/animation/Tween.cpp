/*
 * Runs tweens, which move a value from a start to an end over time, and sequences, which play
 * other tweens on one time line. A Tween is a weak handle to a TweenCore; the Application's
 * TweenManager owns the running ones and each frame adds the frame time and calls GotoTime. That
 * starts a tween after its delay, writes its value or plays its items, and ends it through
 * Completed and Kill. A tween added to a sequence is moved by its parent instead. Callbacks may
 * kill the tween being moved, so the steps look at `killed` after running them.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/math/Math.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace detail {

struct TweenWaiter;

// Frame times are floats summed up; this much short of a boundary counts as on it.
constexpr double kEpsilon = 1e-6;
constexpr std::int64_t kForever = -1;

// Reads, interpolates and writes one value.
struct ValueChannel {
    virtual ~ValueChannel() = default;
    // Comes before Apply and Distance: it fixes the start, and for Euler angles the turn, that
    // both work from.
    virtual void Capture() = 0;
    // `eased` may leave 0..1 when an ease overshoots; the value is then extrapolated past its
    // ends.
    virtual void Apply(float eased) = 0;
    [[nodiscard]] virtual float Distance() const = 0;
};

inline float Interpolate(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Interpolate(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}
// glm's slerp takes the short way round and, unlike Rotation::Slerp, lets curve eases overshoot.
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float t) {
    return Rotation::Normalize(glm::slerp(a, b, t));
}
inline Color Interpolate(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float DistanceOf(float a, float b) {
    return std::abs(b - a);
}
inline float DistanceOf(const Vector3& a, const Vector3& b) {
    return Vector::Distance(a, b);
}
inline float DistanceOf(const Quaternion& a, const Quaternion& b) {
    return Rotation::Angle(a, b);
}
inline float DistanceOf(const Color& a, const Color& b) {
    return glm::length(Vector4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
}

template <class T>
struct Channel final : ValueChannel {
    std::function<T()> get;  // empty for virtual values: their start is given
    std::function<void(const T&)> set;
    T start{};
    T end{};
    void Capture() override {
        if (get) start = get();
    }
    void Apply(float eased) override { set(Interpolate(start, end, eased)); }
    [[nodiscard]] float Distance() const override { return DistanceOf(start, end); }
};

// Euler angles turned per axis by the shortest difference from the start, fixed when the tween starts.
struct FastEulerChannel final : ValueChannel {
    std::function<Vector3()> get;
    std::function<void(const Vector3&)> set;
    Vector3 start{};
    Vector3 end{};
    Vector3 delta{};
    void Capture() override {
        start = get();
        // From 350 to 10 degrees the difference is 20, so the halfway value written is 360, not
        // 180. The delta is kept because the angles read back later may be another form of the
        // same rotation.
        delta = {Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
                 Mathf::DeltaAngle(start.z, end.z)};
    }
    void Apply(float eased) override { set(start + delta * eased); }
    [[nodiscard]] float Distance() const override { return Vector::Magnitude(delta); }
};

// The state behind a Tween handle. A Value uses `value`, which stays null in a Sequence; a
// Sequence uses `items` and `loop`. The flags go one way, except that a sequence starting another
// loop clears `completed` on its parts.
struct TweenCore {
    enum class Kind { Value, Sequence };
    struct Item {
        enum class Kind { Part, Interval, Callback };
        Kind kind = Kind::Part;
        bool join = false;
        std::shared_ptr<TweenCore> part;
        float interval = 0;
        std::function<void()> callback;
        double start = 0;  // set by the layout
        // Lets a callback run once per loop of the sequence; Rewind clears it.
        bool fired = false;
    };

    Kind kind = Kind::Value;
    std::unique_ptr<ValueChannel> value;

    float duration = 0;  // or the speed, when speedBased
    bool speedBased = false;
    float delay = 0;
    int loops = 1;
    bool autoKill = true;
    float timeScale = 1;
    bool unscaled = false;
    Ease ease = Ease::Unset;
    std::optional<AnimationCurve> curve;
    const void* targetId = nullptr;
    std::shared_ptr<const ObjectLife> targetLife;  // from SetTarget
    std::shared_ptr<const ObjectLife> ownerLife;   // the Transform of a transform tween
    std::function<void()> onComplete, onKill, onUpdate;

    // Set once, when a sequence takes this tween as a part. It is a plain pointer because the
    // sequence already owns its parts, and an owning pointer back would keep both alive for good.
    TweenCore* parent = nullptr;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool laidOut = false;
    double elapsed = 0;      // of a running tween: time since it was made, its delay included
    double runDuration = 0;  // one loop, known from the start (or the parent's layout)
    std::int64_t loop = 0;   // of a sequence: the loop it is in
    std::vector<Item> items;
    // The waiters live in the frames of suspended coroutines and are not owned here, so each must
    // leave this list before its frame goes.
    std::vector<TweenWaiter*> waiters;
};

namespace {

void Invoke(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy: the callback may replace itself.
    auto copy = callback;
    // An exception ends here, in the log, so that one failing callback does not stop the other
    // tweens of the frame.
    try {
        copy();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
}

// A life that was never set counts as alive, so a tween on plain getters and setters runs until
// something ends it.
bool TargetsAlive(const TweenCore& core) {
    return (!core.targetLife || core.targetLife->alive) && (!core.ownerLife || core.ownerLife->alive);
}

float Sanitize(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0.0f;
}

// Reads `runDuration`, so that must be set first, as Start and Span do. A negative count repeats
// forever only for a running tween with a length; in a sequence it plays once.
std::int64_t LoopCount(const TweenCore& core) {
    if (core.loops > 0) return core.loops;
    if (core.loops == 0) return 1;
    // Forever has no end to lay out, and nothing to repeat without a length.
    return core.parent || core.runDuration <= 0 ? 1 : kForever;
}

float Eased(const TweenCore& core, float progress) {
    if (core.curve) {
        const auto& keys = core.curve->keys();
        const float last = keys.empty() ? 0.0f : keys.back().time;
        // A curve is stretched over the whole tween, whatever times its keys use: with its last
        // key at 2, progress 0.5 reads the curve at 1. Without a key after 0 the progress is used
        // as it is.
        return core.curve->Evaluate(last > 0 ? progress * last : progress);
    }
    return Eases::Evaluate(core.ease, progress);
}

void Kill(TweenCore& core);
void GotoTime(TweenCore& core, double time);

}  // namespace

// One co_await on a tween. It waits in the scheduler as well (on a frame it never reaches), so the
// Application's shutdown ends it like every other wait.
struct TweenWaiter {
    struct CancelLink : CancellationNode {
        TweenWaiter* owner = nullptr;
        Scheduler* scheduler = nullptr;
        CancelLink() {
            invoke = [](CancellationNode& node) {
                auto& self = static_cast<CancelLink&>(node);
                // Leaves the tween's list before the abort, so that the tween cannot also resume
                // this wait when it ends.
                self.owner->Detach();
                self.scheduler->Abort(self.owner->node);
            };
        }
    };

    TweenWaiter(std::shared_ptr<TweenCore> c, bool k, CancellationToken t)
        : core(std::move(c)), untilKill(k), token(std::move(t)) {}
    TweenWaiter(const TweenWaiter&) = delete;
    TweenWaiter& operator=(const TweenWaiter&) = delete;
    // A coroutine may be destroyed while it waits. The scheduler, the token and the tween all
    // refer to this object by address, so it must leave all three.
    ~TweenWaiter() {
        Scheduler::Unlink(node);
        cancel.Unlink();
        Detach();
    }

    // A handle whose tween is gone counts as ended. A tween that completed but was kept alive ends
    // a wait for completion, not a wait for the kill.
    [[nodiscard]] bool Ended() const { return !core || core->killed || (!untilKill && core->completed); }
    [[nodiscard]] bool await_ready() const { return token.IsCancellationRequested() || Ended(); }
    void await_suspend(std::coroutine_handle<> handle) {
        Scheduler* scheduler = Scheduler::Current();
        if (!scheduler) throw InvalidOperationException("No Application is running");
        node.kind = WaitKind::Frames;
        node.frame = std::numeric_limits<std::int64_t>::max();
        node.timing = Timing::Update;
        node.handle = handle;
        // The wait is now known to the scheduler, the tween and perhaps the token. Whichever ends
        // it first, the code that resumes takes it out of the others.
        scheduler->Add(node);
        core->waiters.push_back(this);
        if (token.CanBeCanceled()) {
            cancel.owner = this;
            cancel.scheduler = scheduler;
            token.Link(cancel);
        }
    }
    void await_resume() {
        cancel.Unlink();
        Scheduler::Unlink(node);
        Detach();
        // Checked before the token: once the tween has ended the wait, a cancellation that comes
        // later does not turn it into an exception.
        if (finished) return;
        if (node.aborted || token.IsCancellationRequested()) throw OperationCanceledException();
    }

    // The tween ended: called by the tween after it removed this waiter from its list.
    void Finish() {
        // Must be set before the resume, since await_resume reads it. The resume comes last
        // because the coroutine may run on and destroy this waiter.
        finished = true;
        cancel.Unlink();
        Scheduler::Unlink(node);
        node.handle.resume();
    }
    // The tween's manager went while this still waited (it waited in another Application's scheduler).
    void Abandon() {
        cancel.Unlink();
        Scheduler::Unlink(node);
        node.aborted = true;
        node.handle.resume();
    }
    void Detach() {
        if (core) std::erase(core->waiters, this);
    }

    std::shared_ptr<TweenCore> core;
    bool untilKill;
    CancellationToken token;
    WaitNode node;
    CancelLink cancel;
    bool finished = false;
};

namespace {

// Resumes the waits that have ended. One at a time: a resumed routine may add or end other waits.
void Notify(TweenCore& core) {
    for (;;) {
        auto it = std::find_if(core.waiters.begin(), core.waiters.end(),
                               [&](TweenWaiter* w) { return core.killed || !w->untilKill; });
        if (it == core.waiters.end()) return;
        TweenWaiter* waiter = *it;
        // Removed before it is resumed, and the search begins anew each time, because the resumed
        // code may change the list and make iterators invalid.
        core.waiters.erase(it);
        waiter->Finish();
    }
}

// Drops a tween without callbacks; its waits end as cancelled.
void Abandon(TweenCore& core) {
    // Set first, so routines resumed below find the tween dead. Parts go before their sequence.
    core.killed = true;
    for (auto& item : core.items) {
        if (item.part) Abandon(*item.part);
    }
    while (!core.waiters.empty()) {
        TweenWaiter* waiter = core.waiters.back();
        core.waiters.pop_back();
        waiter->Abandon();
    }
}

void Kill(TweenCore& core) {
    if (core.killed) return;
    // Set before any callback, so a Kill from within onKill returns at once. Parts die first, so
    // their onKill runs before that of the sequence, and the waits resume after both.
    core.killed = true;
    for (auto& item : core.items) {
        if (item.part) Kill(*item.part);
    }
    Invoke(core.onKill);
    Notify(core);
}

// Once its last loop is done: a part lets its waits go; a running tween ends (or waits to be killed).
void Completed(TweenCore& core) {
    core.completed = true;
    Invoke(core.onComplete);
    // If onComplete killed the tween, Kill has already resumed its waits.
    if (core.killed) return;
    // A part is not killed here, even with autoKill, because its sequence may play it again in the
    // next loop. It dies with the sequence.
    if (core.parent) {
        Notify(core);
    } else if (core.autoKill) {
        Kill(core);
    } else {
        Notify(core);
    }
}

double Span(TweenCore& core);

// Gives each item its start within one loop, and the loop its length. `end` is where the next
// appended item goes, `last` where the latest item began, which is where a joined one goes. Append
// 1 s, Join 2 s, interval 0.5 s, Append 1 s gives starts 0, 0, 2 and 2.5 and a length of 3.5. A
// Join after an interval runs alongside that interval.
void Layout(TweenCore& seq) {
    if (seq.laidOut) return;
    seq.laidOut = true;
    double end = 0;
    double last = 0;
    for (auto& item : seq.items) {
        switch (item.kind) {
            case TweenCore::Item::Kind::Interval:
                item.start = last = end;
                end += item.interval;
                break;
            case TweenCore::Item::Kind::Callback:
                item.start = last = end;
                break;
            case TweenCore::Item::Kind::Part:
                item.start = item.join ? last : end;
                last = item.start;
                end = std::max(end, item.start + Span(*item.part));
                break;
        }
    }
    seq.runDuration = end;
}

double Span(TweenCore& core) {
    if (core.kind == TweenCore::Kind::Sequence) {
        Layout(core);
    } else {
        core.runDuration = core.duration;  // a part's speed counts as a duration
    }
    // The whole time a part takes up: delay 0.5, duration 1 and 3 loops make 3.5. The delay is
    // waited once, not per loop. The count is never kForever here, since Span is called for parts.
    return core.delay + core.runDuration * static_cast<double>(LoopCount(core));
}

// Reads the start value. False when the tween was killed because its target is gone.
bool Start(TweenCore& core) {
    core.started = true;
    if (core.kind == TweenCore::Kind::Sequence) {
        Layout(core);
        return true;
    }
    if (!TargetsAlive(core)) {
        // A part whose target is gone still counts as started and takes its time, so the items
        // after it keep their places.
        if (core.parent) return true;
        Kill(core);
        return false;
    }
    // When the getter throws, the tween goes on from the start value it already holds.
    try {
        core.value->Capture();
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    if (!core.parent && core.speedBased) {
        const double distance = core.value->Distance();
        // Speed 2 over a distance of 6 runs for 3 seconds. No distance or no speed gives 0, which
        // finishes the tween in its first step.
        core.runDuration = core.duration > 0 && distance > 0 ? distance / core.duration : 0.0;
    } else {
        core.runDuration = core.duration;
    }
    return true;
}

// Writes the value at `progress`. False when the tween was killed (by its dead target or a callback).
bool Apply(TweenCore& core, float progress, bool notify = true) {
    if (!TargetsAlive(core)) {
        if (core.parent) return true;  // its sequence goes on; the part touches nothing
        Kill(core);
        return false;
    }
    try {
        core.value->Apply(Eased(core, progress));
    } catch (...) {
        Log::Exception(std::current_exception());
    }
    if (notify) Invoke(core.onUpdate);
    return !core.killed;
}

void RewindPart(TweenCore& core);

void Rewind(TweenCore& seq) {
    // Backwards, so that when several parts move the same value the earliest one writes last and
    // leaves it where the loop began.
    for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it) {
        it->fired = false;
        if (it->part) RewindPart(*it->part);
    }
}

void RewindPart(TweenCore& core) {
    // A part that was never reached has no start value to go back to. For the others `started`
    // stays true, so the next loop replays from the start value first read, without reading it
    // again.
    if (!core.started) return;
    core.completed = false;
    if (core.kind == TweenCore::Kind::Sequence) {
        core.loop = 0;
        Rewind(core);
    } else {
        Apply(core, 0.0f, false);
    }
}

// Plays the parts of one loop of a sequence up to `time` (within that loop), in the order they were added.
void PlayTo(TweenCore& seq, double time) {
    for (auto& item : seq.items) {
        if (time + kEpsilon < item.start) continue;
        if (item.kind == TweenCore::Item::Kind::Callback && !item.fired) {
            item.fired = true;
            Invoke(item.callback);
        } else if (item.part) {
            // The part's time runs from its own start in the sequence. A part that has already
            // completed ignores the call until Rewind clears its flag.
            GotoTime(*item.part, std::max(0.0, time - item.start));
        }
        if (seq.killed) return;
    }
}

// With a duration of 1 and 3 loops, 2.5 seconds is progress 0.5 of the third loop, and 3 seconds
// is the end. The end writes progress 1 itself, because the remainder there would be 0 and put the
// value back at its start. The endless case is tested before multiplying, as its count is
// negative.
void GotoValue(TweenCore& core, double local) {
    const double d = core.runDuration;
    const std::int64_t count = LoopCount(core);
    bool done = d <= 0 || (count != kForever && local + kEpsilon >= d * static_cast<double>(count));
    const float progress = done ? 1.0f : static_cast<float>(std::fmod(local, d) / d);
    if (!Apply(core, progress)) return;
    if (done) Completed(core);
}

// Finds the loop that `local` falls in, plays the loops before it to their ends, then plays into
// it. With a length of 2 and 3 loops, 4.5 is loop 2 at 0.5; 6 would be loop 3, so the sequence
// finishes at the end of loop 2. A sequence without length plays its items once and finishes.
void GotoSequence(TweenCore& seq, double local) {
    const double d = seq.runDuration;
    const std::int64_t count = LoopCount(seq);
    std::int64_t target = 0;
    bool finishing = true;
    if (d > 0) {
        target = static_cast<std::int64_t>(std::floor((local + kEpsilon) / d));
        finishing = count != kForever && target >= count;
        if (finishing) target = count - 1;
    }
    // Each loop crossed plays to its end first, so its callbacks run; a long stall skips whole loops.
    int played = 0;
    while (seq.loop < target) {
        PlayTo(seq, d);
        if (seq.killed) return;
        // After 64 loops in one call the rest are passed over and their callbacks do not run,
        // which bounds the work for a short loop after a long pause.
        seq.loop = ++played >= 64 ? target : seq.loop + 1;
        Rewind(seq);
        if (seq.killed) return;
    }
    // The remainder can be slightly below 0, as the loop was chosen with kEpsilon added. Items at
    // 0 still play, and PlayTo cuts their time to 0.
    PlayTo(seq, finishing ? d : local - static_cast<double>(seq.loop) * d);
    if (seq.killed) return;
    Invoke(seq.onUpdate);
    if (seq.killed) return;
    if (finishing) Completed(seq);
}

// Moves a tween to `time` since its own start (its delay included).
void GotoTime(TweenCore& core, double time) {
    if (core.completed || core.killed) return;
    if (time + kEpsilon < core.delay) return;
    // Starts only once the delay has passed, so the start value is read then and not when the
    // tween was made. Two appended moves of one object thus join up: the second starts where the
    // first left it.
    if (!core.started && !Start(core)) return;
    const double local = std::max(0.0, time - core.delay);
    if (core.kind == TweenCore::Kind::Sequence) {
        GotoSequence(core, local);
    } else {
        GotoValue(core, local);
    }
}

// Jumps to the end, past any delay left. A sequence plays the rest of the loop it is in, with the
// callbacks not yet fired, and drops the loops after it, so even an endless one completes.
void ForceComplete(TweenCore& core) {
    if (core.completed || core.killed) return;
    if (!core.started && !Start(core)) return;
    if (core.kind == TweenCore::Kind::Sequence) {
        PlayTo(core, core.runDuration);
        if (core.killed) return;
        Invoke(core.onUpdate);
        if (core.killed) return;
    } else if (!Apply(core, 1.0f)) {
        return;
    }
    Completed(core);
}

// A tween that runs by itself; parts are run by their sequence.
std::shared_ptr<TweenCore> Running(const std::weak_ptr<TweenCore>& handle) {
    auto core = handle.lock();
    return core && !core->killed && !core->parent ? core : nullptr;
}

// Takes its arguments by value because they must outlive the caller. The waiter holds the core, so
// the tween's state stays while the routine waits.
Task<> AwaitTween(std::shared_ptr<TweenCore> core, bool untilKill, CancellationToken token) {
    TweenWaiter waiter(std::move(core), untilKill, std::move(token));
    co_await waiter;
}

template <class T>
std::shared_ptr<TweenCore> MakeValue(std::function<T()> getter, std::function<void(const T&)> setter,
                                     const T& start, const T& end, float duration) {
    auto channel = std::make_unique<Channel<T>>();
    channel->get = std::move(getter);
    channel->set = std::move(setter);
    channel->start = start;
    channel->end = end;
    auto core = std::make_shared<TweenCore>();
    core->value = std::move(channel);
    core->duration = Sanitize(duration);
    return core;
}

template <class T, class Get, class Set>
std::shared_ptr<TweenCore> TransformTween(Transform& target, const T& end, float duration, Get get, Set set) {
    // Read and written through a Ref: the target may be gone by the time the tween runs.
    Ref<Transform> ref(target);
    auto core = MakeValue<T>([ref, get]() { return get(*ref); }, [ref, set](const T& v) { set(*ref, v); },
                             T{}, end, duration);
    // Kept apart from `targetLife`, so that SetTarget can name another object while the tween
    // still stops when its Transform goes.
    core->ownerLife = target.Life();
    // Cast to Object first, because KillAll compares plain addresses and gets its own from an
    // Object pointer too.
    core->targetId = static_cast<const Object*>(&target);
    return core;
}

template <class Get, class Set>
std::shared_ptr<TweenCore> FastEulerTween(Transform& target, const Vector3& end, float duration, Get get,
                                          Set set) {
    Ref<Transform> ref(target);
    auto channel = std::make_unique<FastEulerChannel>();
    channel->get = [ref, get]() { return get(*ref); };
    channel->set = [ref, set](const Vector3& v) { set(*ref, v); };
    channel->end = end;
    auto core = std::make_shared<TweenCore>();
    core->value = std::move(channel);
    core->duration = Sanitize(duration);
    core->ownerLife = target.Life();
    core->targetId = static_cast<const Object*>(&target);
    return core;
}

}  // namespace
}  // namespace detail

using detail::TweenCore;

// ---------------------------------------------------------------------------------------------------------
Tween Tween::Make(std::shared_ptr<TweenCore> core) {
    // The manager's list keeps the tween alive, not the handle returned, so a caller may ignore
    // the result.
    TweenManager::Current().Add(core);
    return Tween(core);
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float duration) {
    return Make(detail::MakeValue<float>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, 0.0f, endValue,
        duration));
}

Tween Tween::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                const Vector3& endValue, float duration) {
    return Make(
        detail::MakeValue<Vector3>(std::move(getter), std::move(setter), Vector3{}, endValue, duration));
}

Tween Tween::To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                const Quaternion& endValue, float duration) {
    return Make(detail::MakeValue<Quaternion>(std::move(getter), std::move(setter), Rotation::identity,
                                              endValue, duration));
}

Tween Tween::To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
                float duration) {
    return Make(detail::MakeValue<Color>(std::move(getter), std::move(setter), Color{}, end, duration));
}

Tween Tween::Virtual(float from, float to, float duration, std::function<void(float)> onVirtualUpdate) {
    return Make(detail::MakeValue<float>(
        {}, [update = std::move(onVirtualUpdate)](const float& v) { update(v); }, from, to, duration));
}

Tween Tween::Virtual(const Vector3& from, const Vector3& to, float duration,
                     std::function<void(const Vector3&)> onVirtualUpdate) {
    return Make(detail::MakeValue<Vector3>({}, std::move(onVirtualUpdate), from, to, duration));
}

Tween Tween::Move(Transform& target, const Vector3& endValue, float duration) {
    return Make(detail::TransformTween(
        target, endValue, duration, [](Transform& t) { return t.position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }));
}

Tween Tween::LocalMove(Transform& target, const Vector3& endValue, float duration) {
    return Make(detail::TransformTween(
        target, endValue, duration, [](Transform& t) { return t.localPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }));
}

Tween Tween::LocalScale(Transform& target, const Vector3& endValue, float duration) {
    return Make(detail::TransformTween(
        target, endValue, duration, [](Transform& t) { return t.localScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }));
}

Tween Tween::Rotate(Transform& target, const Quaternion& endValue, float duration) {
    return Make(detail::TransformTween(
        target, endValue, duration, [](Transform& t) { return t.rotation(); },
        [](Transform& t, const Quaternion& q) { t.SetRotation(q); }));
}

Tween Tween::LocalRotate(Transform& target, const Quaternion& endValue, float duration) {
    return Make(detail::TransformTween(
        target, endValue, duration, [](Transform& t) { return t.localRotation(); },
        [](Transform& t, const Quaternion& q) { t.SetLocalRotation(q); }));
}

// Becomes one rotation that turns the short way: from no rotation, 270 degrees about an axis turns
// 90 the other way.
Tween Tween::LocalRotate(Transform& target, const Vector3& endEulerAngles, float duration) {
    return LocalRotate(target, Rotation::Euler(endEulerAngles), duration);
}

Tween Tween::RotateFast(Transform& target, const Vector3& endEuler, float duration) {
    return Make(detail::FastEulerTween(
        target, endEuler, duration, [](Transform& t) { return t.eulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetEulerAngles(v); }));
}

Tween Tween::LocalRotateFast(Transform& target, const Vector3& endEuler, float duration) {
    return Make(detail::FastEulerTween(
        target, endEuler, duration, [](Transform& t) { return t.localEulerAngles(); },
        [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }));
}

Tween Tween::Sequence() {
    auto core = std::make_shared<TweenCore>();
    core->kind = TweenCore::Kind::Sequence;
    return Make(std::move(core));
}

namespace {
// The tween behind a handle, unless it is gone: options on a dead handle do nothing.
std::shared_ptr<TweenCore> Live(const std::weak_ptr<TweenCore>& handle) {
    // Unlike detail::Running, this accepts parts, so their options can still be set after they
    // join a sequence.
    auto core = handle.lock();
    return core && !core->killed ? core : nullptr;
}
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Live(_core)) {
        core->ease = ease;
        // Eased prefers a curve, so an old one would hide the new ease.
        core->curve.reset();
    }
    return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
    if (auto core = Live(_core)) core->curve = std::move(curve);
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto core = Live(_core)) core->speedBased = speedBased;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto core = Live(_core)) core->delay = detail::Sanitize(seconds);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType) {
    if (auto core = Live(_core)) core->loops = loops < 0 ? -1 : loops;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto core = Live(_core)) core->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    // Scale 0, which negative or non-finite input also gives, holds the tween where it is. The
    // scale is read in TweenManager::Update, which passes over parts, so a part follows the time
    // of its sequence.
    if (auto core = Live(_core)) core->timeScale = std::isfinite(scale) && scale > 0 ? scale : 0.0f;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    if (auto core = Live(_core)) core->unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto core = Live(_core)) {
        core->targetId = &target;
        // Ties the tween to the object: once that is destroyed, the next update kills the tween.
        core->targetLife = target.Life();
    }
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    if (target) return SetTarget(*target);
    // The cast picks the plain id overload, which clears both the id and the tie to an earlier
    // object.
    return SetTarget(static_cast<const void*>(nullptr));
}

Tween& Tween::SetTarget(const void* id) {
    if (auto core = Live(_core)) {
        core->targetId = id;
        core->targetLife.reset();
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Live(_core)) core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto core = Live(_core)) core->onKill = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Live(_core)) core->onUpdate = std::move(callback);
    return *this;
}

namespace {
// Null (and nothing to do) for a dead sequence; throws for anything else that cannot take parts.
std::shared_ptr<TweenCore> OpenSequence(const std::weak_ptr<TweenCore>& handle) {
    auto seq = Live(handle);
    if (!seq) return nullptr;
    if (seq->kind != TweenCore::Kind::Sequence)
        throw InvalidOperationException("The tween is not a sequence");
    // Layout runs once, at the start, so an item added later would have no place in the sequence.
    if (seq->started) throw InvalidOperationException("A sequence cannot change once it has started");
    return seq;
}

void AddPart(const std::weak_ptr<TweenCore>& handle, bool join, const std::weak_ptr<TweenCore>& partHandle) {
    auto seq = OpenSequence(handle);
    if (!seq) return;
    auto part = partHandle.lock();
    if (!part || part->killed) throw InvalidOperationException("A dead tween cannot be added to a sequence");
    if (part->parent) throw InvalidOperationException("The tween is already in a sequence");
    // Walks up from the sequence through its parents. If B is in A, appending A to B meets A on
    // the way up and throws; otherwise Layout and Kill would recurse without end.
    for (const TweenCore* s = seq.get(); s; s = s->parent) {
        if (s == part.get()) throw InvalidOperationException("A sequence cannot contain itself");
    }
    // `elapsed` catches a tween still in its delay, which has run for a while but not started.
    if (part->started || part->elapsed > 0) {
        throw InvalidOperationException("A tween that has started cannot be added to a sequence");
    }
    // The manager drops it from its running tweens at its next update; the sequence owns it from now on.
    part->parent = seq.get();
    TweenCore::Item item;
    item.kind = TweenCore::Item::Kind::Part;
    item.join = join;
    item.part = std::move(part);
    seq->items.push_back(std::move(item));
}
}  // namespace

Tween& Tween::Append(Tween tween) {
    AddPart(_core, false, tween._core);
    return *this;
}

Tween& Tween::Join(Tween tween) {
    AddPart(_core, true, tween._core);
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    auto seq = OpenSequence(_core);
    if (!seq) return *this;
    TweenCore::Item item;
    item.kind = TweenCore::Item::Kind::Interval;
    item.interval = detail::Sanitize(seconds);
    seq->items.push_back(std::move(item));
    return *this;
}

Tween& Tween::AppendCallback(std::function<void()> callback) {
    auto seq = OpenSequence(_core);
    if (!seq) return *this;
    TweenCore::Item item;
    item.kind = TweenCore::Item::Kind::Callback;
    item.callback = std::move(callback);
    seq->items.push_back(std::move(item));
    return *this;
}

void Tween::Kill(bool complete) {
    auto core = detail::Running(_core);
    if (!core) return;
    // With autoKill this already kills the tween, and the Kill below then does nothing. Without
    // it, the kill is still needed.
    if (complete) detail::ForceComplete(*core);
    detail::Kill(*core);
}

void Tween::Complete() {
    auto core = detail::Running(_core);
    if (!core || core->completed) return;
    detail::ForceComplete(*core);
}

// True for a tween that completed but is kept alive, for which IsPlaying is false. Both are true
// during the delay.
bool Tween::IsActive() const {
    auto core = _core.lock();
    return core && !core->killed;
}

bool Tween::IsPlaying() const {
    auto core = _core.lock();
    return core && !core->killed && !core->completed;
}

Task<> Tween::AwaitCompletion(CancellationToken token) const {
    return detail::AwaitTween(_core.lock(), false, std::move(token));
}

Task<> Tween::AwaitKill(CancellationToken token) const {
    return detail::AwaitTween(_core.lock(), true, std::move(token));
}

int Tween::KillAll(const Object& target, bool complete) {
    return KillAll(static_cast<const void*>(&target), complete);
}

int Tween::KillAll(const Object* target, bool complete) {
    return KillAll(static_cast<const void*>(target), complete);
}

int Tween::KillAll(const void* id, bool complete) {
    // Does not make a manager just to find nothing to kill.
    TweenManager* manager = TweenManager::TryCurrent();
    return manager ? manager->KillAll(id, complete) : 0;
}

// ---------------------------------------------------------------------------------------------------------
namespace {
std::vector<TweenManager*> g_managers;
}

TweenManager::TweenManager(Application& app) : _app(&app) {
    g_managers.push_back(this);
}

TweenManager::~TweenManager() {
    // The Application is going and its routines were ended already; the tweens go without callbacks,
    // since what those would touch may be gone.
    const auto tweens = std::move(_tweens);
    // The list was moved out first, so a routine resumed here cannot change the one being walked.
    for (const auto& core : tweens) detail::Abandon(*core);
    _tweens.clear();
    std::erase(g_managers, this);
}

TweenManager* TweenManager::TryCurrent() {
    Application* app = Application::TryCurrent();
    if (!app) return nullptr;
    for (TweenManager* manager : g_managers) {
        if (manager->_app == app) return manager;
    }
    return nullptr;
}

TweenManager& TweenManager::Current() {
    if (TweenManager* manager = TryCurrent()) return *manager;
    Application& app = Application::Current();
    // The phase handler owns the manager, so it lives exactly as long as the Application's handlers.
    std::shared_ptr<TweenManager> manager(new TweenManager(app));
    TweenManager* raw = manager.get();
    raw->_phase = app.AddPhaseHandler(Phase::Animation, [manager] { manager->Update(); });
    return *raw;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(),
                                          [](const auto& core) { return !core->killed && !core->parent; }));
}

int TweenManager::KillAll(const void* id, bool complete) {
    // Null is the id of tweens without a target, and would otherwise match all of them.
    if (!id) return 0;
    int count = 0;
    // A copy: callbacks may make or kill tweens meanwhile.
    const auto tweens = _tweens;
    for (const auto& core : tweens) {
        // `killed` is looked at on each turn, since a callback of an earlier tween may have killed
        // this one.
        if (core->killed || core->parent || core->targetId != id) continue;
        ++count;
        if (complete) detail::ForceComplete(*core);
        detail::Kill(*core);
    }
    return count;
}

void TweenManager::Add(std::shared_ptr<TweenCore> core) {
    _tweens.push_back(std::move(core));
}

void TweenManager::Update() {
    const Clock& clock = _app->GetClock();
    // Tweens made during this loop wait for the next frame; indices stay valid as the list grows.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Its own reference, because a callback may add tweens and move the list's storage during
        // the step.
        std::shared_ptr<TweenCore> core = _tweens[i];
        if (core->killed || core->parent || core->completed) continue;
        // Checked here as well as in Apply, since GotoTime does nothing during the delay and a
        // sequence has no value to apply. The tween is killed without completing.
        if (!detail::TargetsAlive(*core)) {
            detail::Kill(*core);
            continue;
        }
        core->elapsed +=
            static_cast<double>(core->unscaled ? clock.unscaledDeltaTime : clock.deltaTime) * core->timeScale;
        detail::GotoTime(*core, core->elapsed);
    }
    // Removed after the loop, so the indices above hold. Tweens that completed without autoKill
    // stay until they are killed; parts leave, as their sequence owns them.
    std::erase_if(_tweens, [](const auto& core) { return core->killed || core->parent; });
}

}  // namespace engine
