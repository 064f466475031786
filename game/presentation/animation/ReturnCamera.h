#pragma once
// Brings the camera back to its place on the player over a fixed time.

#include <memory>

#include "engine/content/Fields.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Character {
class CameraMotion;
}

namespace MainGame::Animations {

class ReturnCamera : public BaseAnimation {
public:
    static void Describe(engine::Fields<ReturnCamera>& f) { f.Field("_duration", &ReturnCamera::_duration); }

    HUSH_CLONABLE(ReturnCamera)

    void Construct(std::shared_ptr<Character::CameraMotion> cameraMotion) {
        _cameraMotion = std::move(cameraMotion);
    }

    engine::Task<> OnPlay() override;
    void OnSkip() override;
    void OnStop() override;

private:
    float _duration = 0;
    std::shared_ptr<Character::CameraMotion> _cameraMotion;
};

}  // namespace MainGame::Animations
