#pragma once
// Turns a target transform by yaw and pitch from the look input: optional smoothing, a pitch clamp, and yaw
// borders around an origin yaw. The scene component of the camera rig; its own transform is the rig, and
// `_parent` is where the main camera normally sits.
//
// Content ("type": "TransformRotation"): "_parent" (a ref), "_cameraSpeed", "_smoothCameraRotation",
// "_cameraSmoothingFactor", "_borders" (CameraBorders' fields).

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/player/CameraBorders.h"

namespace MainGame::Character {

class TransformRotation final : public engine::Behaviour {
public:
    HUSH_CLONABLE(TransformRotation)

    static void Describe(engine::Fields<TransformRotation>& f) {
        f.Ref("_parent", &TransformRotation::_parent)
            .Field("_cameraSpeed", &TransformRotation::_cameraSpeed)
            .Field("_smoothCameraRotation", &TransformRotation::_smoothCameraRotation)
            .Field("_cameraSmoothingFactor", &TransformRotation::_cameraSmoothingFactor)
            .Field("_borders", &TransformRotation::_borders);
    }

    // One frame of look input (per-frame deltas, no frame-time factor): when a target is set, turns it by
    // `horizontal` × speed degrees of yaw and `vertical` × speed degrees of pitch (positive looks up), keeps
    // the yaw within the borders around their origin and the pitch within the vertical limits, and sets the
    // target's local rotation. Without a target, nothing.
    void UpdateRotation(float horizontal, float vertical);

    void SetBorders(const CameraBorders& borders) { _borders = borders; }
    // Yaw `x` into [0, 360) and pitch `y` into (-360, 180], not applied until the next UpdateRotation.
    void SetRotation(float x, float y);
    // Angles and smoothing memory to 0, applied at once.
    void DropRotation();
    void DropOldInputs();
    // Puts `camera` under `_parent` at local zero with no rotation.
    void SetDefaultPosition(engine::Transform& camera) const;

    [[nodiscard]] engine::Transform* Parent() const { return _parent.Get(); }
    void SetParent(engine::Transform* parent) { _parent = parent; }
    [[nodiscard]] engine::Transform* Target() const { return _target.Get(); }
    // Also clears the smoothing memory.
    void SetTarget(engine::Transform* target);
    [[nodiscard]] const CameraBorders& Borders() const { return _borders; }
    [[nodiscard]] float CurrentXAngle() const { return _currentXAngle; }
    [[nodiscard]] float CurrentYAngle() const { return _currentYAngle; }

    void SetCameraSpeed(float speed) { _cameraSpeed = speed; }
    void SetSmoothCameraRotation(bool smooth) { _smoothCameraRotation = smooth; }

    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Transform> _parent;
    float _cameraSpeed = 0.25f;
    bool _smoothCameraRotation = false;
    float _cameraSmoothingFactor = 25;
    CameraBorders _borders;
    engine::Ref<engine::Transform> _target;
    float _currentXAngle = 0;
    float _currentYAngle = 0;
    float _oldHorizontalInput = 0;
    float _oldVerticalInput = 0;
};

}  // namespace MainGame::Character
