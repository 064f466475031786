/*
 * Feeds both enter and stay callbacks into the same handler, because the remembered contact
 * places, not the kind of callback, decide what is new.
 */
#include "game/environment/collision_effects/triggers/KnockSpeculativeCollisionTrigger.h"

namespace Knock::Triggers {

void KnockSpeculativeCollisionTrigger2D::OnCollisionEnter2D(const engine::Collision2D& collision) {
    handleCollision(Data::KnockCollisionWrapper(collision));
}
void KnockSpeculativeCollisionTrigger2D::OnCollisionStay2D(const engine::Collision2D& collision) {
    handleCollision(Data::KnockCollisionWrapper(collision));
}

void KnockSpeculativeCollisionTrigger3D::OnCollisionEnter(const engine::Collision& collision) {
    handleCollision(Data::KnockCollisionWrapper(collision));
}
// A contact that first appears during a stay can therefore still send a record.
void KnockSpeculativeCollisionTrigger3D::OnCollisionStay(const engine::Collision& collision) {
    handleCollision(Data::KnockCollisionWrapper(collision));
}

}  // namespace Knock::Triggers
