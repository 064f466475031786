/*
 * Turns a collision-enter message into records whose velocity can reflect how much the body's own
 * motion changed. The 2D and 3D handlers wrap their report and share handleCollision, which gates
 * the event and lets the base pick contacts. The base then calls back into buildInteractionData,
 * once per contact or per material, where the velocities are blended and the record is sent.
 */
#include "game/environment/collision_effects/triggers/KnockVelocityCollisionTrigger.h"

#include <algorithm>

namespace Knock::Triggers {

void KnockVelocityCollisionTriggerBase::Awake() {
    rigidbodyWrapper = std::make_unique<Data::KnockRigidbodyWrapper>(gameObject());
}

void KnockVelocityCollisionTriggerBase::handleCollision(const Data::KnockCollisionWrapper& collision) {
    if (!passEventGate()) return;
    processCollision(collision);
}

void KnockVelocityCollisionTriggerBase::buildInteractionData(
    Objects::IKnockObject& target, const Data::KnockCollisionWrapper& /*collision*/,
    const Data::KnockContactPoint& contactPoint, const Data::VelocityData& myVelocityData,
    const Data::VelocityData& otherVelocityData, const std::optional<TagLibrary::KnockTagMask>& tagMask,
    float compositionValue) {
    // A message cannot come before Awake, but a trigger driven by hand may.
    if (!rigidbodyWrapper) rigidbodyWrapper = std::make_unique<Data::KnockRigidbodyWrapper>(gameObject());
    const Data::VelocityData now = rigidbodyWrapper->GetCurrentVelocityData(contactPoint.Point);
    const engine::Vector3 relative =
        myVelocityData.TotalPointVelocity() - otherVelocityData.TotalPointVelocity();
    // The velocity handed in by the base minus the body's velocity read now, both at the contact
    // point. With 6 handed in and 1 now, the change is 5.
    const engine::Vector3 change = myVelocityData.TotalPointVelocity() - now.TotalPointVelocity();
    // The setter and the field accept any number, so the limit is applied here; outside 0 to 1 the
    // blend would overshoot both velocities.
    const float influence = std::clamp(_velocityChangeInfluence, 0.0f, 1.0f);

    Data::InteractionData data;
    data.InteractionType = Data::InteractionData::InteractionTypeCollision;
    // With a relative velocity of 4, a change of 5 and influence 0.5, this gives 4 + (5 - 4) * 0.5
    // = 4.5.
    data.Velocity = relative + (change - relative) * influence;
    data.Point = contactPoint.Point;
    data.Normal = contactPoint.Normal;
    data.TagMask = tagMask;
    data.CompositionValue = compositionValue;
    data.ThisObject = contactPoint.ThisObject;
    data.OtherObject = contactPoint.OtherObject;
    sendInteraction(data, target);
}

void KnockVelocityCollisionTrigger2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    handleCollision(Data::KnockCollisionWrapper(collision));
}

void KnockVelocityCollisionTrigger3D::OnCollisionEnter(const engine::Collision& collision) {
    handleCollision(Data::KnockCollisionWrapper(collision));
}

}  // namespace Knock::Triggers
