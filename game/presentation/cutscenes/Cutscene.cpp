/*
 * Runs the camera side of a timeline through the hooks of its base class: the start hook enables
 * the brain, the director's stop starts the lens restoration and disables the brain. The lens
 * tween outlives the stop, so a new play or destruction kills it before it can write to the camera
 * again.
 */
#include "game/presentation/cutscenes/Cutscene.h"

#include "game/game_state/data/CameraSettings.h"
#include "game/player/CameraMotion.h"

namespace MainGame::Cutscenes {

void Cutscene::Construct(engine::Resolver& resolver) {
    _cameraSettings = resolver.TryResolve<Data::CameraSettings>();
    _cameraMotion = resolver.TryResolve<Character::CameraMotion>();
    _camera = _cameraMotion ? _cameraMotion->Camera() : nullptr;
}

void Cutscene::OnCutSceneStart() {
    if (!_useVistacam || !_vistacamBrain) return;
    OnBrainActivated();
    // The hook above is virtual and may run other code, so the Ref is tested again.
    if (_vistacamBrain) _vistacamBrain->SetEnabled(true);
}

void Cutscene::PlayableStopped(engine::PlayableDirector&) {
    // Done before the brain check, so the lens returns even when the brain is gone.
    RestoreCameraSettings();
    if (!_useVistacam || !_vistacamBrain) return;
    OnBrainDeactivated();
    if (_vistacamBrain) _vistacamBrain->SetEnabled(false);
}

void Cutscene::RestoreCameraSettings() {
    if (!_useVistacam || !_cameraMotion || !_cameraSettings) return;
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    if (camera->fieldOfView() != _cameraSettings->Fow()) {
        _fowTween.Kill();
        // The tween captures a Ref, not the pointer: if the camera is destroyed midway, the getter
        // gives 0 and the setter does nothing.
        engine::Ref<engine::Camera> target(camera);
        _fowTween = engine::Tween::To([target] { return target ? target->fieldOfView() : 0.0f; },
                                      [target](float fov) {
                                          if (target) target->SetFieldOfView(fov);
                                      },
                                      _cameraSettings->Fow(), _cameraSettings->ChangeDuration())
                        .SetTarget(*camera);
    }
    camera->SetFarClipPlane(_cameraSettings->ClippingPlanesFar());
    camera->SetNearClipPlane(_cameraSettings->ClippingPlanesNear());
}

void Cutscene::StopExtention() {
    _fowTween.Kill();
    OnExtentionStoped();
}

void Cutscene::DestroyExtensions() {
    _fowTween.Kill();
}

}  // namespace MainGame::Cutscenes
