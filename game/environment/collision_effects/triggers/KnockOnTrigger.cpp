/*
 * Turns overlaps with trigger volumes into single contacts and feeds them to processCollision.
 * Each callback first filters the event, then builds the contact from this object and the
 * overlapping collider, and wraps it with its 2D or 3D physics type. The 2D callbacks leave the
 * filtering to passEventGate, while the 3D ones write out their own checks, with the trigger test
 * ahead of the shared interaction count.
 */
#include "game/environment/collision_effects/triggers/KnockOnTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace Knock::Triggers {

namespace TriggerVolumeContacts {

Data::KnockContactPoint Make(const engine::Component& trigger, engine::GameObject& other,
                             std::int32_t otherPhysicsMaterialID) {
    Data::KnockContactPoint contact;
    contact.Point = trigger.transform().position();
    contact.Normal = {0, 0, 0};
    contact.ThisObject = &trigger.gameObject();
    contact.OtherObject = &other;
    contact.PhysicsType = Data::PhysicsType::Physics3D;
    contact.ThisPhysicsMaterialID = 0;
    contact.OtherPhysicsMaterialID = otherPhysicsMaterialID;
    return contact;
}

std::int32_t PhysicsMaterialID(const engine::Collider& collider) {
    const auto& material = collider.sharedMaterial();
    // 0 stands for no material, the value OnTriggerEnter tests for to stop early.
    return material ? material->GetInstanceID() : 0;
}

std::int32_t PhysicsMaterialID(const engine::Collider2D& collider) {
    const auto& material = collider.sharedMaterial();
    return material ? material->GetInstanceID() : 0;
}

}  // namespace TriggerVolumeContacts

void KnockOnTriggerEnter2D::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!passEventGate()) return;
    const auto contact = TriggerVolumeContacts::Make(*this, other.gameObject(),
                                                     TriggerVolumeContacts::PhysicsMaterialID(other));
    processCollision(Data::KnockCollisionSingleContactWrapper(contact, Data::PhysicsType::Physics2D));
}

void KnockOnTriggerEnter3D::OnTriggerEnter(engine::Collider& other) {
    if (!_enabled) return;
    // High priority gets past the limit, yet its events are still counted below and so bring the
    // limit nearer for other triggers.
    if (!_highPriority && KnockManagerInstance::HasReachedPhysicsInteractionsLimit()) return;
    // A plain collider is dropped before the count, so it uses up none of the limit.
    if (!other.isTrigger()) return;
    KnockManagerInstance::IncrementPhysicsInteractionsLimit();

    const std::int32_t materialId = TriggerVolumeContacts::PhysicsMaterialID(other);
    if (materialId == 0) return;
    const auto contact = TriggerVolumeContacts::Make(*this, other.gameObject(), materialId);
    // At the noise source's own place, before any record.
    if (MainGame::Events::IEvent* sound = _hearableSound.Get()) (void)sound->TryInvoke();
    processCollision(Data::KnockCollisionSingleContactWrapper(contact, Data::PhysicsType::Physics3D));
}

void KnockOnTriggerEnter3D::OnCloned(const engine::CloneMap& map) {
    KnockSingleContactCollisionTriggerBase::OnCloned(map);
    // This field is declared in this class, so its remapping has to be added to the base's here.
    map.Remap(_hearableSound);
}

void KnockOnTriggerStay2D::OnTriggerStay2D(engine::Collider2D& other) {
    if (!passEventGate()) return;
    const auto contact = TriggerVolumeContacts::Make(*this, other.gameObject(),
                                                     TriggerVolumeContacts::PhysicsMaterialID(other));
    // Both modes are overwritten before processCollision runs, so a change made to them since the
    // last step has no effect on this one.
    _slideMode = Triggers::SlideMode::Normal;
    _rollMode = Triggers::RollMode::None;
    processCollision(Data::KnockCollisionSingleContactWrapper(contact, Data::PhysicsType::Physics2D));
}

void KnockOnTriggerStay3D::OnTriggerStay(engine::Collider& other) {
    if (!_enabled) return;
    if (!_highPriority && KnockManagerInstance::HasReachedPhysicsInteractionsLimit()) return;
    if (!other.isTrigger()) return;
    // Counted on every step that passes the checks, so one lasting overlap takes from the limit
    // again and again.
    KnockManagerInstance::IncrementPhysicsInteractionsLimit();

    const auto contact = TriggerVolumeContacts::Make(*this, other.gameObject(),
                                                     TriggerVolumeContacts::PhysicsMaterialID(other));
    _slideMode = Triggers::SlideMode::Normal;
    _rollMode = Triggers::RollMode::None;
    processCollision(Data::KnockCollisionSingleContactWrapper(contact, Data::PhysicsType::Physics3D));
}

}  // namespace Knock::Triggers
