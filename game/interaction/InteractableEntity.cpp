/*
 * Keeps an interactable's availability, visibility and world icon in step, and supplies the
 * refusing TryApplyTo for each kind of target. Flags are stored before their events are raised, so
 * a handler that reads them back gets the new state.
 */
#include "game/interaction/InteractableEntity.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace MainGame::Interaction {

InteractableEntity::InteractableEntity(const InteractableEntity& other)
    : IInteractable(other),
      engine::Behaviour(other),
      _icon(other._icon),
      _data(other._data),
      _isAvailable(other._isAvailable),
      _isVisible(other._isVisible),
      _isVisibleAvailableOnly(other._isVisibleAvailableOnly) {}

void InteractableEntity::SetIsAvailable(bool value) {
    _isAvailable = value;
    SetActiveIcon(value);
    // Runs before the availability hook and event, so their handlers find both flags already
    // updated.
    if (_isVisibleAvailableOnly) {
        _isVisible = value;
        OnVisibleChanged.Invoke(value);
    }
    OnAvailableChange();
    OnAvailableChanged.Invoke(value);
}

bool InteractableEntity::TrySetVisible(bool value) {
    // With following on and availability true, a request for false is refused, while true passes
    // and raises OnVisibleChanged again.
    if (_isVisibleAvailableOnly && value != _isAvailable) return false;
    _isVisible = value;
    OnVisibleChanged.Invoke(value);
    return true;
}

void InteractableEntity::SetActiveIcon(bool active) {
    if (_icon) _icon->gameObject().SetActive(active);
}

// Each use defines one overload. A slot declared in the header but not listed here has no body,
// and the program fails to link.
#define HUSH_DEFAULT_SLOT(Target)                                      \
    bool InteractableEntity::TryApplyTo(Target&, Character::Player&) { \
        return false;                                                  \
    }
HUSH_DEFAULT_SLOT(Workbench)
HUSH_DEFAULT_SLOT(YsoldeBeforeCureInteraction)
HUSH_DEFAULT_SLOT(YsoldeInvestigationInteraction)
HUSH_DEFAULT_SLOT(BurntTree)
HUSH_DEFAULT_SLOT(FuseBox)
HUSH_DEFAULT_SLOT(ReedBeds)
HUSH_DEFAULT_SLOT(CircusCannon)
HUSH_DEFAULT_SLOT(Fan)
HUSH_DEFAULT_SLOT(PipeNoValve)
HUSH_DEFAULT_SLOT(PlateValves)
HUSH_DEFAULT_SLOT(GasolineTank)
HUSH_DEFAULT_SLOT(Pump)
HUSH_DEFAULT_SLOT(StuckZipper)
HUSH_DEFAULT_SLOT(Chains)
HUSH_DEFAULT_SLOT(Cauldron)
HUSH_DEFAULT_SLOT(TableInteraction)
HUSH_DEFAULT_SLOT(BoomboxInteraction)
#undef HUSH_DEFAULT_SLOT

void DefaultDeactivator::Deactivate() {
    if (_interactable) _interactable->gameObject().SetActive(false);
}

}  // namespace MainGame::Interaction
