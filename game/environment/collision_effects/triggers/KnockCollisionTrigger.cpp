#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"
#include "game/environment/SurfaceManager.h"

namespace Knock::Triggers {

void KnockCollisionTrigger2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!passEventGate()) return;
    processCollision(Data::KnockCollisionWrapper(collision));
}

void KnockCollisionTrigger3D::OnCollisionEnter(const engine::Collision& collision) {
    if (!passEventGate()) return;
    // Made for every event that passed the gate, whatever its contacts give, at the noise source's own place.
    if (MainGame::Events::IEvent* sound = _hearableSound.Get()) (void)sound->TryInvoke();
    // The other body's object, as the report names it (a child collider's own tag is not read).
    if (collision.transform().gameObject().CompareTag(CustomSurfaceTag)) {
        GetCustomSurface(collision);
        return;
    }
    processCollision(Data::KnockCollisionWrapper(collision));
}

void KnockCollisionTrigger3D::GetCustomSurface(const engine::Collision& collision) {
    if (!_surfaceManager || collision.contactCount() == 0) return;
    const TagLibrary::KnockTagMask mask = _surfaceManager->GetKnockTagMask(collision);
    const engine::ContactPoint& contact = collision.GetContact(0);
    engine::GameObject* thisObject = contact.thisCollider ? &contact.thisCollider->gameObject() : nullptr;
    Objects::IKnockObject* target = getKnockObject(thisObject);
    if (!target) return;
    const Data::VelocityData velocity = target->GetVelocityDataAtPoint(contact.point);

    Data::InteractionData data;
    data.InteractionType = Data::InteractionData::InteractionTypeCollision;
    // The body's own linear velocity: the surface's motion and the spin are not part of it.
    data.Velocity = velocity.LinearVelocity;
    data.Point = contact.point;
    data.Normal = contact.normal;
    data.TagMask = mask;
    data.CompositionValue = 1.0f;
    data.ThisObject = thisObject;
    data.OtherObject = contact.otherCollider ? &contact.otherCollider->gameObject() : nullptr;
    KnockManagerInstance::ProcessInteraction(data, target);
}

void KnockCollisionTrigger3D::OnCloned(const engine::CloneMap& map) {
    KnockCollisionTriggerBase::OnCloned(map);
    map.Remap(_hearableSound);
}

}  // namespace Knock::Triggers
