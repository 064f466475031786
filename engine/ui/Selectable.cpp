/*
 * Combines a widget's own flag with its canvas groups' answer.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::IsInteractable(gameObject());
}

}  // namespace engine
