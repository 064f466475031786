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

namespace {

// A receiver with the life of the component it is, so a receiver that an earlier one destroyed is skipped.
struct Receiver {
    IPointerClickHandler* handler;
    std::shared_ptr<const ObjectLife> life;
};

// A receiver hears clicks while it lives and, for a behaviour, while it is active and enabled.
bool Listens(const Receiver& receiver) {
    if (receiver.life && !receiver.life->alive) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(receiver.handler);
    return !behaviour || behaviour->isActiveAndEnabled();
}

}  // namespace

HitResult Click(GameObject& target) {
    const HitResult result = HitTest(target);
    if (result != HitResult::Hit) return result;
    for (const Transform* t = &target.transform(); t; t = t->parent()) {
        std::vector<Receiver> receivers;
        for (IPointerClickHandler* handler : t->gameObject().GetComponents<IPointerClickHandler>()) {
            const auto* object = dynamic_cast<const Object*>(handler);
            Receiver receiver{handler, object ? object->Life() : nullptr};
            if (Listens(receiver)) receivers.push_back(std::move(receiver));
        }
        if (receivers.empty()) continue;
        for (const Receiver& receiver : receivers) {
            if (!Listens(receiver)) continue;  // an earlier receiver switched it off or destroyed it
            try {
                receiver.handler->OnPointerClick();
            } catch (const std::exception& error) {
                Log::Exception(error, dynamic_cast<const Object*>(receiver.handler));
            }
        }
        break;
    }
    return result;
}

}  // namespace engine::UI
