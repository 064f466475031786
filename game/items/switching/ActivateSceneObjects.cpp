/*
 * Forwards a single on/off switch to a list of targets, either in both directions or, for
 * OnlyDisable, just when switching off.
 */
#include "game/items/switching/ActivateSceneObjects.h"

namespace MainGame {

void ActivateSceneObjects::SetActive(bool active) {
    for (const auto& object : _objects)
        if (engine::GameObject* target = object.Get()) target->SetActive(active);
}

void OnlyDisable::SetActive(bool active) {
    if (active) return;
    for (const auto& activatable : _activatables)
        if (IActivatable* target = activatable.Get()) target->SetActive(false);
}

}  // namespace MainGame
