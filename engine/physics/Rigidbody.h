#pragma once
// A rigid body: makes its object (and the solid colliders on it and below it that have no nearer body)
// move by the simulation. The body's origin is its object's origin; its shape is the union of those
// colliders, and its inertia that of their bounds.
//
// Each fixed step, before the simulation, a transform that was moved by hand moves the body there (a
// teleport that keeps the velocity); after it, a dynamic body writes its pose back to the transform.
// A kinematic body is moved only by its transform or MovePosition/MoveRotation, and pushes dynamic bodies
// out of its way at the speed it moved.
//
// When velocities are read matters: in FixedUpdate (which runs before the physics step) they are what the
// body goes into the step with; in a collision or trigger message (after the step) they are what the solver
// left, so a body that hit the floor already reads its bounce. Code that needs the speed of an impact caches
// the velocity in FixedUpdate. (Collision::relativeVelocity is taken before the step.)
//
// Velocities are world space; angular velocity in radians per second. Settings may be changed at any time;
// values set while the body is not in a world (disabled, inactive) are kept and used when it joins one.
//
// Content: "mass", "isKinematic", "useGravity", "detectCollisions", "constraints" (a member name or the
// number of a combination), "collisionDetectionMode", "interpolation", "enabled".

#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;

namespace physics_detail {
struct BodyProxy;
class WorldImpl;
}  // namespace physics_detail

enum class ForceMode {
    Force,           // mass × distance / time², applied over the step
    Acceleration,    // distance / time², applied over the step, whatever the mass
    Impulse,         // mass × distance / time, at once
    VelocityChange,  // distance / time, at once, whatever the mass
};
HUSH_ENUM_NAMES(ForceMode, Force, Acceleration, Impulse, VelocityChange)

// Axes of world space along which (or around which) the body does not move. Flags; combine with |.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
HUSH_ENUM_NAMES(RigidbodyConstraints, None, FreezePositionX, FreezePositionY, FreezePositionZ,
                FreezeRotationX, FreezeRotationY, FreezeRotationZ, FreezePosition, FreezeRotation, FreezeAll)
[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
[[nodiscard]] constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Discrete tests contacts once per step; the continuous modes also sweep a fast body along its step so it
// does not pass through thin geometry.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };
HUSH_ENUM_NAMES(CollisionDetectionMode, Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative)

// How a drawn body is placed between fixed steps: at its last simulated pose, blended from the pose before
// it, or projected ahead along its velocity. Only a drawing front end reads it; the simulation does not.
enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
HUSH_ENUM_NAMES(RigidbodyInterpolation, None, Interpolate, Extrapolate)

class Rigidbody final : public Behaviour {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    ~Rigidbody() override;
    std::unique_ptr<Component> CloneInto(GameObject& target) const override;

    // Kilograms; kept above 1e-7.
    [[nodiscard]] float mass() const { return _mass; }
    void SetMass(float mass);
    [[nodiscard]] bool isKinematic() const { return _isKinematic; }
    // Turning kinematic zeroes both velocities, so a body made dynamic again starts at rest.
    void SetIsKinematic(bool kinematic);
    [[nodiscard]] bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    // Off: the body's colliders touch nothing and no query finds them; the body still moves.
    [[nodiscard]] bool detectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    [[nodiscard]] RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints constraints);
    [[nodiscard]] CollisionDetectionMode collisionDetectionMode() const { return _collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    [[nodiscard]] RigidbodyInterpolation interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation) { _interpolation = interpolation; }

    [[nodiscard]] Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);
    [[nodiscard]] Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& radiansPerSecond);

    // The body's pose (the transform's, as of the last sync). Setting it moves the body and the transform
    // at once.
    [[nodiscard]] Vector3 position() const;
    void SetPosition(const Vector3& position);
    [[nodiscard]] Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    // The body's origin: the centre of mass is not moved off it.
    [[nodiscard]] Vector3 worldCenterOfMass() const { return position(); }

    // Moves the body there during the next fixed step: a kinematic body travels there (pushing dynamic
    // bodies, which see its velocity), a dynamic one is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Nothing on a kinematic body. Wakes a sleeping one.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    // A dynamic body at rest for a while sleeps until something touches it or it is given motion.
    [[nodiscard]] bool IsSleeping() const;
    void WakeUp();

    static void Describe(Fields<Rigidbody>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class physics_detail::WorldImpl;
    void SettingsChanged();

    float _mass = 1;
    bool _isKinematic = false;
    bool _useGravity = true;
    bool _detectCollisions = true;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    CollisionDetectionMode _collisionDetectionMode = CollisionDetectionMode::Discrete;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    // The velocities while the body is not in a world.
    Vector3 _velocity{0, 0, 0};
    Vector3 _angularVelocity{0, 0, 0};
    physics_detail::BodyProxy* _proxy = nullptr;
};

}  // namespace engine
