/*
 * Gives one view of a 3D or 2D body's motion and derives the velocity at a contact point from it.
 * The constructor fixes the physics type, and every later read uses that type to pick the body
 * reference. FixedUpdate copies the body's values into a cache that GetVelocityData reads, so it
 * has to run first for that result to mean anything; the Current methods bypass the cache and ask
 * the body directly. 2D values are widened to three dimensions on the way in, so the velocity
 * arithmetic is the same for both.
 */
#include "game/environment/collision_effects/data/KnockRigidbodyWrapper.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics2D.h"

namespace Knock::Data {

namespace {
constexpr std::string_view kWrapperHint =
    " in KnockRigidbodyWrapper. Please ensure that you have Rigidbody or Rigidbody2D components on your "
    "Knock Object "
    "Rigidbody objects.";

void LogWrapperUnavailable(std::string_view what) {
    engine::Log::Error("Enable to get " + std::string(what) + std::string(kWrapperHint));
}

engine::Vector3 Flat2D(const engine::Vector2& v) {
    return {v.x, v.y, 0};
}
// 2D bodies turn in degrees per second; the tangential velocity wants radians.
engine::Vector3 Spin2D(float degreesPerSecond) {
    // The spin lies on the z axis, perpendicular to the 2D plane: 180 degrees per second becomes
    // about (0, 0, 3.14).
    return {0, 0, degreesPerSecond * engine::Deg2Rad};
}
}  // namespace

KnockRigidbodyWrapper::KnockRigidbodyWrapper(engine::GameObject& object) {
    // The 3D search comes first and returns on success, so an object with both kinds of body is
    // treated as 3D.
    if (auto* body = object.GetComponentInParent<engine::Rigidbody>(true)) {
        _physicsType = PhysicsType::Physics3D;
        _rigidbody = body;
        return;
    }
    if (auto* body = object.GetComponentInParent<engine::Rigidbody2D>(true)) {
        _physicsType = PhysicsType::Physics2D;
        _rigidbody2D = body;
        return;
    }
    // The type stays Unknown here, so FixedUpdate matches neither branch and the cache keeps its
    // initial zeros.
    engine::Log::Error(
        "Unable to find Rigidbody or Rigidbody2D component on game object: " + object.name() +
            ". Please ensure that you have Rigidbody or Rigidbody2D components on your Knock Object "
            "Rigidbody objects.",
        &object);
}

KnockRigidbodyWrapper::KnockRigidbodyWrapper(engine::Rigidbody& body)
    : _physicsType(PhysicsType::Physics3D), _rigidbody(&body) {}

KnockRigidbodyWrapper::KnockRigidbodyWrapper(engine::Rigidbody2D& body)
    : _physicsType(PhysicsType::Physics2D), _rigidbody2D(&body) {}

engine::Rigidbody2D* KnockRigidbodyWrapper::Rigidbody2D() const {
    // The reference is held as a plain Component, so the type has to be restored. The cast is
    // unchecked and holds because only Rigidbody2D pointers are ever stored in it; null stays
    // null.
    return static_cast<engine::Rigidbody2D*>(_rigidbody2D.Get());
}

void KnockRigidbodyWrapper::FixedUpdate() {
    // The type check and the null check are folded into one condition. If the body has since been
    // destroyed, neither branch runs and the cache keeps the last values instead of dropping to
    // zero.
    if (const auto* body = _physicsType == PhysicsType::Physics3D ? _rigidbody.Get() : nullptr) {
        _worldCenterOfMass = body->worldCenterOfMass();
        _velocity = body->velocity();
        _angularVelocity = body->angularVelocity();
    } else if (const auto* body2D = _physicsType == PhysicsType::Physics2D ? Rigidbody2D() : nullptr) {
        _worldCenterOfMass = Flat2D(body2D->worldCenterOfMass());
        _velocity = Flat2D(body2D->velocity());
        _angularVelocity = Spin2D(body2D->angularVelocity());
    }
}

// Reads the live body, so the result can differ from Velocity() within the same step. Without a
// body, each call logs another error line, as the two methods below also do.
engine::Vector3 KnockRigidbodyWrapper::CurrentVelocity() const {
    if (const auto* body = _physicsType == PhysicsType::Physics3D ? _rigidbody.Get() : nullptr) {
        return body->velocity();
    }
    if (const auto* body2D = _physicsType == PhysicsType::Physics2D ? Rigidbody2D() : nullptr)
        return Flat2D(body2D->velocity());
    LogWrapperUnavailable("CurrentVelocity");
    return {0, 0, 0};
}

engine::Vector3 KnockRigidbodyWrapper::CurrentAngularVelocity() const {
    if (const auto* body = _physicsType == PhysicsType::Physics3D ? _rigidbody.Get() : nullptr) {
        return body->angularVelocity();
    }
    if (const auto* body2D = _physicsType == PhysicsType::Physics2D ? Rigidbody2D() : nullptr)
        return Spin2D(body2D->angularVelocity());
    LogWrapperUnavailable("CurrentAngularVelocity");
    return {0, 0, 0};
}

engine::Vector3 KnockRigidbodyWrapper::CurrentWorldCenterOfMass() const {
    if (const auto* body = _physicsType == PhysicsType::Physics3D ? _rigidbody.Get() : nullptr) {
        return body->worldCenterOfMass();
    }
    if (const auto* body2D = _physicsType == PhysicsType::Physics2D ? Rigidbody2D() : nullptr)
        return Flat2D(body2D->worldCenterOfMass());
    LogWrapperUnavailable("CurrentWorldCenterOfMass");
    return {0, 0, 0};
}

VelocityData KnockRigidbodyWrapper::GetVelocityData(const engine::Vector3& point) const {
    // Before the first FixedUpdate all three cached values are zero, and so is the result. With
    // velocity (1, 0, 0), spin (0, 0, 2) and a point 3 units along x from the centre, the
    // tangential part is (0, 6, 0) and the total (1, 6, 0).
    return VelocityData{_velocity, PhysicsUtilities::CalculateTangentialVelocity(point, _angularVelocity,
                                                                                 _worldCenterOfMass)};
}

VelocityData KnockRigidbodyWrapper::GetCurrentVelocityData(const engine::Vector3& point) const {
    // Each of these three reads checks for the body on its own, so a missing body gives three
    // error lines and a zero result.
    const engine::Vector3 velocity = CurrentVelocity();
    const engine::Vector3 angularVelocity = CurrentAngularVelocity();
    const engine::Vector3 centerOfMass = CurrentWorldCenterOfMass();
    return VelocityData{velocity,
                        PhysicsUtilities::CalculateTangentialVelocity(point, angularVelocity, centerOfMass)};
}

}  // namespace Knock::Data
