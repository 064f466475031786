/*
 * Binds five kinds of collision trigger, each in a 2D and a 3D variant, to the string names by
 * which engine::Content knows them. It is one flat list of registrations that reads no state and
 * returns nothing.
 */
#include "game/environment/collision_effects/triggers/KnockTriggerContent.h"

#include "engine/content/Content.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerWithCooldown.h"
#include "game/environment/collision_effects/triggers/KnockSimpleCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockSpeculativeCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockVelocityCollisionTrigger.h"

namespace Knock::Triggers {

void RegisterKnockTriggerContent() {
    using engine::Content;
    // The name is a literal separate from the template argument, so renaming a class leaves its
    // registered name as it was.
    Content::RegisterComponent<KnockCollisionTrigger2D>("KnockCollisionTrigger2D");
    Content::RegisterComponent<KnockCollisionTrigger3D>("KnockCollisionTrigger3D");
    Content::RegisterComponent<KnockCollisionTriggerWithCooldown2D>("KnockCollisionTriggerWithCooldown2D");
    Content::RegisterComponent<KnockCollisionTriggerWithCooldown3D>("KnockCollisionTriggerWithCooldown3D");
    Content::RegisterComponent<KnockSimpleCollisionTrigger2D>("KnockSimpleCollisionTrigger2D");
    Content::RegisterComponent<KnockSimpleCollisionTrigger3D>("KnockSimpleCollisionTrigger3D");
    // The two variants override different physics messages, OnCollisionEnter2D and
    // OnCollisionEnter, so swapping the types here would leave each name listening to the other
    // kind of physics.
    Content::RegisterComponent<KnockVelocityCollisionTrigger2D>("KnockVelocityCollisionTrigger2D");
    Content::RegisterComponent<KnockVelocityCollisionTrigger3D>("KnockVelocityCollisionTrigger3D");
    Content::RegisterComponent<KnockSpeculativeCollisionTrigger2D>("KnockSpeculativeCollisionTrigger2D");
    Content::RegisterComponent<KnockSpeculativeCollisionTrigger3D>("KnockSpeculativeCollisionTrigger3D");
}

}  // namespace Knock::Triggers
