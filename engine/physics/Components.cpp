// The colliders, Rigidbody and CharacterMover: their settings, and their lifecycle in the world of their
// object's Application.

#include <algorithm>
#include <cmath>

#include "engine/content/FieldReaders.h"
#include "engine/content/Fields.h"
#include "engine/physics/CharacterMover.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// Follows the component's scene up to its Application, so the object has to be in a scene by then.
// Only the OnEnable methods come this way; once a component has a proxy, the other methods reach
// the world through it.
physics_detail::WorldImpl& WorldOf(const Component& component) {
    return PhysicsWorld::Of(component.gameObject().scene().manager().application()).impl();
}

}  // namespace

// --- Collider ---------------------------------------------------------------------------------------------

Collider::Collider(const Collider& other)
    : Behaviour(other), _isTrigger(other._isTrigger), _sharedMaterial(other._sharedMaterial) {}

// A collider destroyed while still in a world is taken out here, or its proxy would go on naming a
// dead object. The derived shape is already gone at this point, so only Collider's own members may
// be used. The second argument sets this call apart from the one in OnDisable.
Collider::~Collider() {
    if (_proxy) _proxy->world->RemoveCollider(*this, true);
}

// The box, sphere, capsule and mesh colliders add these fields to their own through
// Base<Collider>().
void Collider::Describe(Fields<Collider>& f) {
    f.Field("isTrigger", &Collider::_isTrigger).Asset("sharedMaterial", &Collider::_sharedMaterial);
}

void Collider::SetIsTrigger(bool trigger) {
    // Setting the same value again must not cost a rebuild of the shape.
    if (_isTrigger == trigger) return;
    _isTrigger = trigger;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    // In a world the proxy already knows its body, so the hierarchy is not searched. Null here
    // means the collider belongs to no body.
    if (_proxy) return _proxy->body ? _proxy->body->rigidbody : nullptr;
    // Starts at the collider's own object and climbs, so the nearest body wins. Disabled or
    // inactive bodies are passed over: with a disabled one here and an enabled one on the parent,
    // the parent's is returned.
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (Rigidbody* body : t->gameObject().GetComponents<Rigidbody>()) {
            if (body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Collider::OnEnable() {
    WorldOf(*this).AddCollider(*this);
}

void Collider::OnDisable() {
    if (_proxy) _proxy->world->RemoveCollider(*this);
}

// Without a proxy there is no built shape to refresh, so the setters below work at any time and
// merely store their value.
void Collider::ShapeChanged() {
    if (_proxy) _proxy->world->ColliderChanged(*this);
}

void BoxCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

// A negative size is stored as given, so size() returns exactly what was set.
void BoxCollider::SetSize(const Vector3& size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::Describe(Fields<BoxCollider>& f) {
    f.Base<Collider>().Field("center", &BoxCollider::_center).Field("size", &BoxCollider::_size);
}

void SphereCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void SphereCollider::Describe(Fields<SphereCollider>& f) {
    f.Base<Collider>().Field("center", &SphereCollider::_center).Field("radius", &SphereCollider::_radius);
}

void CapsuleCollider::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

// Stored even when it is below twice the radius, so radius and height can be set in either order.
// Going from radius 0.5 and height 2 to radius 2 and height 5, the height of 2 survives the moment
// when the radius is already 2.
void CapsuleCollider::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    // Out-of-range axes go to the nearest valid one: -1 becomes 0 (X) and 7 becomes 2 (Z).
    _direction = std::clamp(direction, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& f) {
    f.Base<Collider>()
        .Field("center", &CapsuleCollider::_center)
        .Field("radius", &CapsuleCollider::_radius)
        .Field("height", &CapsuleCollider::_height)
        .Field("direction", &CapsuleCollider::_direction);
}

// Returns a reference into the shared mesh or into this collider, so it must not be kept across
// SetMesh or SetSharedMesh.
const std::vector<Vector3>& MeshCollider::vertices() const {
    return _sharedMesh ? _sharedMesh->vertices() : _vertices;
}

const std::vector<int>& MeshCollider::triangles() const {
    return _sharedMesh ? _sharedMesh->triangles() : _triangles;
}

// Taken by value and moved in, so a caller that moves its lists pays for no copy.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    _vertices = std::move(vertices);
    _triangles = std::move(triangles);
    // vertices() and triangles() prefer the shared mesh, so the new lists would stay hidden if it
    // were kept. This has to come before ShapeChanged().
    _sharedMesh.reset();
    ShapeChanged();
}

// The collider's own lists are kept, so passing null goes back to them. There is no early return
// for the same mesh, because setting it again is how changes inside that mesh are picked up.
void MeshCollider::SetSharedMesh(std::shared_ptr<const Mesh> mesh) {
    _sharedMesh = std::move(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool convex) {
    _convex = convex;
    ShapeChanged();
}

void MeshCollider::Describe(Fields<MeshCollider>& f) {
    f.Base<Collider>()
        .Field("vertices", &MeshCollider::_vertices)
        .Field("triangles", &MeshCollider::_triangles)
        .Asset("sharedMesh", &MeshCollider::_sharedMesh)
        .Field("convex", &MeshCollider::_convex);
}

// --- Rigidbody --------------------------------------------------------------------------------------------

Rigidbody::Rigidbody(const Rigidbody& other)
    : Behaviour(other),
      _mass(other._mass),
      _isKinematic(other._isKinematic),
      _useGravity(other._useGravity),
      _detectCollisions(other._detectCollisions),
      _constraints(other._constraints),
      _collisionDetectionMode(other._collisionDetectionMode),
      _interpolation(other._interpolation) {}

// As with colliders, a body destroyed while in a world must leave it first, since the proxy refers
// back to this object.
Rigidbody::~Rigidbody() {
    if (_proxy) _proxy->world->RemoveBody(*this);
}

// The copy constructor takes the settings but neither velocity, so a clone does not inherit the
// original's motion.
std::unique_ptr<Component> Rigidbody::CloneInto(GameObject&) const {
    return std::make_unique<Rigidbody>(*this);
}

void Rigidbody::Describe(Fields<Rigidbody>& f) {
    f.Field("mass", &Rigidbody::_mass)
        .Field("isKinematic", &Rigidbody::_isKinematic)
        .Field("useGravity", &Rigidbody::_useGravity)
        .Field("detectCollisions", &Rigidbody::_detectCollisions)
        .Field("constraints", &Rigidbody::_constraints)
        .Field("collisionDetectionMode", &Rigidbody::_collisionDetectionMode)
        .Field("interpolation", &Rigidbody::_interpolation);
}

void Rigidbody::OnEnable() {
    // Content fills _mass through Describe without passing SetMass, so the lower limit is applied
    // again before the world sees the body.
    _mass = std::max(_mass, 1e-7f);
    WorldOf(*this).AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (_proxy) _proxy->world->RemoveBody(*this);
}

void Rigidbody::SettingsChanged() {
    if (_proxy) _proxy->world->BodyChanged(*this);
}

void Rigidbody::SetMass(float mass) {
    // Zero and negative masses become 1e-7, which keeps the body dynamic, as Bullet treats mass 0
    // as static. NaN and infinity become 1.
    _mass = std::isfinite(mass) ? std::max(mass, 1e-7f) : 1.f;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Because of this return, velocities are cleared only on a real change to kinematic, not by
    // setting true twice.
    if (_isKinematic == kinematic) return;
    _isKinematic = kinematic;
    SettingsChanged();
    // A body taken over by code keeps none of its motion: made dynamic again, it starts at rest.
    if (kinematic) {
        // Both stores of velocity are cleared: these fields serve while the body is outside a
        // world, and the Bullet body below serves while it is in one.
        _velocity = Vector3(0, 0, 0);
        _angularVelocity = Vector3(0, 0, 0);
        if (_proxy) {
            _proxy->body->setLinearVelocity(btVector3(0, 0, 0));
            _proxy->body->setAngularVelocity(btVector3(0, 0, 0));
        }
    }
}

void Rigidbody::SetUseGravity(bool use) {
    if (_useGravity == use) return;
    _useGravity = use;
    SettingsChanged();
}

void Rigidbody::SetDetectCollisions(bool detect) {
    if (_detectCollisions == detect) return;
    _detectCollisions = detect;
    SettingsChanged();
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    SettingsChanged();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionDetectionMode = mode;
    SettingsChanged();
}

// The Bullet body holds the true velocity while there is a proxy; the field answers only outside a
// world.
Vector3 Rigidbody::velocity() const {
    return _proxy ? physics_detail::FromBt(_proxy->body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (!_proxy) {
        _velocity = velocity;
        return;
    }
    // Frozen axes stay frozen whatever is set.
    _proxy->body->setLinearVelocity(physics_detail::ToBt(velocity) * _proxy->body->getLinearFactor());
    // Bullet does not integrate a sleeping body, so without waking it the new velocity would have
    // no effect.
    _proxy->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return _proxy ? physics_detail::FromBt(_proxy->body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& radiansPerSecond) {
    if (!_proxy) {
        _angularVelocity = radiansPerSecond;
        return;
    }
    // The factor is 0 on a frozen axis and 1 on a free one: (2, 3, 4) with factor (1, 0, 1) sets
    // (2, 0, 4).
    _proxy->body->setAngularVelocity(physics_detail::ToBt(radiansPerSecond) *
                                     _proxy->body->getAngularFactor());
    _proxy->body->activate(true);
}

// Reads the simulated pose, which need not equal the transform's at that moment.
Vector3 Rigidbody::position() const {
    return _proxy ? physics_detail::FromBt(_proxy->body->getWorldTransform().getOrigin())
                  : transform().position();
}

void Rigidbody::SetPosition(const Vector3& position) {
    if (_proxy) {
        // The null leaves the rotation as it is; SetRotation does the reverse.
        _proxy->world->SetBodyPose(*this, &position, nullptr);
    } else {
        transform().SetPosition(position);
    }
}

Quaternion Rigidbody::rotation() const {
    return _proxy ? physics_detail::FromBt(_proxy->body->getWorldTransform().getRotation())
                  : transform().rotation();
}

void Rigidbody::SetRotation(const Quaternion& rotation) {
    if (_proxy) {
        _proxy->world->SetBodyPose(*this, nullptr, &rotation);
    } else {
        transform().SetRotation(rotation);
    }
}

// In a world this only records a target, so position() still gives the old pose right after the
// call, and a second call before the target is used replaces the first. Outside a world the
// transform moves at once.
void Rigidbody::MovePosition(const Vector3& position) {
    if (!_proxy) {
        transform().SetPosition(position);
        return;
    }
    _proxy->targetPosition = position;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!_proxy) {
        transform().SetRotation(rotation);
        return;
    }
    _proxy->targetRotation = rotation;
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Forces are dropped, not saved up, when the body is outside a world or kinematic.
    if (!_proxy || _isKinematic) return;
    btRigidBody& body = *_proxy->body;
    const btVector3 f = physics_detail::ToBt(force);
    body.activate(true);
    switch (mode) {
        // Bullet gathers forces and applies them over the step, while the two impulse modes below
        // change the velocity at once.
        case ForceMode::Force:
            body.applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels the later division by it: an acceleration of 3 on
            // mass 2 becomes a force of 6, which speeds the body up by 3 per second.
            body.applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            body.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Mass plays no part here: 6 adds 6 to the velocity, where an impulse of 6 on mass 2
            // adds 3. Since the velocity is written directly, the factor has to be applied by hand
            // to keep frozen axes still.
            body.setLinearVelocity(body.getLinearVelocity() + f * body.getLinearFactor());
            break;
    }
}

// A kinematic body, or one outside a world, never reports itself asleep.
bool Rigidbody::IsSleeping() const {
    return _proxy && !_isKinematic && !_proxy->body->isActive();
}

void Rigidbody::WakeUp() {
    if (_proxy) _proxy->body->activate(true);
}

// --- CharacterMover ---------------------------------------------------------------------------------------

CharacterMover::CharacterMover(const CharacterMover& other)
    : Collider(other),
      _center(other._center),
      _radius(other._radius),
      _height(other._height),
      _slopeLimit(other._slopeLimit),
      _stepOffset(other._stepOffset),
      _skinWidth(other._skinWidth),
      _extendedSensorRange(other._extendedSensorRange) {}

CharacterMover::~CharacterMover() = default;

std::unique_ptr<Component> CharacterMover::CloneInto(GameObject&) const {
    return std::make_unique<CharacterMover>(*this);
}

void CharacterMover::Describe(Fields<CharacterMover>& f) {
    f.Field("center", &CharacterMover::_center)
        .Field("radius", &CharacterMover::_radius)
        .Field("height", &CharacterMover::_height)
        .Field("slopeLimit", &CharacterMover::_slopeLimit)
        .Field("stepOffset", &CharacterMover::_stepOffset)
        .Field("skinWidth", &CharacterMover::_skinWidth)
        .Field("extendedSensorRange", &CharacterMover::_extendedSensorRange);
}

CollisionFlags CharacterMover::Move(const Vector3& motion) {
    // Only the return value is None here; collisionFlags() and velocity() keep what the last real
    // move left.
    if (!_proxy) return CollisionFlags::None;
    return _proxy->world->MoveMover(*this, motion);
}

bool CharacterMover::ProbeGround() {
    // With no world to look in, the last known state is returned unchanged and no event is raised.
    if (!_proxy) return _grounded;
    return _proxy->world->ProbeMoverGround(*this);
}

void CharacterMover::SetGrounded(bool grounded) {
    if (_grounded == grounded) return;
    // Stored before the event, so a handler that reads isGrounded() sees the new value. The check
    // above keeps an unchanged state from raising it again.
    _grounded = grounded;
    OnGroundedChanged.Invoke(grounded);
}

void CharacterMover::SetCenter(const Vector3& center) {
    _center = center;
    ShapeChanged();
}

void CharacterMover::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CharacterMover::SetHeight(float height) {
    _height = height;
    ShapeChanged();
}

// --- PhysicMaterial ---------------------------------------------------------------------------------------

void PhysicMaterial::CheckContent(FieldReader& reader) const {
    const char* bad = _dynamicFriction < 0                      ? "dynamicFriction"
                      : _staticFriction < 0                     ? "staticFriction"
                      : !(_bounciness >= 0 && _bounciness <= 1) ? "bounciness"
                                                                : nullptr;
    // Only the first bad field is reported, frictions before bounciness. The negated range test
    // also refuses a NaN bounciness, since each comparison with NaN is false.
    if (!bad) return;
    // The field's name goes onto the path before Fail, so that the error points at the field and
    // not at the whole asset.
    reader.Path().PushMember(bad);
    reader.Fail(std::string(bad) == "bounciness" ? "must lie in 0..1" : "cannot be negative");
}

// --- PhysicsSettings --------------------------------------------------------------------------------------

void PhysicsSettings::Describe(Fields<PhysicsSettings>& f) {
    f.Field("layers", &PhysicsSettings::layers)
        .Field("ignoredCollisions", &PhysicsSettings::ignoredCollisions)
        .Field("gravity", &PhysicsSettings::gravity)
        .Field("queriesHitTriggers", &PhysicsSettings::queriesHitTriggers);
}

}  // namespace engine
