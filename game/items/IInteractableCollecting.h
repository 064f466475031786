#pragma once
// An interactable that items are picked up from (a storage spot): the hints follow its pick-ups.

#include "game/interaction/IInteractable.h"
#include "game/player/IItemStoring.h"

namespace MainGame::Items {

class IInteractableCollecting : public virtual IPickingUp, public virtual Interaction::IInteractable {};

}  // namespace MainGame::Items
