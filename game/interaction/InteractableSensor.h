#pragma once
// The trigger volume the player carries: counts, per interactable, how many of its colliders are inside, so
// that the interactor casts no ray while nothing usable is near.

#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/interaction/IInteractable.h"

namespace MainGame::Interaction {

class InteractableSensor final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<InteractableSensor>&) {}

    engine::Event<> OnInteractableEnter;
    engine::Event<> OnInteractableExit;

    [[nodiscard]] int Count() const { return static_cast<int>(_interactables.size()); }
    [[nodiscard]] bool Contains(const IInteractable& interactable) const;

    // Colliders whose own object carries no IInteractable are ignored.
    void OnTriggerEnter(engine::Collider& other) override;
    // Raises OnInteractableExit whether or not the interactable was counted.
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Few entries at a time; kept as weak refs so a destroyed object never dangles.
    std::vector<std::pair<engine::Ref<IInteractable>, int>> _interactables;
};

}  // namespace MainGame::Interaction
