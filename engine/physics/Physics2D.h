#pragma once
// 2D physics records. The game is 3D: nothing simulates 2D bodies, nothing finds 2D contacts and nothing
// casts 2D rays. What exists is what code written for both kinds of physics reads: the components (settings
// and values that stay as set), the reports and the messages. Physics2D::Send* delivers a message the way
// the 3D world delivers its own (PhysicsWorld.h), so tests and tools can drive 2D code.
//
// Conventions of the reports, as seen by the receiver: a Collision2D's `collider` is the incoming collider
// and `otherCollider` the receiver's own; each ContactPoint2D names them the same way. Normals point from
// the incoming collider towards the receiver. 2D angles are degrees, angular velocity degrees per second
// (counter-clockwise).
//
// Content: "Collider2D" ("isTrigger", "sharedMaterial" a PhysicsMaterial2D asset's path, "offset",
// "enabled"), "Rigidbody2D" ("mass", "isKinematic", "velocity", "angularVelocity", "centerOfMass",
// "enabled"), asset "PhysicsMaterial2D" ("name", "friction", "bounciness").

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;
class Transform;

// A 2D surface's material. Its id (engine::Asset) is never a 3D material's too.
class PhysicsMaterial2D : public Asset {
public:
    PhysicsMaterial2D() = default;
    explicit PhysicsMaterial2D(std::string name) : _name(std::move(name)) {}
    PhysicsMaterial2D(const PhysicsMaterial2D& other)
        : Asset(other), _name(other._name), _friction(other._friction), _bounciness(other._bounciness) {}
    PhysicsMaterial2D& operator=(const PhysicsMaterial2D&) = delete;

    [[nodiscard]] const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    [[nodiscard]] float friction() const { return _friction; }
    void SetFriction(float value) { _friction = value > 0 ? value : 0; }
    [[nodiscard]] float bounciness() const { return _bounciness; }
    void SetBounciness(float value) { _bounciness = value > 0 ? value : 0; }

    // Refuses a negative friction or bounciness.
    void CheckContent(FieldReader& reader) const;

    static void Describe(Fields<PhysicsMaterial2D>& f) {
        f.Field("name", &PhysicsMaterial2D::_name)
            .Field("friction", &PhysicsMaterial2D::_friction)
            .Field("bounciness", &PhysicsMaterial2D::_bounciness);
    }

private:
    std::string _name;
    float _friction = 0.4f;
    float _bounciness = 0;
};

// A 2D body: its values are what was set (no simulation moves it).
class Rigidbody2D final : public Behaviour {
public:
    HUSH_CLONABLE(Rigidbody2D)

    // Kilograms; kept above 1e-4.
    [[nodiscard]] float mass() const { return _mass; }
    void SetMass(float mass);
    [[nodiscard]] bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic) { _isKinematic = kinematic; }
    [[nodiscard]] Vector2 velocity() const { return _velocity; }
    void SetVelocity(const Vector2& velocity) { _velocity = velocity; }
    // Degrees per second, counter-clockwise.
    [[nodiscard]] float angularVelocity() const { return _angularVelocity; }
    void SetAngularVelocity(float degreesPerSecond) { _angularVelocity = degreesPerSecond; }
    // The object's world position on the XY plane.
    [[nodiscard]] Vector2 position() const;
    // The centre of mass in the object's space, and where that is in the world (XY).
    [[nodiscard]] Vector2 centerOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(const Vector2& local) { _centerOfMass = local; }
    [[nodiscard]] Vector2 worldCenterOfMass() const;

    static void Describe(Fields<Rigidbody2D>& f);

private:
    float _mass = 1;
    bool _isKinematic = false;
    Vector2 _velocity{0, 0};
    float _angularVelocity = 0;
    Vector2 _centerOfMass{0, 0};
};

class Collider2D : public Behaviour {
public:
    HUSH_CLONABLE(Collider2D)

    [[nodiscard]] bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
    [[nodiscard]] const std::shared_ptr<const PhysicsMaterial2D>& sharedMaterial() const {
        return _sharedMaterial;
    }
    void SetSharedMaterial(std::shared_ptr<const PhysicsMaterial2D> material) {
        _sharedMaterial = std::move(material);
    }
    // Where the shape sits in the object's space (XY).
    [[nodiscard]] Vector2 offset() const { return _offset; }
    void SetOffset(const Vector2& offset) { _offset = offset; }
    // The nearest enabled Rigidbody2D on this object or its parents, or null.
    [[nodiscard]] Rigidbody2D* attachedRigidbody() const;

    static void Describe(Fields<Collider2D>& f);

private:
    bool _isTrigger = false;
    std::shared_ptr<const PhysicsMaterial2D> _sharedMaterial;
    Vector2 _offset{0, 0};
};

struct ContactPoint2D {
    Vector2 point{0, 0};
    Vector2 normal{0, 0};                 // from the incoming collider towards the receiver, unit length
    Collider2D* collider = nullptr;       // the incoming collider
    Collider2D* otherCollider = nullptr;  // the receiver's own
    Rigidbody2D* rigidbody = nullptr;     // the incoming collider's body, or null
    Rigidbody2D* otherRigidbody = nullptr;
    float separation = 0;
    float normalImpulse = 0;
    Vector2 relativeVelocity{0, 0};
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the incoming collider
    Collider2D* otherCollider = nullptr;  // the receiver's own
    Rigidbody2D* rigidbody = nullptr;     // the incoming collider's body, or null
    Rigidbody2D* otherRigidbody = nullptr;
    Vector2 relativeVelocity{0, 0};  // the incoming side's velocity minus the receiver's
    // Empty in an exit message.
    std::vector<ContactPoint2D> contacts;

    // The incoming side's object and transform: its body's when it has one, else its collider's.
    [[nodiscard]] GameObject& gameObject() const;
    [[nodiscard]] Transform& transform() const;
    [[nodiscard]] int contactCount() const { return static_cast<int>(contacts.size()); }
    // ArgumentOutOfRangeException outside 0..contactCount-1.
    [[nodiscard]] const ContactPoint2D& GetContact(int index) const;
};

// A 2D ray's hit, as code that takes one reads it; false while it names no collider.
struct RaycastHit2D {
    Vector2 point{0, 0};
    Vector2 normal{0, 0};
    Vector2 centroid{0, 0};
    float distance = 0;
    float fraction = 0;
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;

    // The rigidbody's transform when there is one, else the collider's; null without a collider.
    [[nodiscard]] Transform* transform() const;
    explicit operator bool() const { return collider != nullptr; }
};

enum class Message2D { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

class Physics2D {
public:
    // A collision report for `receiver` touched by `incoming` at `contacts` (their colliders and bodies are
    // filled in here), with the bodies' velocities as they are.
    [[nodiscard]] static Collision2D MakeCollision(Collider2D& receiver, Collider2D& incoming,
                                                   std::vector<ContactPoint2D> contacts = {});

    // Sends a collision message (kind CollisionEnter/Stay/Exit) to every behaviour, enabled or not, on the
    // receiver's object (collision.otherCollider's), then on its attached body's object when that is another
    // one. A behaviour destroyed meanwhile is skipped; an exception is logged and the others still get it.
    // InvalidOperationException for a trigger kind or a collision without otherCollider.
    static void SendCollisionMessage(Message2D kind, const Collision2D& collision);
    // The same for a trigger message (kind TriggerEnter/Stay/Exit) to `receiver`'s side about `other`.
    static void SendTriggerMessage(Message2D kind, Collider2D& receiver, Collider2D& other);

    // Registers Collider2D, Rigidbody2D and PhysicsMaterial2D with engine::Content (Physics::RegisterContent
    // calls it).
    static void RegisterContent();
};

}  // namespace engine
