/*
 * Moves the view through two transforms: the rig, which is the TransformRotation's own transform,
 * and the main camera, which has its default place under the rotation's parent. Each has its own
 * path movement, so the two tweens can run side by side and be ended separately. Angles, borders
 * and targets are passed on to the TransformRotation, which holds them.
 */
#include "game/player/CameraMotion.h"

#include <vector>

#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/game_state/data/CameraSettings.h"
#include "game/player/TransformRotation.h"

namespace MainGame::Character {

using Utils::Transformation::TweenPoint;

CameraMotion::CameraMotion(TransformRotation& cameraRotation, const Data::CameraSettings& settings)
    : _cameraRotation(cameraRotation), _defaultBorders(cameraRotation.Borders()) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        throw engine::InvalidOperationException(
            "CameraMotion needs the main camera: an enabled Camera on an active object tagged "
            "\"MainCamera\"");
    }
    // The camera is chosen once; if another one becomes the main camera later, this controller
    // stays with the first.
    _camera = camera;
    camera->SetFieldOfView(settings.Fow());
}

CameraMotion::~CameraMotion() {
    Dispose();
}

engine::Camera* CameraMotion::Camera() const {
    return _camera.Get();
}

engine::Vector3 CameraMotion::CameraPosition() const {
    return _camera->transform().position();
}

engine::Transform* CameraMotion::CameraTarget() const {
    return _cameraRotation->Target();
}

const CameraBorders& CameraMotion::Borders() const {
    return _cameraRotation->Borders();
}

engine::Transform* CameraMotion::Rig() const {
    return &_cameraRotation->transform();
}

void CameraMotion::SetRotationTarget(engine::Transform* target) {
    if (_isDisposed) return;
    _cameraRotation->SetTarget(target);
    // Local identity lines the rig up with its parent.
    Rig()->SetLocalRotation(engine::Rotation::identity);
}

void CameraMotion::SetRotationTarget(engine::Transform* target, engine::Transform* parent) {
    if (_isDisposed) return;
    // Keeping the world pose means the view does not jump when the parent changes.
    Rig()->SetParent(parent, true);
    _cameraRotation->SetTarget(target);
}

void CameraMotion::SetParent(engine::Transform* parent) {
    Rig()->SetParent(parent, true);
}

void CameraMotion::SetChildToRotationCamera(engine::Transform& transform) {
    transform.SetParent(Rig(), true);
}

void CameraMotion::SetBorders(const CameraBorders& borders) {
    if (_isDisposed) return;
    _cameraRotation->SetBorders(borders);
}

void CameraMotion::SetNextRotation(float x, float y) {
    if (_isDisposed) return;
    _cameraRotation->SetRotation(x, y);
}

void CameraMotion::SetRotation(float x, float y) {
    if (_isDisposed) return;
    _cameraRotation->SetRotation(x, y);
    // An update without input makes the rotation take up the angles just stored, instead of
    // leaving them to the next look input.
    _cameraRotation->UpdateRotation(0, 0);
}

void CameraMotion::WarpRotationTo(const engine::Vector3& position, const engine::Quaternion& rotation,
                                  engine::Transform* parent) {
    if (_isDisposed) return;
    engine::Transform* rig = Rig();
    // A null parent leaves the rig where it hangs; it does not detach it.
    if (parent) rig->SetParent(parent, true);
    rig->SetPositionAndRotation(position, rotation);
}

engine::Task<> CameraMotion::MoveRotationTo(const TweenPoint& point) {
    if (_isDisposed) return engine::CompletedTask();
    return _rotationMovement.Move(*Rig(), {point});
}

engine::Task<> CameraMotion::MoveTo(const TweenPoint& point) {
    if (_isDisposed) return engine::CompletedTask();
    return _cameraMovement.Move(_camera->transform(), {point});
}

void CameraMotion::ReturnCamera() {
    if (_isDisposed) return;
    _cameraRotation->SetDefaultPosition(_camera->transform());
}

engine::Task<> CameraMotion::ReturnCamera(float duration) {
    if (_isDisposed) return engine::CompletedTask();
    // The camera is re-parented first because the tween's end, zero position and no rotation, is
    // meant relative to that parent. Its world pose is kept, so the move starts from what the
    // player sees now.
    _camera->transform().SetParent(_cameraRotation->Parent(), true);
    return MoveTo(
        TweenPoint(engine::Vectors::zero, engine::Rotation::identity, true, duration, engine::Ease::Linear));
}

void CameraMotion::Stop() {
    _cameraMovement.Stop();
    _rotationMovement.Stop();
}

void CameraMotion::Skip() {
    // The running move is ended before the camera is put in its default place; in the other order
    // the move's end would overwrite that place.
    _cameraMovement.Skip();
    // The scene may already have destroyed the camera or the rig when it disposes this.
    if (_camera && _cameraRotation) _cameraRotation->SetDefaultPosition(_camera->transform());
    _rotationMovement.Stop();
}

void CameraMotion::Dispose() {
    if (_isDisposed) return;
    // Set before Skip, so code that wakes when the moves end and asks for another one already
    // finds the controller disposed.
    _isDisposed = true;
    Skip();
}

}  // namespace MainGame::Character
