/*
 * Turns an authored stop into a tween target in world space, throwing on a missing transform
 * instead of yielding a made-up pose.
 */
#include "game/environment/movers/WayPoint.h"

#include "engine/core/Exception.h"

namespace MainGame::Interaction {

Utils::Transformation::TweenPoint WayPoint::ToTweenPoint() const {
    const engine::Transform* transform = Transform.Get();
    if (!transform) throw engine::InvalidOperationException("A way point has no transform");
    return {Utils::Transformation::TransformPoint(*transform, false), Duration, Ease};
}

}  // namespace MainGame::Interaction
