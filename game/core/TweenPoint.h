#pragma once
// One step of a scripted move: the placement to reach, the time to reach it from the previous one and the
// easing curve on the way.

#include "engine/animation/Ease.h"
#include "engine/math/Math.h"
#include "game/core/TransformPoint.h"

namespace Utils::Transformation {

struct TweenPoint {
    TransformPoint Position;
    float Duration = 0;  // seconds
    engine::Ease Ease = engine::Ease::Unset;

    TweenPoint() = default;
    TweenPoint(const TransformPoint& point, float duration, engine::Ease ease)
        : Position(point), Duration(duration), Ease(ease) {}
    // Always a unit scale: a mover that applies scale with such a point resets the object to scale 1.
    TweenPoint(const engine::Vector3& position, const engine::Quaternion& rotation, bool isLocal,
               float duration, engine::Ease ease)
        : Position(position, rotation, engine::Vectors::one, isLocal), Duration(duration), Ease(ease) {}

    friend bool operator==(const TweenPoint&, const TweenPoint&) = default;
};

}  // namespace Utils::Transformation
