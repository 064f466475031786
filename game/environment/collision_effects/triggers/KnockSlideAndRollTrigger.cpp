/*
 * Reports lasting contacts on each stay callback once the event gate passes. Ordinary contacts go
 * to the base's processing, which uses the header's slide and roll rules; in 3D, objects with the
 * custom surface tag take a separate path that builds its records here.
 */
#include "game/environment/collision_effects/triggers/KnockSlideAndRollTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"

namespace Knock::Triggers {

void KnockSlideAndRollTrigger2D::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!passEventGate()) return;
    processCollision(Data::KnockCollisionWrapper(collision));
}

void KnockSlideAndRollTrigger3D::OnCollisionStay(const engine::Collision& collision) {
    if (!passEventGate()) return;
    // The custom path replaces the usual one: even if it sends nothing, there is no fallback to
    // processCollision.
    if (collision.transform().CompareTag(CustomSurfaceTag)) {
        GetCustomSurface(collision);
        return;
    }
    processCollision(Data::KnockCollisionWrapper(collision));
}

void KnockSlideAndRollTrigger3D::GetCustomSurface(const engine::Collision& collision) {
    // The contact count must be checked before GetContact(0) below.
    if (!_surfaceManager || collision.contactCount() == 0) return;
    const TagLibrary::KnockTagMask mask = _surfaceManager->GetKnockTagMask(collision);
    const engine::ContactPoint& contact = collision.GetContact(0);
    engine::GameObject* own = contact.thisCollider ? &contact.thisCollider->gameObject() : nullptr;
    Objects::IKnockObject* target = getKnockObject(own);
    if (!target) return;

    const Data::VelocityData velocity = target->GetVelocityDataAtPoint(contact.point);
    Data::InteractionData record;
    record.Point = contact.point;
    record.Normal = contact.normal;
    record.TagMask = mask;
    record.CompositionValue = 1.0f;
    record.ThisObject = own;
    record.OtherObject = contact.otherCollider ? &contact.otherCollider->gameObject() : nullptr;

    if (_slideMode != Triggers::SlideMode::None) {
        record.InteractionType = Data::InteractionData::InteractionTypeSlide;
        // This is the object's own linear velocity; the other body's motion is not subtracted,
        // unlike in buildInteractionData.
        record.Velocity = velocity.LinearVelocity;
        sendContinuousInteraction(record, *target);
    }
    if (_rollMode != Triggers::RollMode::None) {
        // At speed 4 the factor is 1 - 0.4 = 0.6; from speed 10 it is 0 and no roll is sent.
        const float factor = RollFactor(engine::Vector::Magnitude(velocity.LinearVelocity));
        if (factor > 0) {
            // Read afresh for the roll, after the slide's handlers ran.
            const Data::VelocityData now = target->GetVelocityDataAtPoint(contact.point);
            // The slide's record is reused with only type and velocity replaced; the factor still
            // comes from the first velocity reading.
            record.InteractionType = Data::InteractionData::InteractionTypeRoll;
            record.Velocity = now.TangentialVelocity * factor;
            sendContinuousInteraction(record, *target);
        }
    }
}

}  // namespace Knock::Triggers
