/*
 * Converts the engine's 3D and 2D contacts into one common form, so code that reads them need not
 * know which physics produced them. A wrapper is built from a collision report, remembers its
 * address and contact count, and converts a contact each time one is asked for. The report must
 * therefore still exist whenever GetContact is called.
 */
#include "game/environment/collision_effects/data/KnockContactPoint.h"

#include "engine/core/Exception.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"

namespace Knock::Data {

namespace {
template <class C>
engine::Ref<engine::GameObject> ContactObjectOf(const C* collider) {
    // A null collider gives an empty reference instead of being dereferenced.
    return collider ? engine::Ref<engine::GameObject>(&collider->gameObject())
                    : engine::Ref<engine::GameObject>();
}

template <class C>
std::int32_t ContactMaterialIdOf(const C* collider) {
    // Zero results from a null collider as well as from a collider without a material, so the id
    // alone can't tell the two apart.
    const auto* material = collider ? collider->sharedMaterial().get() : nullptr;
    return material ? material->GetInstanceID() : 0;
}
}  // namespace

KnockContactPoint::KnockContactPoint(const engine::ContactPoint& contact)
    : Point(contact.point),
      Normal(contact.normal),
      ThisObject(ContactObjectOf(contact.thisCollider)),
      OtherObject(ContactObjectOf(contact.otherCollider)),
      PhysicsType(Data::PhysicsType::Physics3D),
      ThisPhysicsMaterialID(ContactMaterialIdOf(contact.thisCollider)),
      OtherPhysicsMaterialID(ContactMaterialIdOf(contact.otherCollider)) {}

// A 2D contact names the receiver as its other collider.
KnockContactPoint::KnockContactPoint(const engine::ContactPoint2D& contact)
    : Point(contact.point.x, contact.point.y, 0),
      Normal(contact.normal.x, contact.normal.y, 0),
      ThisObject(ContactObjectOf(contact.otherCollider)),
      OtherObject(ContactObjectOf(contact.collider)),
      PhysicsType(Data::PhysicsType::Physics2D),
      ThisPhysicsMaterialID(ContactMaterialIdOf(contact.otherCollider)),
      OtherPhysicsMaterialID(ContactMaterialIdOf(contact.collider)) {}

// Goes through the getters, so it accepts any implementation; a KnockContactPoint argument takes
// the defaulted copy constructor instead.
KnockContactPoint::KnockContactPoint(const IKnockContactPoint& other)
    : Point(other.GetPoint()),
      Normal(other.GetNormal()),
      ThisObject(other.GetThisObject()),
      OtherObject(other.GetOtherObject()),
      PhysicsType(other.GetPhysicsType()),
      ThisPhysicsMaterialID(other.GetThisPhysicsMaterialID()),
      OtherPhysicsMaterialID(other.GetOtherPhysicsMaterialID()) {}

// Only the pointer that matches the physics type is set; the other stays null, and GetContact
// relies on that pairing.
KnockCollisionWrapper::KnockCollisionWrapper(const engine::Collision& collision)
    : _collision(&collision),
      _contactCount(collision.contactCount()),
      _physicsType(Data::PhysicsType::Physics3D) {}

KnockCollisionWrapper::KnockCollisionWrapper(const engine::Collision2D& collision)
    : _collision2D(&collision),
      _contactCount(collision.contactCount()),
      _physicsType(Data::PhysicsType::Physics2D) {}

KnockContactPoint KnockCollisionWrapper::GetContact(int index) const {
    // The constructors set only Physics3D or Physics2D, so past this line _collision2D is the
    // pointer that was set. The index is passed on unchecked.
    if (_physicsType == Data::PhysicsType::Physics3D) return KnockContactPoint(_collision->GetContact(index));
    return KnockContactPoint(_collision2D->GetContact(index));
}

}  // namespace Knock::Data
