#pragma once

#include "engine/math/Types.h"

namespace Extensions::Transform {

class TransformExtensions {
public:
    // The rotation for Euler angles in degrees (the engine's Z, X, Y order).
    [[nodiscard]] static engine::Quaternion ToQuaternion(const engine::Vector3& vector);

    [[nodiscard]] static engine::Vector3 ChangeX(engine::Vector3 vector, float x) {
        vector.x = x;
        return vector;
    }
    [[nodiscard]] static engine::Vector3 ChangeY(engine::Vector3 vector, float y) {
        vector.y = y;
        return vector;
    }
    [[nodiscard]] static engine::Vector3 ChangeZ(engine::Vector3 vector, float z) {
        vector.z = z;
        return vector;
    }
    [[nodiscard]] static float Sum(const engine::Vector3& vector) { return vector.x + vector.y + vector.z; }

    // Angles above 180 as their negative equivalents (270 is -90; 180 stays 180).
    [[nodiscard]] static engine::Vector3 GetNegativeAngles(const engine::Vector3& vector);
};

}  // namespace Extensions::Transform
