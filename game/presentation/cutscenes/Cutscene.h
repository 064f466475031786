#pragma once
// A timeline that takes the main camera: the virtual-camera brain on the main camera is switched on when the
// timeline starts and off when the director stops, and the gameplay lens (field of view, tweened back;
// clipping planes, at once) is restored then. A held timeline keeps the brain on until it is stopped.
//
// A missing brain, camera or camera controller skips the camera steps.

#include <memory>

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/di/Resolver.h"
#include "engine/render/Camera.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Ref.h"
#include "game/core/animation/TimelineAnimation.h"

namespace MainGame::Data {
class CameraSettings;
}
namespace MainGame::Character {
class CameraMotion;
}

namespace MainGame::Cutscenes {

class Cutscene : public Animations::TimelineAnimation {
public:
    static void Describe(engine::Fields<Cutscene>& f) {
        f.Base<Animations::TimelineAnimation>()
            .Field("_useVistacam", &Cutscene::_useVistacam)
            .Ref("_vistacamBrain", &Cutscene::_vistacamBrain);
    }

    // The gameplay camera settings and controller, each when the scene has it; the camera is the
    // controller's main camera (none without a controller).
    void Construct(engine::Resolver& resolver);

    [[nodiscard]] bool UseVistacam() const { return _useVistacam; }

protected:
    // Right before the brain goes on, and right before it goes off.
    virtual void OnBrainActivated() {}
    virtual void OnBrainDeactivated() {}
    // At the start of each play, after the lens tween is killed.
    virtual void OnExtentionStoped() {}

    void StopExtention() override;
    void OnCutSceneStart() override;
    void DestroyExtensions() override;
    void PlayableStopped(engine::PlayableDirector& director) override;

    [[nodiscard]] const std::shared_ptr<Character::CameraMotion>& GetCameraMotion() const {
        return _cameraMotion;
    }

private:
    void RestoreCameraSettings();

    bool _useVistacam = true;
    engine::Ref<engine::CameraBrain> _vistacamBrain;
    std::shared_ptr<const Data::CameraSettings> _cameraSettings;
    std::shared_ptr<Character::CameraMotion> _cameraMotion;
    engine::Tween _fowTween;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace MainGame::Cutscenes
