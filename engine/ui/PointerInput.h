#pragma once
// Pointer hits on the UI tree, as a real pointer would land them; the input layer and tests click through
// here. An object takes a hit when it is active in the hierarchy, one of its graphics (on the object itself)
// is enabled and a raycast target, and every canvas group that counts for it (CanvasGroup.h) blocks
// raycasts and is interactable. The first of these that fails is the reason a hit is refused, checked in
// the order of HitResult.
//
//   if (engine::UI::Click(button.gameObject()) != engine::UI::HitResult::Hit) ...
//
// A click that hits goes to the pointer-click receivers of the object, or, when it has none, of its nearest
// ancestor that has one (a click on a toggle's background reaches the toggle).

#include <string_view>

#include "engine/json/Enums.h"

namespace engine {

class GameObject;

// A component that reacts to clicks.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick() = 0;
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

}  // namespace UI
}  // namespace engine
