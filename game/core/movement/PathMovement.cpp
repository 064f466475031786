/*
 * Runs a list of points on one transform as a single tween sequence. Each public move picks a
 * FillPath strategy and hands it to Play, which kills the path in progress, lets the strategy add
 * one segment for each point and returns a task that waits for the sequence to be killed. _path
 * refers to that same sequence, so Skip, Stop and the next Play can reach it. The strategies
 * differ in which tweens they run side by side within a segment.
 */
#include "game/core/movement/PathMovement.h"

#include <utility>

#include "engine/math/Math.h"
#include "game/core/extensions/TransformExtensions.h"

namespace MainGame::Presentation {

using Extensions::Transform::TransformExtensions;
using Point = PathMovement::Point;

engine::Tween& PathMovement::FillPath::Eased(engine::Tween& tween, const Point& point) {
    return tween.SetEase(point.Ease);
}

// IsLocal is read from each point, so one path can mix local and world segments.
engine::Tween PathMovement::FillPath::MovementTweenFrom(const Point& point) {
    const auto& to = point.Position;
    auto tween = to.IsLocal ? engine::Tween::LocalMove(_target, to.Position, point.Duration)
                            : engine::Tween::Move(_target, to.Position, point.Duration);
    return Eased(tween, point);
}

engine::Tween PathMovement::FillPath::RotationTweenQuaternionFrom(const Point& point) {
    const auto& to = point.Position;
    auto tween = to.IsLocal ? engine::Tween::LocalRotate(_target, to.Rotation, point.Duration)
                            : engine::Tween::Rotate(_target, to.Rotation, point.Duration);
    return Eased(tween, point);
}

engine::Tween PathMovement::FillPath::RotationTweenFrom(const Point& point) {
    const auto& to = point.Position;
    const engine::Vector3 euler = engine::Rotation::EulerAngles(to.Rotation);
    auto tween = to.IsLocal ? engine::Tween::LocalRotateFast(_target, euler, point.Duration)
                            : engine::Tween::RotateFast(_target, euler, point.Duration);
    return Eased(tween, point);
}

engine::Tween PathMovement::FillPath::ChangeLocalScale(const Point& point) {
    auto tween = engine::Tween::LocalScale(_target, point.Position.Scale, point.Duration);
    return Eased(tween, point);
}

// Both ends are brought to signed angles and interpolated as plain numbers: 350 to 10 runs from
// -10 to 10, a turn of 20 degrees, but 170 to 190 runs from 170 to -170, 340 degrees back through
// zero.
engine::Tween PathMovement::FillPath::RotateNegativeAngles(const Point& point) {
    // The start is the pose now, when the segment is built, not when it begins.
    const engine::Vector3 from = TransformExtensions::GetNegativeAngles(_target.localEulerAngles());
    const engine::Vector3 to =
        TransformExtensions::GetNegativeAngles(engine::Rotation::EulerAngles(point.Position.Rotation));
    // The strategy is gone by the time the tween runs; the transform is not (the tween is bound to it).
    engine::Transform* target = &_target;
    auto tween = engine::Tween::Virtual(from, to, point.Duration,
                                        [target](const engine::Vector3& euler) { OnRotate(*target, euler); });
    tween.SetTarget(_target);
    return Eased(tween, point);
}

// Writes the local rotation whatever the point's IsLocal says. Static, so the tween's callback
// needs no strategy object.
void PathMovement::FillPath::OnRotate(engine::Transform& target, const engine::Vector3& localEuler) {
    target.SetLocalRotation(engine::Rotation::Euler(localEuler));
}

class PathMovement::PositionRotation final : public FillPath {
public:
    using FillPath::FillPath;
    // Append places the move after what the sequence already holds and Join runs the rotation
    // beside it, so the appended tween has to come first.
    void Fill(engine::Tween& sequence, const Point& point) override {
        sequence.Append(MovementTweenFrom(point)).Join(RotationTweenQuaternionFrom(point));
    }
};

class PathMovement::PositionOnly final : public FillPath {
public:
    using FillPath::FillPath;
    void Fill(engine::Tween& sequence, const Point& point) override {
        sequence.Append(MovementTweenFrom(point));
    }
};

class PathMovement::NegativeAngles final : public FillPath {
public:
    using FillPath::FillPath;
    void Fill(engine::Tween& sequence, const Point& point) override {
        sequence.Append(MovementTweenFrom(point)).Join(RotateNegativeAngles(point));
    }
};

class PathMovement::All final : public FillPath {
public:
    using FillPath::FillPath;
    void Fill(engine::Tween& sequence, const Point& point) override {
        sequence.Append(MovementTweenFrom(point))
            .Join(RotationTweenFrom(point))
            .Join(ChangeLocalScale(point));
    }
};

class PathMovement::ScaleOnly final : public FillPath {
public:
    using FillPath::FillPath;
    void Fill(engine::Tween& sequence, const Point& point) override {
        sequence.Append(ChangeLocalScale(point));
    }
};

// A plain function, not a coroutine: the strategy and the points are used up before it returns. It
// has to stay so, because the callers' local strategy and temporary Points are gone by the time
// the task is awaited.
engine::Task<> PathMovement::Play(engine::Transform& target, FillPath& strategy, const Points& points,
                                  const Callback* onComplete) {
    engine::Tween sequence = engine::Tween::Sequence();
    if (onComplete) {
        // Copies the callback, since the pointer leads to the caller's own parameter, and tests it
        // because calling an empty std::function throws.
        sequence.OnComplete([callback = *onComplete] {
            if (callback) callback();
        });
    }
    // The old path is killed before its handle is replaced; otherwise it would go on moving its
    // transform out of the reach of Stop.
    _path.Kill();
    _path = sequence;
    for (const Point& point : points) strategy.Fill(sequence, point);
    // Bound to the transform: destroying it kills the path (and ends this task) instead of leaving a
    // sequence that would touch it.
    sequence.SetTarget(target);
    return sequence.AwaitKill();
}

engine::Task<> PathMovement::Move(engine::Transform& target, Callback onComplete, const Points& points) {
    PositionRotation strategy(target);
    return Play(target, strategy, points, &onComplete);
}

engine::Task<> PathMovement::Move(engine::Transform& target, const Points& points) {
    PositionRotation strategy(target);
    return Play(target, strategy, points, nullptr);
}

engine::Task<> PathMovement::MoveTransformOnly(engine::Transform& target, const Points& points) {
    PositionOnly strategy(target);
    return Play(target, strategy, points, nullptr);
}

engine::Task<> PathMovement::MoveNegativeAngles(engine::Transform& target, const Point& point,
                                                Callback onComplete) {
    NegativeAngles strategy(target);
    return Play(target, strategy, Points{point}, &onComplete);
}

engine::Task<> PathMovement::MoveAll(engine::Transform& target, const Point& point, Callback onComplete) {
    All strategy(target);
    return Play(target, strategy, Points{point}, &onComplete);
}

engine::Task<> PathMovement::Scale(engine::Transform& target, const Point& point) {
    ScaleOnly strategy(target);
    return Play(target, strategy, Points{point}, nullptr);
}

void PathMovement::Skip() {
    if (!_path.IsActive()) return;
    // Works on a copy: Complete runs the completion callback, which may start a new path and
    // replace _path, and killing _path after that would end the new one.
    engine::Tween path = _path;
    path.Complete();
    path.Kill();
}

void PathMovement::Stop() {
    _path.Kill();
}

}  // namespace MainGame::Presentation
