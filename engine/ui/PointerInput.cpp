/*
 * Decides whether an object takes a pointer hit and, for a click, passes it on to the handlers at
 * or above that object. Click acts only on a full Hit and otherwise returns the refusal unchanged.
 */
#include "engine/ui/PointerInput.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine::UI {

HitResult HitTest(const GameObject& target) {
    if (!target.activeInHierarchy()) return HitResult::Inactive;
    bool anyGraphic = false;
    bool anyTarget = false;
    for (const Graphic* graphic : target.GetComponents<Graphic>()) {
        // Disabled graphics are left out before either flag is set, so an object with only those
        // gives NoGraphic, not NotRaycastTarget.
        if (!graphic->enabled()) continue;
        anyGraphic = true;
        anyTarget = anyTarget || graphic->raycastTarget();
    }
    if (!anyGraphic) return HitResult::NoGraphic;
    if (!anyTarget) return HitResult::NotRaycastTarget;
    if (!CanvasGroup::BlocksRaycasts(target)) return HitResult::NotBlockingRaycasts;
    if (!CanvasGroup::IsInteractable(target)) return HitResult::NotInteractable;
    return HitResult::Hit;
}

HitResult Click(GameObject& target) {
    const HitResult result = HitTest(target);
    if (result != HitResult::Hit) return result;
    // The receiver found is not looked at: Hit is returned even when nothing listens.
    SendUpwards<IPointerClickHandler>(target, [](IPointerClickHandler& h) { h.OnPointerClick(); });
    return result;
}

}  // namespace engine::UI
