#pragma once
// A tween mover of one transform's local scale; a new scale or Stop kills the running one where it stands.

#include "engine/animation/Tween.h"
#include "engine/async/Task.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Presentation {

class TransformScale {
public:
    explicit TransformScale(engine::Transform& target) : _target(target) {}
    // Kills the running tween: a routine still awaiting a scale ends.
    ~TransformScale() { Stop(); }
    TransformScale(const TransformScale&) = delete;
    TransformScale& operator=(const TransformScale&) = delete;

    // Kills the running scale, then tweens the local scale with the default ease and completes when the
    // tween ends (completed or killed). Already at that size: nothing; duration exactly 0: at once. A
    // destroyed target: nothing.
    engine::Task<> Scale(float duration, engine::Vector3 scale);
    void Stop() { _scale.Kill(); }

private:
    engine::Ref<engine::Transform> _target;
    engine::Tween _scale;
};

}  // namespace MainGame::Presentation
