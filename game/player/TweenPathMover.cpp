#include "game/player/TweenPathMover.h"

#include "engine/animation/Ease.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace MainGame::Character {

using Utils::Transformation::TweenPoint;

TweenPathMover::~TweenPathMover() {
    _phase.reset();
    Finish();
}

engine::Task<> TweenPathMover::Move(engine::Transform& target, std::vector<TweenPoint> points) {
    Finish();
    if (points.empty()) return engine::CompletedTask();
    if (!_phase) {
        _phase = engine::Application::Current().AddPhaseHandler(
            engine::Phase::Animation, [this] { Advance(engine::Time::deltaTime()); });
    }
    _target = target;
    _points = std::move(points);
    _index = 0;
    _elapsed = 0;
    BeginSegment(target);
    _done.emplace();
    return _done->GetTask();
}

void TweenPathMover::Stop() {
    Finish();
}

void TweenPathMover::Skip() {
    if (!_done) return;
    if (engine::Transform* target = _target.Get()) {
        const auto& end = _points.back().Position;
        if (end.IsLocal) {
            target->SetLocalPosition(end.Position);
            target->SetLocalRotation(end.Rotation);
        } else {
            target->SetPositionAndRotation(end.Position, end.Rotation);
        }
    }
    Finish();
}

void TweenPathMover::BeginSegment(const engine::Transform& target) {
    const bool local = _points[_index].Position.IsLocal;
    _startPosition = local ? target.localPosition() : target.position();
    _startRotation = local ? target.localRotation() : target.rotation();
}

void TweenPathMover::Advance(float deltaTime) {
    if (!_done) return;
    engine::Transform* target = _target.Get();
    if (!target) return Finish();
    float left = deltaTime;
    while (true) {
        const TweenPoint& point = _points[_index];
        _elapsed += left;
        const float progress = point.Duration > 0 ? _elapsed / point.Duration : 1.0f;
        const bool reached = progress >= 1;
        const float eased = reached ? 1.0f : engine::Eases::Evaluate(point.Ease, progress);
        const auto position =
            reached ? point.Position.Position
                    : engine::Vector::LerpUnclamped(_startPosition, point.Position.Position, eased);
        const auto rotation = reached
                                  ? point.Position.Rotation
                                  : engine::Rotation::Slerp(_startRotation, point.Position.Rotation, eased);
        if (point.Position.IsLocal) {
            target->SetLocalPosition(position);
            target->SetLocalRotation(rotation);
        } else {
            target->SetPositionAndRotation(position, rotation);
        }
        if (!reached) return;
        if (++_index == _points.size()) return Finish();
        // The time beyond this point belongs to the next one.
        left = point.Duration > 0 ? _elapsed - point.Duration : _elapsed;
        _elapsed = 0;
        BeginSegment(*target);
    }
}

void TweenPathMover::Finish() {
    if (!_done) return;
    auto done = std::move(*_done);
    _done.reset();
    _target.Reset();
    _points.clear();
    done.TrySetResult();
}

}  // namespace MainGame::Character
