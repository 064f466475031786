/*
 * Runs at most one scale tween on its target: each Scale call first kills the last one, even when
 * it then returns without starting another.
 */
#include "game/core/movement/TransformScale.h"

#include "engine/math/Math.h"

namespace MainGame::Presentation {

engine::Task<> TransformScale::Scale(float duration, engine::Vector3 scale) {
    _scale.Kill();
    engine::Transform* target = _target.Get();
    if (!target || engine::Vector::Equal(target->localScale(), scale)) return engine::CompletedTask();
    if (duration == 0) {
        target->SetLocalScale(scale);
        return engine::CompletedTask();
    }
    _scale = engine::Tween::LocalScale(*target, scale, duration);
    return _scale.AwaitKill();
}

}  // namespace MainGame::Presentation
