#pragma once
// Vector, rotation and scalar helpers with the meanings (and cut-offs) game code relies on.

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

namespace Vectors {
inline constexpr Vector3 zero{0, 0, 0};
inline constexpr Vector3 one{1, 1, 1};
inline constexpr Vector3 forward{0, 0, 1};
inline constexpr Vector3 back{0, 0, -1};
inline constexpr Vector3 up{0, 1, 0};
inline constexpr Vector3 down{0, -1, 0};
inline constexpr Vector3 right{1, 0, 0};
inline constexpr Vector3 left{-1, 0, 0};
}  // namespace Vectors

inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
inline constexpr float Epsilon = 1.401298e-45f;

namespace Mathf {
// Throws ArgumentException when min > max.
float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);  // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);  // 0 <= result < length
float PingPong(float t, float length);
float DeltaAngle(float current, float target);  // shortest signed difference, -180..180
float LerpAngle(float a, float b, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
float SmoothStep(float from, float to, float t);
bool Approximately(float a, float b);
int RoundToInt(float value);  // halves to even
float Round(float value);     // halves to even
float Sign(float value);      // 1 for zero and above, else -1
}  // namespace Mathf

namespace Vector {
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
Vector3 Normalized(const Vector3& v);  // zero when the length is at most 1e-5
float Distance(const Vector3& a, const Vector3& b);
float Dot(const Vector3& a, const Vector3& b);
Vector3 Cross(const Vector3& a, const Vector3& b);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime);
Vector3 Project(const Vector3& v, const Vector3& onNormal);
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
Vector3 Scale(const Vector3& a, const Vector3& b);
float Angle(const Vector3& from, const Vector3& to);                             // degrees, 0..180
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);  // sign by the axis
bool Equal(const Vector3& a, const Vector3& b);  // squared distance below 9.99999944e-11
std::string ToString(const Vector3& v);          // "(1.00, 2.50, -3.00)"
}  // namespace Vector

namespace Rotation {
inline const Quaternion identity{1, 0, 0, 0};
Quaternion Euler(float x, float y, float z);  // degrees, applied Z, then X, then Y
Quaternion Euler(const Vector3& euler);
Vector3 EulerAngles(const Quaternion& q);  // each in 0..360
Quaternion AngleAxis(float degrees, const Vector3& axis);
// Rotation whose +Z looks along `forward` with +Y as close to `up` as possible; identity for a zero forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);   // normalised, t clamped
Quaternion Normalize(const Quaternion& q);
Quaternion Inverse(const Quaternion& q);
float Dot(const Quaternion& a, const Quaternion& b);
Vector3 Rotate(const Quaternion& q, const Vector3& v);
}  // namespace Rotation

namespace Matrix {
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& p);
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v);
Matrix4x4 Inverse(const Matrix4x4& m);
}  // namespace Matrix

}  // namespace engine

// Vectors in log lines and messages read as Vector::ToString gives them.
template <>
struct fmt::formatter<engine::Vector3> : fmt::formatter<std::string_view> {
    auto format(const engine::Vector3& v, fmt::format_context& ctx) const {
        return fmt::formatter<std::string_view>::format(engine::Vector::ToString(v), ctx);
    }
};
