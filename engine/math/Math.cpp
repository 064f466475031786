#include "engine/math/Math.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {

namespace {

// Internal clamp for callers whose bounds may legitimately cross (negative speeds, lengths): never throws.
float ClampSafe(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

double WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    return wrapped;
}

float ToUnitRange360(double degrees) {
    auto result = static_cast<float>(WrapDegrees(degrees));
    // A tiny negative angle rounds up to exactly 360 in float; the contract is 0 <= angle < 360.
    return result >= 360.0f ? 0.0f : result;
}

Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    return Rotation::Normalize(glm::slerp(a, b, t));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
namespace Mathf {

float Clamp(float value, float min, float max) {
    if (min > max) throw ArgumentException(Format("'{0}' cannot be greater than {1}.", min, max));
    return ClampSafe(value, min, max);
}

int Clamp(int value, int min, int max) {
    if (min > max) throw ArgumentException(Format("'{0}' cannot be greater than {1}.", min, max));
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) {
    return ClampSafe(value, 0.0f, 1.0f);
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    float result = ClampSafe(t - std::floor(t / length) * length, 0.0f, length);
    // Rounding can land exactly on `length` for a tiny negative t; that is the same place as 0.
    if (length > 0.0f && result >= length) return 0.0f;
    return result;
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
    // Critically damped spring (Game Programming Gems 4, 1.10) with a cubic approximation of exp(-x).
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;

    float maxChange = maxSpeed * smoothTime;
    change = ClampSafe(change, -maxChange, maxChange);
    target = current - change;

    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Never overshoot. The velocity is (output - originalTo) / dt, which is zero; written out so a zero
    // delta time does not make it NaN.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

namespace {
double RoundHalfEven(double value) {
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff < 0.5) return floor;
    if (diff > 0.5) return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}
}  // namespace

int RoundToInt(float value) {
    if (std::isnan(value)) return 0;
    double rounded = RoundHalfEven(value);
    // Saturate instead of the undefined out-of-range conversion.
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

float Round(float value) {
    if (!std::isfinite(value)) return value;
    return static_cast<float>(RoundHalfEven(value));
}

float Sign(float value) {
    return value >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace Mathf

// ---------------------------------------------------------------------------------------------------------
namespace Vector {

float Magnitude(const Vector3& v) {
    return std::sqrt(SqrMagnitude(v));
}

float SqrMagnitude(const Vector3& v) {
    return v.x * v.x + v.y * v.y + v.z * v.z;
}

Vector3 Normalized(const Vector3& v) {
    float mag = Magnitude(v);
    if (mag > 1e-5f) return v / mag;
    return Vectors::zero;
}

float Distance(const Vector3& a, const Vector3& b) {
    return Magnitude(a - b);
}

float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return a + (b - a) * t;
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 toVector = target - current;
    float sqrDist = SqrMagnitude(toVector);
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    float dist = std::sqrt(sqrDist);
    return current + toVector / dist * maxDistanceDelta;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity, float smoothTime,
                   float maxSpeed, float deltaTime) {
    // The scalar spring per axis, with the speed limit on the length of the change and the overshoot test
    // along the approach direction.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vector3 change = current - target;
    Vector3 originalTo = target;
    change = ClampMagnitude(change, maxSpeed * smoothTime);
    Vector3 clampedTarget = current - change;

    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    Vector3 output = clampedTarget + (change + temp) * exp;

    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = Vectors::zero;
    }
    return output;
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    float sqrMag = SqrMagnitude(onNormal);
    if (sqrMag < Epsilon) return Vectors::zero;
    return onNormal * (Dot(v, onNormal) / sqrMag);
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    float sqrMag = SqrMagnitude(planeNormal);
    if (sqrMag < Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqrMag);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float sqrMag = SqrMagnitude(v);
    if (sqrMag > maxLength * maxLength) return v / std::sqrt(sqrMag) * maxLength;
    return v;
}

Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}

float Angle(const Vector3& from, const Vector3& to) {
    float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
    if (denominator < 1e-15f) return 0.0f;
    float dot = ClampSafe(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

bool Equal(const Vector3& a, const Vector3& b) {
    return SqrMagnitude(a - b) < 9.99999944e-11f;
}

namespace {
// Two decimals with exact ties rounded away from zero ("0.125" -> "0.13"), as the game's text has it;
// printf-style formatting would round such ties to even. A float times 100 is exact in a double.
std::string TwoDecimals(float value) {
    double scaled = static_cast<double>(value) * 100.0;
    if (!std::isfinite(scaled) || std::fabs(scaled) >= 4503599627370496.0)
        return fmt::format("{:.2f}", value);
    return fmt::format("{:.2f}", std::round(scaled) / 100.0);
}
}  // namespace

std::string ToString(const Vector3& v) {
    return "(" + TwoDecimals(v.x) + ", " + TwoDecimals(v.y) + ", " + TwoDecimals(v.z) + ")";
}

}  // namespace Vector

// ---------------------------------------------------------------------------------------------------------
namespace Rotation {

Quaternion Euler(float x, float y, float z) {
    Quaternion qx = glm::angleAxis(x * Deg2Rad, Vectors::right);
    Quaternion qy = glm::angleAxis(y * Deg2Rad, Vectors::up);
    Quaternion qz = glm::angleAxis(z * Deg2Rad, Vectors::forward);
    return qy * qx * qz;
}

Quaternion Euler(const Vector3& euler) {
    return Euler(euler.x, euler.y, euler.z);
}

Vector3 EulerAngles(const Quaternion& q) {
    // Rows of R = Ry * Rx * Rz: m12 = -sin x, (m02, m22) ~ (sin y, cos y), (m10, m11) ~ (sin z, cos z).
    double len = std::sqrt(static_cast<double>(Dot(q, q)));
    if (len == 0.0) return Vectors::zero;
    double w = q.w / len, x = q.x / len, y = q.y / len, z = q.z / len;

    double m00 = 1 - 2 * (y * y + z * z);
    double m02 = 2 * (x * z + w * y);
    double m10 = 2 * (x * y + w * z);
    double m11 = 1 - 2 * (x * x + z * z);
    double m12 = 2 * (y * z - w * x);
    double m20 = 2 * (x * z - w * y);
    double m22 = 1 - 2 * (x * x + y * y);

    double sinX = std::clamp(-m12, -1.0, 1.0);
    double ex, ey, ez;
    if (std::fabs(sinX) < 0.999999) {
        ex = std::asin(sinX);
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        // Gimbal lock: yaw and roll share an axis; put all of it into yaw.
        ex = sinX > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
        ey = std::atan2(-m20, m00);
        ez = 0.0;
    }
    constexpr double toDegrees = 180.0 / std::numbers::pi;
    return {ToUnitRange360(ex * toDegrees), ToUnitRange360(ey * toDegrees), ToUnitRange360(ez * toDegrees)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Vector::Normalized(axis);
    if (n == Vectors::zero) return identity;
    return glm::angleAxis(degrees * Deg2Rad, n);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Vector::Normalized(forward);
    if (f == Vectors::zero) return identity;
    // Left-handed: right = up x forward.
    Vector3 r = Vector::Normalized(Vector::Cross(up, f));
    if (r == Vectors::zero) return FromToRotation(Vectors::forward, f);  // up along forward: no roll to keep
    Vector3 u = Vector::Cross(f, r);
    return Normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Vector::Normalized(from);
    Vector3 b = Vector::Normalized(to);
    if (a == Vectors::zero || b == Vectors::zero) return identity;
    float d = Vector::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: half a turn about any axis at right angles to `from`.
        Vector3 axis = Vector::Cross(Vectors::right, a);
        if (Vector::SqrMagnitude(axis) < 1e-6f) axis = Vector::Cross(Vectors::up, a);
        return glm::angleAxis(std::numbers::pi_v<float>, Vector::Normalized(axis));
    }
    Vector3 c = Vector::Cross(a, b);
    return Normalize(Quaternion(1.0f + d, c.x, c.y, c.z));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    float dot = std::min(std::fabs(Dot(a, b)), 1.0f);
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return std::acos(dot) * 2.0f * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion target = Dot(a, b) < 0.0f ? -b : b;  // the short way round
    Quaternion q(a.w + (target.w - a.w) * t, a.x + (target.x - a.x) * t, a.y + (target.y - a.y) * t,
                 a.z + (target.z - a.z) * t);
    return Normalize(q);
}

Quaternion Normalize(const Quaternion& q) {
    float len = std::sqrt(Dot(q, q));
    if (len < Epsilon) return identity;
    return Quaternion(q.w / len, q.x / len, q.y / len, q.z / len);
}

Quaternion Inverse(const Quaternion& q) {
    return glm::inverse(q);
}

float Dot(const Quaternion& a, const Quaternion& b) {
    return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z;
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) {
    return q * v;
}

}  // namespace Rotation

// ---------------------------------------------------------------------------------------------------------
namespace Matrix {

Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    Matrix4x4 m = glm::mat4_cast(Rotation::Normalize(rotation));
    m[0] *= scale.x;
    m[1] *= scale.y;
    m[2] *= scale.z;
    m[3] = Vector4(position, 1.0f);
    return m;
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& p) {
    Vector4 r = m * Vector4(p, 1.0f);
    if (r.w == 0.0f || r.w == 1.0f) return Vector3(r);
    return Vector3(r) / r.w;
}

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& v) {
    return glm::mat3(m) * v;
}

Matrix4x4 Inverse(const Matrix4x4& m) {
    return glm::inverse(m);
}

}  // namespace Matrix

}  // namespace engine
