#pragma once
// The body behind a collision-effects object, 3D or 2D, with its velocities cached once per physics step so
// every contact of a step sees the same values.

#include "engine/math/Types.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/InteractionData.h"

namespace engine {
class Rigidbody2D;
}

namespace Knock::Data {

class KnockRigidbodyWrapper {
public:
    // The nearest 3D body on the object or its parents, else the nearest 2D one; neither: an error line and
    // zero velocities from then on.
    explicit KnockRigidbodyWrapper(engine::GameObject& object);
    explicit KnockRigidbodyWrapper(engine::Rigidbody& body);
    explicit KnockRigidbodyWrapper(engine::Rigidbody2D& body);

    [[nodiscard]] Data::PhysicsType GetPhysicsType() const { return _physicsType; }
    [[nodiscard]] engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    [[nodiscard]] engine::Rigidbody2D* Rigidbody2D() const;

    // The values cached by the last FixedUpdate.
    [[nodiscard]] engine::Vector3 Velocity() const { return _velocity; }
    [[nodiscard]] engine::Vector3 AngularVelocity() const { return _angularVelocity; }
    [[nodiscard]] engine::Vector3 WorldCenterOfMass() const { return _worldCenterOfMass; }

    // Caches the body's centre of mass, velocity and angular velocity (2D: z = 0, angular (0, 0, w)).
    void FixedUpdate();

    // The body's values now; an error line and zero without a body.
    [[nodiscard]] engine::Vector3 CurrentVelocity() const;
    [[nodiscard]] engine::Vector3 CurrentAngularVelocity() const;
    [[nodiscard]] engine::Vector3 CurrentWorldCenterOfMass() const;

    // Linear: the velocity; tangential: cross(angular velocity, point - centre of mass). From the cache, or
    // from the current values.
    [[nodiscard]] VelocityData GetVelocityData(const engine::Vector3& point) const;
    [[nodiscard]] VelocityData GetCurrentVelocityData(const engine::Vector3& point) const;

private:
    Data::PhysicsType _physicsType = Data::PhysicsType::Unknown;
    engine::Ref<engine::Rigidbody> _rigidbody;
    engine::Ref<engine::Component> _rigidbody2D;  // an engine::Rigidbody2D
    engine::Vector3 _velocity{0, 0, 0};
    engine::Vector3 _angularVelocity{0, 0, 0};
    engine::Vector3 _worldCenterOfMass{0, 0, 0};
};

}  // namespace Knock::Data
