#pragma once
// Vector and rotation types. Space is left-handed, Y up, +Z forward, +X right; angles are in degrees;
// Euler angles apply Z, then X, then Y. glm's formulas give the same numbers in that convention, so the
// types are glm's own.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // constructed as (w, x, y, z)
using Matrix4x4 = glm::mat4;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
