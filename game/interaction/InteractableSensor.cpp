/*
 * Turns collider enter and exit callbacks into a list with one tallied entry per interactable,
 * updated before the matching event is raised so that listeners read the new Count().
 */
#include "game/interaction/InteractableSensor.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace MainGame::Interaction {

bool InteractableSensor::Contains(const IInteractable& interactable) const {
    return std::ranges::any_of(_interactables,
                               [&](const auto& entry) { return entry.first.Get() == &interactable; });
}

void InteractableSensor::OnTriggerEnter(engine::Collider& other) {
    auto* interactable = other.gameObject().GetComponent<IInteractable>();
    if (!interactable) return;
    auto found = std::ranges::find_if(_interactables,
                                      [&](const auto& entry) { return entry.first.Get() == interactable; });
    if (found == _interactables.end()) {
        _interactables.emplace_back(engine::Ref<IInteractable>(interactable), 1);
    } else {
        // A further collider of the same object raises its tally, not Count(): two colliders of
        // one object give one entry holding 2.
        ++found->second;
    }
    OnInteractableEnter.Invoke();
}

void InteractableSensor::OnTriggerExit(engine::Collider& other) {
    auto* interactable = other.gameObject().GetComponent<IInteractable>();
    if (!interactable) return;
    auto found = std::ranges::find_if(_interactables,
                                      [&](const auto& entry) { return entry.first.Get() == interactable; });
    // From a tally of 2, the first exit leaves 1 and keeps the entry; the second reaches 0 and
    // removes it.
    if (found != _interactables.end() && --found->second <= 0) _interactables.erase(found);
    OnInteractableExit.Invoke();
}

}  // namespace MainGame::Interaction
