/*
 * Drives one target either by snapping its local pose or by handing the way points to _movement as
 * a single path. Awake records the start pose that ToStartPoint later restores, so it has to run
 * before that call. Cancelling Move's token stops the mover, which completes the awaited path
 * without an exception.
 */
#include "game/environment/movers/MovableBehaviour.h"

#include <string>

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Interaction {

using Utils::Transformation::TransformPoint;

void MovableBehaviour::OnCloned(const engine::CloneMap& map) {
    map.Remap(_target);
    for (auto& point : _wayPoints) map.Remap(point.Transform);
}

void MovableBehaviour::Awake() {
    if (const engine::Transform* target = _target.Get()) _startPosition = TransformPoint(*target, true);
}

void MovableBehaviour::Apply(engine::Transform& target, const TransformPoint& local) {
    target.SetLocalPosition(local.Position);
    target.SetLocalRotation(local.Rotation);
    target.SetLocalScale(local.Scale);
}

// The path is stopped first, or its next step would overwrite the pose set here.
void MovableBehaviour::ToStartPoint() {
    _movement.Stop();
    if (engine::Transform* target = _target.Get()) Apply(*target, _startPosition);
}

void MovableBehaviour::ToEndPoint() {
    _movement.Stop();
    engine::Transform* target = _target.Get();
    if (!target || _wayPoints.empty()) return;
    if (const engine::Transform* last = _wayPoints.back().Transform.Get())
        Apply(*target, TransformPoint(*last, true));
}

engine::Task<> MovableBehaviour::Move(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    engine::Transform* target = _target.Get();
    if (!target) throw engine::InvalidOperationException("MovableBehaviour " + name() + " has no _target");
    Presentation::PathMovement::Points points;
    points.reserve(_wayPoints.size());
    // All points are checked before the move starts: with three points and the last one empty,
    // this throws and the target has not moved.
    for (std::size_t i = 0; i < _wayPoints.size(); ++i) {
        if (!_wayPoints[i].Transform)
            throw engine::InvalidOperationException("MovableBehaviour " + name() + ": way point " +
                                                    std::to_string(i) + " has no transform");
        points.push_back(_wayPoints[i].ToTweenPoint());
    }
    // Stopping the mover ends the path's task normally; the caller reads the token to tell.
    const auto stop = token.Register([this, life = Life()] {
        // The token can outlive this component, so the shared life flag is tested before _movement
        // is touched.
        if (life->alive) _movement.Stop();
    });
    co_await _movement.Move(*target, points);
}

}  // namespace MainGame::Interaction
