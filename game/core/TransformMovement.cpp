/*
 * Moves a transform's local pose with two parallel tweens, held in members so that a later move or
 * Stop can kill them, and in locals so that the waiting coroutine can outlive the mover.
 */
#include "game/core/TransformMovement.h"

namespace MainGame::Presentation {

engine::Task<> TransformMovement::LocalMove(float duration, engine::Vector3 localPosition,
                                            engine::Quaternion localRotation, engine::Ease ease,
                                            engine::CancellationToken token) {
    engine::Transform* target = _target.Get();
    if (!target) co_return;
    if (duration == 0) {
        target->SetLocalPosition(localPosition);
        target->SetLocalRotation(localRotation);
        co_return;
    }
    // Killing the old pair first keeps two moves from writing the same pose.
    _position.Kill();
    _rotation.Kill();
    // Local copies: once the first wait ends this mover may be gone or moving again.
    engine::Tween position = _position =
        engine::Tween::LocalMove(*target, localPosition, duration).SetEase(ease);
    engine::Tween rotation = _rotation =
        engine::Tween::LocalRotate(*target, localRotation, duration).SetEase(ease);
    // Both tweens already run side by side, so waiting for them in turn takes about one duration,
    // not two.
    auto positionEnded = position.AwaitKill(token);
    co_await positionEnded;
    auto rotationEnded = rotation.AwaitKill(token);
    co_await rotationEnded;
}

void TransformMovement::Stop() {
    _position.Kill();
    _rotation.Kill();
}

}  // namespace MainGame::Presentation
