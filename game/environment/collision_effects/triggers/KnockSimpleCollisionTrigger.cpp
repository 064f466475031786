/*
 * Turns the start of a collision into one record without reading the report, so the 2D and 3D
 * callbacks share a single path.
 */
#include "game/environment/collision_effects/triggers/KnockSimpleCollisionTrigger.h"

#include "engine/scene/Transform.h"

namespace Knock::Triggers {

void KnockSimpleCollisionTriggerBase::handleCollision() {
    // Runs before the target check, so the gate is consulted even when there is no target.
    if (!passEventGate()) return;
    Objects::KnockObjectBase* target = _target.Get();
    if (!target) return;
    const engine::Vector3 position = transform().position();
    const Data::VelocityData velocity = target->GetVelocityDataAtPoint(position);

    Data::InteractionData data;
    data.InteractionType = Data::InteractionData::InteractionTypeCollision;
    data.Velocity = velocity.TotalPointVelocity();
    // The velocity was sampled at this same position, so both describe one point.
    data.Point = position;
    data.Normal = engine::Vector3(0, 0, 0);
    data.CompositionValue = 1.0f;
    KnockManagerInstance::ProcessInteraction(data, target);
}

void KnockSimpleCollisionTrigger2D::OnCollisionEnter2D(const engine::Collision2D& /*collision*/) {
    handleCollision();
}

void KnockSimpleCollisionTrigger3D::OnCollisionEnter(const engine::Collision& /*collision*/) {
    handleCollision();
}

}  // namespace Knock::Triggers
