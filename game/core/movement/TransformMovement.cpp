/*
 * Moves one transform to a single pose with parallel tweens, one each for position, rotation and,
 * when given, scale. The public forms all lead to Move, which replaces the running tweens of the
 * kinds it starts and hands copies of the new ones to AwaitAll. The members keep hold of the
 * latest tweens so that a later move or Stop can kill them.
 */
#include "game/core/movement/TransformMovement.h"

#include <utility>

namespace MainGame::Presentation {

engine::Task<> TransformMovement::SimpleMove(float duration, engine::Vector3 position,
                                             engine::Quaternion rotation, engine::Vector3 localScale,
                                             engine::Ease ease, engine::CancellationToken token) {
    return Move(false, duration, position, rotation, &localScale, ease, std::move(token));
}

engine::Task<> TransformMovement::SimpleMove(float duration, engine::Vector3 position,
                                             engine::Quaternion rotation, engine::Ease ease,
                                             engine::CancellationToken token) {
    return Move(false, duration, position, rotation, nullptr, ease, std::move(token));
}

engine::Task<> TransformMovement::LocalMove(float duration, engine::Vector3 localPosition,
                                            engine::Quaternion localRotation, engine::Ease ease,
                                            engine::CancellationToken token) {
    return Move(true, duration, localPosition, localRotation, nullptr, ease, std::move(token));
}

// A plain function, so the references and the scale pointer, which lead to the public methods'
// parameters, are used before those are gone. A null localScale leaves the scale untouched.
engine::Task<> TransformMovement::Move(bool local, float duration, const engine::Vector3& position,
                                       const engine::Quaternion& rotation, const engine::Vector3* localScale,
                                       engine::Ease ease, engine::CancellationToken token) {
    engine::Transform* target = _target.Get();
    if (!target) return engine::CompletedTask();
    if (duration == 0) {
        if (local) {
            target->SetLocalPosition(position);
            target->SetLocalRotation(rotation);
        } else {
            target->SetPositionAndRotation(position, rotation);
        }
        if (localScale) target->SetLocalScale(*localScale);
        return engine::CompletedTask();
    }
    std::vector<engine::Tween> tweens;
    // Kill comes before the assignment, which gives up the member's hold on the old tween;
    // otherwise two tweens would write the position at once.
    _move.Kill();
    _move = local ? engine::Tween::LocalMove(*target, position, duration)
                  : engine::Tween::Move(*target, position, duration);
    tweens.push_back(_move.SetEase(ease));
    _rotate.Kill();
    _rotate = local ? engine::Tween::LocalRotate(*target, rotation, duration)
                    : engine::Tween::Rotate(*target, rotation, duration);
    tweens.push_back(_rotate.SetEase(ease));
    // Without a scale, the scale tween of an earlier move runs on.
    if (localScale) {
        _scale.Kill();
        _scale = engine::Tween::LocalScale(*target, *localScale, duration);
        tweens.push_back(_scale.SetEase(ease));
    }
    return AwaitAll(std::move(tweens), std::move(token));
}

// Static, with its own copies: once a wait ends the mover may be gone or moving again.
engine::Task<> TransformMovement::AwaitAll(std::vector<engine::Tween> tweens,
                                           engine::CancellationToken token) {
    // Cancelling only kills the tweens; that is the very end the loop below waits for, so it needs
    // no cancel path of its own.
    auto stop = token.Register([tweens]() mutable {
        for (auto& tween : tweens) tween.Kill();
    });
    // Waiting for them in turn still lasts until the slowest has ended, whichever ends first.
    for (const auto& tween : tweens) {
        auto ended = tween.AwaitKill();
        co_await ended;
    }
}

void TransformMovement::Stop() {
    _move.Kill();
    _rotate.Kill();
    _scale.Kill();
}

}  // namespace MainGame::Presentation
