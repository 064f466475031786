/*
 * Supplies the lookup behind the volume's enter and exit handling; null means the collider's
 * object has no antagonist body.
 */
#include "game/antagonist/zones/AntagonistTrigger.h"

#include "engine/scene/GameObject.h"

namespace MainGame::Interaction {

AntagonistBrain::AntagonistBody* AntagonistTrigger::TryGetComponent(engine::Collider& collider) const {
    return collider.gameObject().GetComponent<AntagonistBrain::AntagonistBody>();
}

}  // namespace MainGame::Interaction
