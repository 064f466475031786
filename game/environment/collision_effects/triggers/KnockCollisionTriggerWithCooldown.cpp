/*
 * Puts the 2D and 3D collision callbacks through one shared filter and passes what gets through to
 * processCollision.
 */
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerWithCooldown.h"

#include "engine/core/Time.h"

namespace Knock::Triggers {

void KnockCollisionTriggerWithCooldownBase::handleCollision(const Data::KnockCollisionWrapper& collision) {
    const float now = engine::Time::time();
    if (!_enabled) return;
    // With a cooldown of 0.5 and the last handled event at 2.0, one at 2.4 is dropped and one at
    // 2.5 goes on.
    if (now - lastCollisionTime < cooldown) return;
    if (!_highPriority && KnockManagerInstance::HasReachedPhysicsInteractionsLimit()) return;
    // Time and count are taken before processing, so a collision that yields no record still uses
    // up both.
    lastCollisionTime = now;
    KnockManagerInstance::IncrementPhysicsInteractionsLimit();
    processCollision(collision);
}

void KnockCollisionTriggerWithCooldown2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    handleCollision(Data::KnockCollisionWrapper(collision));
}

void KnockCollisionTriggerWithCooldown3D::OnCollisionEnter(const engine::Collision& collision) {
    handleCollision(Data::KnockCollisionWrapper(collision));
}

}  // namespace Knock::Triggers
