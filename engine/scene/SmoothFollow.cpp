/*
 * Moves an object part of the way toward a target's pose each late update, keeping the last pose
 * in `_current` in world space so that a moving parent does not drag the object along.
 */
#include "engine/scene/SmoothFollow.h"

#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace engine {

Transform* SmoothPosition::Target() const {
    if (Transform* target = _target.Get()) return target;
    return transform().parent();
}

Vector3 SmoothPosition::LocalOffset() const {
    // The first caller fixes the offset from the pose at that moment; it then holds until
    // SetLocalOffset replaces it.
    if (!_localPositionOffset) _localPositionOffset = SmoothedLocalPosition();
    return *_localPositionOffset;
}

Vector3 SmoothPosition::SmoothedLocalPosition() const {
    const Transform* target = Target();
    return target ? target->InverseTransformPoint(transform().position()) : transform().localPosition();
}

void SmoothPosition::ResetToTarget() {
    const Transform* target = Target();
    if (!target) return;
    _current = target->TransformPoint(LocalOffset());
    transform().SetPosition(_current);
}

void SmoothPosition::LateUpdate() {
    const Transform* target = Target();
    if (!target) return;
    const Vector3 goal = target->TransformPoint(LocalOffset());
    // At speed 20 and a frame of 0.01 s the factor is 0.2, a fifth of the remaining way.
    _current = Vector::Lerp(_current, goal, _lerpSpeed * Time::deltaTime());
    transform().SetPosition(_current);
}

Transform* SmoothRotation::Target() const {
    if (Transform* target = _target.Get()) return target;
    return transform().parent();
}

void SmoothRotation::ResetToTarget() {
    const Transform* target = Target();
    if (!target) return;
    _current = target->rotation();
    transform().SetRotation(_current);
}

void SmoothRotation::LateUpdate() {
    const Transform* target = Target();
    if (!target) return;
    _current = Rotation::Slerp(_current, target->rotation(), _lerpSpeed * Time::deltaTime());
    transform().SetRotation(_current);
}

}  // namespace engine
