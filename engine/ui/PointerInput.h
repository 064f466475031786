#pragma once
// Pointer events and the per-object hit test. The pointer's own test, with positions, canvases and what
// covers what, is UI::Raycast (Canvas.h); UiPointer and UiDriver dispatch through it. Here, an object takes a
// hit when it is active in the hierarchy, one of its graphics (on the object itself)
// is enabled and a raycast target, and every canvas group that counts for it (CanvasGroup.h) blocks
// raycasts and is interactable. The first of these that fails is the reason a hit is refused, checked in
// the order of HitResult.
//
//   if (engine::UI::Click(button.gameObject()) != engine::UI::HitResult::Hit) ...
//
// A click that hits goes to the pointer-click receivers of the object, or, when it has none, of its nearest
// ancestor that has one (a click on a toggle's background reaches the toggle).

#include <exception>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

// A component that reacts to clicks.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
};

class Camera;

// Where the pointer is, in screen pixels (Canvas.h), where it went down, and how far it moved since the last
// event; and the camera whose ray reached what was pressed (a world object or a world canvas; null for a
// screen canvas).
struct PointerEventData {
    Vector2 position{0, 0};
    Vector2 pressPosition{0, 0};
    Vector2 delta{0, 0};
    const Camera* pressEventCamera = nullptr;
};

// Components that react to the pointer going down or up on them, and to a drag that began on them. Like a
// click, each event goes to the nearest object at or above the one hit that has a receiver of its kind.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& data) = 0;
};

namespace UI {

enum class HitResult {
    Hit,
    Inactive,             // the object is not active in the hierarchy
    NoGraphic,            // no enabled graphic on the object
    NotRaycastTarget,     // its graphics ignore pointer hits
    NotBlockingRaycasts,  // a canvas group lets hits through
    NotInteractable,      // a canvas group takes no input
};
HUSH_ENUM_NAMES(HitResult, Hit, Inactive, NoGraphic, NotRaycastTarget, NotBlockingRaycasts, NotInteractable)

// Whether a pointer on `target` hits it, or why not. Changes nothing.
[[nodiscard]] HitResult HitTest(const GameObject& target);

// Hit-tests `target` and, on a hit, sends the click to its receivers (in component order; a receiver that
// throws is logged and the others still get the click). Returns the hit test's result.
HitResult Click(GameObject& target);

// Sends an event to the receivers of kind `Handler` on the nearest object at or above `target` that has one
// listening (alive and, for a behaviour, active and enabled), in component order; a receiver that throws is
// logged and the others still get it. Returns the object that received it, or null.
template <class Handler, class Send>
GameObject* SendUpwards(GameObject& target, Send send);
// The object SendUpwards would send to, without sending; null when none listens.
template <class Handler>
GameObject* ReceiverAbove(GameObject& target);

}  // namespace UI
}  // namespace engine

namespace engine::UI {
namespace pointer_detail {

// A receiver with the life of the component it is, so one that an earlier receiver destroyed is skipped.
template <class Handler>
struct Receiver {
    Handler* handler;
    std::shared_ptr<const ObjectLife> life;
};

template <class Handler>
bool Listens(const Receiver<Handler>& receiver) {
    if (receiver.life && !receiver.life->alive) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(receiver.handler);
    return !behaviour || behaviour->isActiveAndEnabled();
}

}  // namespace pointer_detail

template <class Handler>
GameObject* ReceiverAbove(GameObject& target) {
    for (const Transform* t = &target.transform(); t; t = t->parent()) {
        for (Handler* handler : t->gameObject().template GetComponents<Handler>()) {
            const auto* object = dynamic_cast<const Object*>(handler);
            if (pointer_detail::Listens(
                    pointer_detail::Receiver<Handler>{handler, object ? object->Life() : nullptr}))
                return &t->gameObject();
        }
    }
    return nullptr;
}

template <class Handler, class Send>
GameObject* SendUpwards(GameObject& target, Send send) {
    using pointer_detail::Receiver;
    for (const Transform* t = &target.transform(); t; t = t->parent()) {
        std::vector<Receiver<Handler>> receivers;
        for (Handler* handler : t->gameObject().template GetComponents<Handler>()) {
            const auto* object = dynamic_cast<const Object*>(handler);
            Receiver<Handler> receiver{handler, object ? object->Life() : nullptr};
            if (pointer_detail::Listens(receiver)) receivers.push_back(std::move(receiver));
        }
        if (receivers.empty()) continue;
        for (const Receiver<Handler>& receiver : receivers) {
            if (!pointer_detail::Listens(receiver)) continue;  // an earlier receiver switched it off
            try {
                send(*receiver.handler);
            } catch (const std::exception& error) {
                Log::Exception(error, dynamic_cast<const Object*>(receiver.handler));
            }
        }
        return &t->gameObject();
    }
    return nullptr;
}

}  // namespace engine::UI
