/*
 * Turns physics trigger messages into door events. No count is kept, so an agent with two
 * colliders on its object is reported once for each.
 */
#include "game/interaction/DoorsAgentTrigger.h"

#include "engine/physics/Collider.h"

namespace MainGame::Interaction {

void DoorsAgentTrigger::OnTriggerEnter(engine::Collider& other) {
    if (auto* agent = other.gameObject().GetComponent<IDoorsOpening>()) OnCharacterEnter.Invoke(*agent);
}

void DoorsAgentTrigger::OnTriggerExit(engine::Collider& other) {
    if (auto* agent = other.gameObject().GetComponent<IDoorsOpening>()) OnCharacterExit.Invoke(*agent);
}

}  // namespace MainGame::Interaction
