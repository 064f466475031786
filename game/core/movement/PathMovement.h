#pragma once
// Plays a path on one transform: one segment per tween point, each with its own duration and ease, built
// into one tween sequence. One path runs at a time: a new path, Stop and Skip end the running one, and the
// task of every path operation then ends normally, wherever the transform got to. Only a completed (or
// skipped) path calls its completion callback, so callers that must tell a stop from an end use that.
//
//   co_await _movement.Move(transform(), [this] { _arrived = true; }, _points);
//
// Scale always acts on the local scale. Each path is bound to its transform: destroying the transform
// kills the path. Needs a running Application.

#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/async/Task.h"
#include "engine/scene/Transform.h"
#include "game/core/TweenPoint.h"

namespace MainGame::Presentation {

class PathMovement {
public:
    using Point = Utils::Transformation::TweenPoint;
    using Points = std::vector<Point>;
    using Callback = std::function<void()>;

    PathMovement() = default;
    // Ends a running path where it stands.
    ~PathMovement() { Stop(); }
    PathMovement(const PathMovement&) = delete;
    PathMovement& operator=(const PathMovement&) = delete;

    // Position and rotation (the shortest way) of every point.
    engine::Task<> Move(engine::Transform& target, Callback onComplete, const Points& points);
    engine::Task<> Move(engine::Transform& target, const Points& points);
    // Position only.
    engine::Task<> MoveTransformOnly(engine::Transform& target, const Points& points);
    // Position, and the local rotation straight through the signed Euler angles (-180..180 each), from the
    // pose at the call: it may turn the long way round.
    engine::Task<> MoveNegativeAngles(engine::Transform& target, const Point& point, Callback onComplete);
    // Position, rotation by the shortest turn of each Euler axis, and local scale.
    engine::Task<> MoveAll(engine::Transform& target, const Point& point, Callback onComplete);
    // Local scale only.
    engine::Task<> Scale(engine::Transform& target, const Point& point);

    // Every tween of the running path jumps to its end, the completion callback runs, the path ends.
    void Skip();
    // The running path ends where it is, without its callback.
    void Stop();
    [[nodiscard]] bool IsMoving() const { return _path.IsActive(); }

    // How each kind of path turns a point into its segment of the sequence: the first tween is appended,
    // the others joined to it, all with the point's duration and ease.
    class FillPath {
    public:
        explicit FillPath(engine::Transform& target) : _target(target) {}
        virtual ~FillPath() = default;
        virtual void Fill(engine::Tween& sequence, const Point& point) = 0;

    protected:
        engine::Tween MovementTweenFrom(const Point& point);
        engine::Tween RotationTweenQuaternionFrom(const Point& point);
        engine::Tween RotationTweenFrom(const Point& point);
        engine::Tween ChangeLocalScale(const Point& point);
        engine::Tween RotateNegativeAngles(const Point& point);
        static void OnRotate(engine::Transform& target, const engine::Vector3& localEuler);
        static engine::Tween& Eased(engine::Tween& tween, const Point& point);

        engine::Transform& _target;
    };
    class PositionRotation;
    class PositionOnly;
    class NegativeAngles;
    class All;
    class ScaleOnly;

private:
    engine::Task<> Play(engine::Transform& target, FillPath& strategy, const Points& points,
                        const Callback* onComplete);

    engine::Tween _path;
};

}  // namespace MainGame::Presentation
