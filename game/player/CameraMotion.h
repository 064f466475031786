#pragma once
// The camera controller that every scripted camera move goes through: re-targeting and re-parenting the
// rotation rig (the TransformRotation's transform), setting angles and borders, warping the rig, tweened
// moves of the rig and of the main camera, and returning the camera to its default place under the rig's
// `_parent`. One per gameplay scene, disposed with it; once disposed every move does nothing and the
// awaitable ones complete at once.

#include <memory>

#include "engine/async/Task.h"
#include "engine/math/Types.h"
#include "engine/render/Camera.h"
#include "engine/scene/Ref.h"
#include "game/core/IStopable.h"
#include "game/core/TweenPoint.h"
#include "game/core/movement/PathMovement.h"
#include "game/player/CameraBorders.h"
#include "game/player/TransformRotation.h"

namespace MainGame::Data {
class CameraSettings;
}

namespace MainGame::Character {

class CameraMotion final : public IStopable {
public:
    // Takes the scene's main camera (InvalidOperationException when there is none) and gives it the
    // settings' field of view; the rotation's borders become the default borders.
    CameraMotion(TransformRotation& cameraRotation, const Data::CameraSettings& settings);
    ~CameraMotion() override;
    CameraMotion(const CameraMotion&) = delete;
    CameraMotion& operator=(const CameraMotion&) = delete;

    // Null once the camera is destroyed.
    [[nodiscard]] engine::Camera* Camera() const;
    // The main camera's world position.
    [[nodiscard]] engine::Vector3 CameraPosition() const;
    // The rotation's target.
    [[nodiscard]] engine::Transform* CameraTarget() const;
    [[nodiscard]] const CameraBorders& Borders() const;
    [[nodiscard]] const CameraBorders& DefaultBorders() const { return _defaultBorders; }

    // The rotation turns `target` from now on (smoothing memory cleared); the rig's local rotation is reset.
    void SetRotationTarget(engine::Transform* target);
    // The rig moves under `parent` keeping its world pose (unlike the one-argument form, its local rotation
    // is not reset), then the rotation turns `target` (smoothing memory cleared).
    void SetRotationTarget(engine::Transform* target, engine::Transform* parent);
    // The rig's parent, keeping its world pose.
    void SetParent(engine::Transform* parent);
    // Puts `transform` under the rig, keeping its world pose.
    void SetChildToRotationCamera(engine::Transform& transform);
    void SetBorders(const CameraBorders& borders);
    // Angles normalised as TransformRotation::SetRotation; the next ones, or applied at once.
    void SetNextRotation(float x, float y);
    // (yaw, pitch).
    void SetNextRotation(const engine::Vector2& rotation) { SetNextRotation(rotation.x, rotation.y); }
    void SetRotation(float x, float y);
    // With a parent the rig first moves under it; then the rig's world position and rotation.
    void WarpRotationTo(const engine::Vector3& position, const engine::Quaternion& rotation,
                        engine::Transform* parent = nullptr);
    // Tweens the rig (the camera) to `point`; completes when the move ends (also by Stop or Skip).
    engine::Task<> MoveRotationTo(const Utils::Transformation::TweenPoint& point);
    engine::Task<> MoveTo(const Utils::Transformation::TweenPoint& point);
    // The camera under the rotation's `_parent` at local zero and no rotation: at once, or from where it is
    // now over `duration` seconds, linear.
    void ReturnCamera();
    engine::Task<> ReturnCamera(float duration);

    // Both moves end where they stand.
    void Stop() override;
    // The camera's move ends at its end, the camera goes back to its default place, the rig's move stops.
    void Skip() override;
    // The first call marks it disposed and skips.
    void Dispose() override;

private:
    [[nodiscard]] engine::Transform* Rig() const;

    engine::Ref<TransformRotation> _cameraRotation;
    Presentation::PathMovement _cameraMovement;
    Presentation::PathMovement _rotationMovement;
    engine::Ref<engine::Camera> _camera;
    CameraBorders _defaultBorders;
    bool _isDisposed = false;
};

}  // namespace MainGame::Character
