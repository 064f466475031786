#pragma once
// Tweens: values that move from where they are to an end value over time, with an ease.
//
//   engine::Tween::LocalMove(door, openPosition, 0.5f).SetEase(engine::Ease::InOutSine);
//   engine::Tween::To([&] { return glow; }, [&](float v) { glow = v; }, 1.0f, 0.3f).SetTarget(*this);
//   co_await engine::Tween::LocalRotate(lid, Vector3(0, 90, 0), 0.4f).AwaitCompletion(token);
//   engine::Tween::To([&] { return image.color(); }, [&](const Color& c) { image.SetColor(c); }, red, 0.2f);
//
//   engine::Tween seq = engine::Tween::Sequence();
//   seq.Append(engine::Tween::Move(cart, a, 1.0f))
//       .Join(engine::Tween::LocalRotate(wheel, turn, 1.0f))
//       .AppendInterval(0.2f)
//       .AppendCallback([] { engine::Log::Info("arrived"); })
//       .SetLoops(-1);
//   ...
//   engine::Tween::KillAll(*this);  // in OnDestroy: every tween whose target is this object
//
// Timing. Tweens belong to the TweenManager of the current Application and advance in its Animation phase,
// by the frame's scaled delta time (Time::deltaTime), or the unscaled one after SetUpdate(true), times the
// tween's own time scale. A tween made before the Animation phase of a frame advances in that frame; one
// made inside the phase (say, in another tween's callback) from the next frame on.
//
// Start values are read when the tween starts, in its first update after its delay (inside a sequence:
// when the sequence reaches it), not when it is made. Duration 0 likewise applies the end value in that
// first update, so the options and callbacks set after making it still count. With SetSpeedBased the
// duration argument is a speed (units per second, degrees per second for rotations) and the duration
// follows from the distance at the start; a speed of 0 or less arrives at once.
//
// Ends. A tween completes after its last loop: OnComplete runs, then (auto-kill, the default) it is killed.
// Killing ends a tween where it is: OnKill runs, its waits end, the handle goes dead (every call on a
// dead handle does nothing and IsActive is false). A tween with a target (SetTarget, and the target
// Transform of the transform tweens) is killed instead of applied once that object is destroyed.
//
// Sequences lay their parts out when they start: Append after everything so far, Join alongside the
// last appended part, intervals and callbacks at the end so far. A part's own delay and loops count in
// its length; infinite loops inside a sequence play once, and speed-based has no meaning there (the
// value is a duration). The parts of a sequence are controlled through it: Kill, Complete, time scale
// and update type of a part are ignored. Restart loops rewind every part to its start value; the start
// values are read once, in the first loop. A sequence cannot change once it has started.
//
// Errors thrown by callbacks and setters are logged and do not stop other tweens.

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/async/Task.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Types.h"

namespace engine {

class Application;
class Object;
class Transform;

namespace detail {
struct TweenCore;
}

enum class LoopType { Restart };

// A handle to a tween: cheap to copy, never owns it, safe to use after the tween is gone.
class Tween {
public:
    Tween() = default;  // a dead handle

    // ---- Making tweens. Each throws InvalidOperationException when no Application runs.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Tween To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                    const Vector3& endValue, float duration);
    // Rotations take the shortest path.
    static Tween To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                    const Quaternion& endValue, float duration);
    // Each channel, alpha included, in a straight line.
    static Tween To(std::function<Color()> getter, std::function<void(const Color&)> setter, const Color& end,
                    float duration);
    // A value of its own, from `from` to `to`, handed to `onVirtualUpdate` on every update.
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onVirtualUpdate);
    static Tween Virtual(const Vector3& from, const Vector3& to, float duration,
                         std::function<void(const Vector3&)> onVirtualUpdate);

    // Transform tweens; the Transform is their target.
    static Tween Move(Transform& target, const Vector3& endValue, float duration);  // world position
    static Tween LocalMove(Transform& target, const Vector3& endValue, float duration);
    static Tween LocalScale(Transform& target, const Vector3& endValue, float duration);
    static Tween Rotate(Transform& target, const Quaternion& endValue, float duration);  // world rotation
    static Tween LocalRotate(Transform& target, const Quaternion& endValue, float duration);
    // To the local rotation of these Euler angles (degrees), the shortest way.
    static Tween LocalRotate(Transform& target, const Vector3& endEulerAngles, float duration);
    // "Fast" Euler rotations: from the Euler angles at the start (0..360 each), every axis turns by its own
    // shortest difference to `endEuler` (never more than 180 degrees), so the path is never the long way
    // round on any axis, though it need not be the shortest arc between the two rotations. Speed-based:
    // degrees per second along the length of the per-axis difference.
    static Tween RotateFast(Transform& target, const Vector3& endEuler, float duration);  // world rotation
    static Tween LocalRotateFast(Transform& target, const Vector3& endEuler, float duration);

    // An empty sequence; fill it with Append, Join, AppendInterval and AppendCallback.
    static Tween Sequence();

    // ---- Options; each returns this handle for chaining.
    Tween& SetEase(Ease ease);  // Unset: DefaultEase
    // The curve read over 0..(time of its last key) as the progress goes 0..1.
    Tween& SetEase(AnimationCurve curve);
    Tween& SetSpeedBased(bool speedBased = true);
    Tween& SetDelay(float seconds);  // before the start, once (not per loop)
    // `loops` plays in all; -1 loops forever, 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetAutoKill(bool autoKill);  // false: a completed tween stays active (not playing) until killed
    Tween& SetTimeScale(float scale);   // 0 or less (or not finite) stands still
    Tween& SetUpdate(bool unscaledTime);
    // The object (or any other owner, by address) that KillAll finds it by. A scene object also guards
    // the tween: once it is destroyed, the tween is killed without touching anything. Null clears it.
    Tween& SetTarget(const Object& target);
    Tween& SetTarget(const Object* target);
    Tween& SetTarget(const void* id);

    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);  // after each update that applied a value

    // ---- Sequences. On a handle that is not a sequence, on a started sequence, or with a part that is
    // dead, started, already in a sequence or the sequence itself: InvalidOperationException.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(std::function<void()> callback);

    // ---- Control.
    // Ends the tween where it is; with `complete`, first jumps to its end and completes it.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop, for infinite loops) and completes: OnComplete runs and, with
    // auto-kill, the tween is killed. A tween that has not started yet starts first.
    void Complete();
    // Not killed yet.
    [[nodiscard]] bool IsActive() const;
    // Active and not completed (the time before the start, its delay, counts as playing).
    [[nodiscard]] bool IsPlaying() const;

    // End when the tween completes or is killed (AwaitKill: only when it is killed); at once when it
    // already has. A cancelled token ends them with OperationCanceledException, and so does the
    // Application going away while they wait.
    [[nodiscard]] Task<> AwaitCompletion(CancellationToken token = {}) const;
    [[nodiscard]] Task<> AwaitKill(CancellationToken token = {}) const;

    // Kills the running tweens (not the parts of sequences) of a target; returns how many.
    static int KillAll(const Object& target, bool complete = false);
    static int KillAll(const Object* target, bool complete = false);
    static int KillAll(const void* id, bool complete = false);

private:
    friend class TweenManager;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : _core(std::move(core)) {}
    static Tween Make(std::shared_ptr<detail::TweenCore> core);
    std::weak_ptr<detail::TweenCore> _core;
};

// The tweens of one Application. It is made on first use and goes with its Application, after the
// routines still waiting were ended; tweens left then are dropped without callbacks.
class TweenManager {
public:
    // The manager of Application::Current(), made when needed; InvalidOperationException without one.
    static TweenManager& Current();
    // The manager of Application::Current() if it has one yet.
    static TweenManager* TryCurrent();

    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Running tweens, sequences counting as one.
    [[nodiscard]] int ActiveCount() const;
    int KillAll(const void* id, bool complete = false);

private:
    friend class Tween;
    explicit TweenManager(Application& app);
    void Add(std::shared_ptr<detail::TweenCore> core);
    void Update();

    Application* _app;
    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    std::shared_ptr<void> _phase;
};

}  // namespace engine
