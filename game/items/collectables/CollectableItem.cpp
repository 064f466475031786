/*
 * Carries a trinket from available to collected. Interact records the take and tells the
 * listeners, while a restored state comes in through MoveToState without any event and takes
 * effect at the following Initialize.
 */
#include "game/items/collectables/CollectableItem.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace MainGame::Items {

using Serialization::CollectableState;

// The events are not copied, so a copy starts without the original's listeners. IInteractable is a
// virtual base, which this most derived class must initialise itself.
CollectableItem::CollectableItem(const CollectableItem& other)
    : Interaction::IInteractable(other),
      Interaction::InteractableEntity(other),
      Interaction::IInteractableSwitcher<CollectableState>(other),
      Interaction::IStateSwitcher<CollectableState>(other),
      _mesh(other._mesh),
      _state(other._state) {}

void CollectableItem::Initialize() {
    SetActiveIcon(false);
    if (IsCollected()) OnCollectedInitialize();
}

void CollectableItem::OnCollectedInitialize() {
    SetIsAvailable(false);
}

void CollectableItem::MoveToState(CollectableState state) {
    _state = state;
}

void CollectableItem::Interact(Character::Player&) {
    // Set before the events, so a listener reading StateTitle or IsCollected already sees the
    // take.
    _state = CollectableState::Collected;
    _onChangeState.Invoke(CollectableState::Collected);
    OnCollect.Invoke();
    SetIsAvailable(false);
}

void CollectableItem::OnAvailableChange() {
    SetActiveIcon(false);
    if (_mesh) _mesh->SetActive(IsAvailable());
    const int layer = engine::LayerMask::NameToLayer(IsAvailable() ? "Interaction" : "Ignore Raycast");
    // A negative layer number leaves the object on its present layer.
    if (layer >= 0) gameObject().SetLayer(layer);
}

}  // namespace MainGame::Items
