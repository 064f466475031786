/*
 * Converts Euler angles in degrees to a rotation and brings angles into a signed form.
 */
#include "game/core/extensions/TransformExtensions.h"

#include "engine/math/Math.h"

namespace Extensions::Transform {
namespace {
float Negative(float angle) {
    // Takes off at most one turn: 350 gives -10, but 600 gives 240.
    return angle > 180.0f ? angle - 360.0f : angle;
}
}  // namespace

engine::Quaternion TransformExtensions::ToQuaternion(const engine::Vector3& vector) {
    return engine::Rotation::Euler(vector);
}

engine::Vector3 TransformExtensions::GetNegativeAngles(const engine::Vector3& vector) {
    return {Negative(vector.x), Negative(vector.y), Negative(vector.z)};
}

}  // namespace Extensions::Transform
