/*
 * Plays the bounce as a two-point path, down to _fallPoint and then to local zero, which the
 * anchor is therefore expected to rest at.
 */
#include "game/presentation/animation/BounceAnimation.h"

#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "game/core/TweenPoint.h"

namespace MainGame::Animations {

using Utils::Transformation::TweenPoint;

engine::Task<> BounceAnimation::OnPlay() {
    if (!_cameraPoint)
        throw engine::InvalidOperationException("BounceAnimation \"" + name() + "\" has no camera point");
    engine::Transform& point = *_cameraPoint;
    // Given to both points, so the anchor keeps its rotation throughout.
    const engine::Quaternion rotation = point.localRotation();
    auto move = _cameraPointMove.MoveTransformOnly(
        point, {TweenPoint(_fallPoint, rotation, true, _fallDuration, _fallEase),
                TweenPoint(engine::Vectors::zero, rotation, true, _upDuration, _upEase)});
    co_await move;
}

}  // namespace MainGame::Animations
