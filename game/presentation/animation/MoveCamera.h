/*
 * An animation step that holds the target, the time and a shared camera motion, and leaves the
 * flying itself to that motion.
 */
#pragma once
// Flies the camera to a marked pose (world position and rotation) over a fixed time, linearly.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Character {
class CameraMotion;
}

namespace MainGame::Animations {

class MoveCamera : public BaseAnimation {
public:
    static void Describe(engine::Fields<MoveCamera>& f) {
        f.Ref("_targetPoint", &MoveCamera::_targetPoint).Field("_duration", &MoveCamera::_duration);
    }

    // A copy shares the camera motion; its target goes through the clone map.
    HUSH_CLONABLE(MoveCamera)
    void OnCloned(const engine::CloneMap& map) override { map.Remap(_targetPoint); }

    // Needed before OnPlay, which throws without a motion; OnSkip and OnStop tolerate its absence.
    void Construct(std::shared_ptr<Character::CameraMotion> motion) { _motion = std::move(motion); }

    engine::Task<> OnPlay() override;
    void OnSkip() override;
    void OnStop() override;

private:
    engine::Ref<engine::Transform> _targetPoint;
    float _duration = 0;
    std::shared_ptr<Character::CameraMotion> _motion;
};

}  // namespace MainGame::Animations
