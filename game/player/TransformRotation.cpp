#include "game/player/TransformRotation.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Character {

namespace Mathf = engine::Mathf;

void TransformRotation::UpdateRotation(float horizontal, float vertical) {
    engine::Transform* target = _target.Get();
    if (!target) return;

    if (_smoothCameraRotation) {
        const float k = Mathf::Clamp01(engine::Time::deltaTime() * _cameraSmoothingFactor);
        horizontal = _oldHorizontalInput + (horizontal - _oldHorizontalInput) * k;
        vertical = _oldVerticalInput + (vertical - _oldVerticalInput) * k;
    }
    _oldHorizontalInput = horizontal;
    _oldVerticalInput = vertical;

    _currentXAngle += horizontal * _cameraSpeed;
    _currentYAngle -= vertical * _cameraSpeed;

    // Brings the yaw to the same direction within half a turn of the origin, so that the side limits, which
    // are measured from the origin, hold for any origin. (Wrapping around ±180 by a remainder of 180 is
    // only right when the origin is a multiple of 180.)
    const float origin = _borders.AngleXOrigin;
    if (_currentXAngle > origin + 180 || _currentXAngle < origin - 180) {
        _currentXAngle = origin - 180 + Mathf::Repeat(_currentXAngle - (origin - 180), 360);
    }
    _currentXAngle = Mathf::Clamp(_currentXAngle, origin - _borders.LeftHorizontalLimit,
                                  origin + _borders.RightHorizontalLimit);
    _currentYAngle = Mathf::Clamp(_currentYAngle, -_borders.UpperVerticalLimit, _borders.LowerVerticalLimit);

    target->SetLocalRotation(engine::Rotation::Euler(_currentYAngle, _currentXAngle, 0));
}

void TransformRotation::SetRotation(float x, float y) {
    float yaw = std::fmod(x, 360.0f);
    if (yaw < 0) yaw += 360;
    if (yaw == 360) yaw = 0;  // a tiny negative remainder plus 360 rounds to 360
    float pitch = std::fmod(y, 360.0f);
    if (pitch > 180) pitch -= 360;
    _currentXAngle = yaw;
    _currentYAngle = pitch;
}

void TransformRotation::DropRotation() {
    _currentXAngle = 0;
    _currentYAngle = 0;
    DropOldInputs();
    UpdateRotation(0, 0);
}

void TransformRotation::DropOldInputs() {
    _oldHorizontalInput = 0;
    _oldVerticalInput = 0;
}

void TransformRotation::SetDefaultPosition(engine::Transform& camera) const {
    camera.SetParent(_parent.Get(), true);
    camera.SetLocalPosition(engine::Vectors::zero);
    camera.SetLocalRotation(engine::Rotation::identity);
}

void TransformRotation::SetTarget(engine::Transform* target) {
    _target = target;
    DropOldInputs();
}

void TransformRotation::OnCloned(const engine::CloneMap& map) {
    map.Remap(_parent);
    map.Remap(_target);
}

}  // namespace MainGame::Character
