#pragma once
// What a collision message carries (Behaviour::OnCollisionEnter/Stay/Exit). Everything is seen from the
// receiving side: `collider` is the other collider, and each contact's normal points from the other
// collider towards this one (a box resting on the floor sees +Y; the floor sees -Y).

#include <vector>

#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // from the other collider towards this one, unit length
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0;  // the distance between the surfaces there; negative when they overlap
    float impulse = 0;     // what the solver applied along the normal this step
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its attached rigidbody, or null
    // This side's velocity minus the other side's, as they were before the step (a box falling onto the
    // floor has a downward relative velocity).
    Vector3 relativeVelocity{0, 0, 0};
    // The sum of the contacts' impulses applied to this side.
    Vector3 impulse{0, 0, 0};
    // Empty in an exit message.
    std::vector<ContactPoint> contacts;

    // The other side's object and transform: its rigidbody's when it has one, else the collider's.
    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts.size()); }
    // ArgumentOutOfRangeException outside 0..contactCount-1.
    [[nodiscard]] const ContactPoint& GetContact(int index) const;
};

}  // namespace engine
