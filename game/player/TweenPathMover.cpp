/*
 * Plays a list of points as one tween sequence, one move at a time. Natural end, Stop and Skip all
 * finish through the kill callback, which frees the mover.
 */
#include "game/player/TweenPathMover.h"

namespace MainGame::Character {

using Utils::Transformation::TweenPoint;

// The kill callback captures this object, so a running sequence must not outlive it.
TweenPathMover::~TweenPathMover() {
    Stop();
}

engine::Task<> TweenPathMover::Move(engine::Transform& target, std::vector<TweenPoint> points) {
    // Comes before the new target is stored, because the old move's kill callback clears it. An
    // empty list therefore still stops the running move.
    Stop();
    if (points.empty()) return engine::CompletedTask();
    _target = target;
    _end = points.back().Position;
    _sequence = engine::Tween::Sequence();
    for (const TweenPoint& point : points) {
        const auto& to = point.Position;
        auto position = to.IsLocal ? engine::Tween::LocalMove(target, to.Position, point.Duration)
                                   : engine::Tween::Move(target, to.Position, point.Duration);
        auto rotation = to.IsLocal ? engine::Tween::LocalRotate(target, to.Rotation, point.Duration)
                                   : engine::Tween::Rotate(target, to.Rotation, point.Duration);
        // Points follow one another, while each rotation runs alongside its own position tween.
        _sequence.Append(position.SetEase(point.Ease)).Join(rotation.SetEase(point.Ease));
    }
    // A destroyed target ends the move; so does its end or a kill, after which the mover is free again.
    _sequence.SetTarget(target).OnKill([this] {
        _moving = false;
        _target.Reset();
    });
    _moving = true;
    return _sequence.AwaitCompletion();
}

void TweenPathMover::Stop() {
    if (_moving) _sequence.Kill();
}

void TweenPathMover::Skip() {
    if (!_moving) return;
    // The end pose is set before the kill, whose callback resets the target.
    if (engine::Transform* target = _target.Get()) {
        if (_end.IsLocal) {
            target->SetLocalPosition(_end.Position);
            target->SetLocalRotation(_end.Rotation);
        } else {
            target->SetPositionAndRotation(_end.Position, _end.Rotation);
        }
    }
    _sequence.Kill();
}

}  // namespace MainGame::Character
