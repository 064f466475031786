/*
 * Runs the guarded use of world objects and keeps their layer in step with their availability.
 */
#include "game/interaction/EnvironmentInteraction.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

void EnvironmentInteraction::Interact(Character::Player& actor) {
    if (!CanInteract()) return;
    // The effect comes first, so OnInteracted listeners see its result.
    OnInteract(actor);
    OnInteracted.Invoke();
}

void EnvironmentInteraction::OnAvailableChange() {
    const int layer = engine::LayerMask::NameToLayer(IsAvailable() ? "InteractionView" : "Ignore Raycast");
    // A negative index means no such layer, and the object keeps its current one.
    if (layer >= 0) gameObject().SetLayer(layer);
}

void FakeInteraction::OnInteract(Character::Player&) {
    Extensions::ExtensionUtilities::Invoke(_startInteraction);
}

}  // namespace MainGame::Interaction
