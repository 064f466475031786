#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick() {
    if (Works()) onClick.Invoke();
}

void Button::OnPointerDown(const PointerEventData& /*data*/) {
    if (!Works()) return;
    _pressed = true;
    onPointerDown.Invoke();
}

// A release reaches the button even after it stopped being interactable, so a press never stays stuck.
void Button::OnPointerUp(const PointerEventData& /*data*/) {
    if (!_pressed) return;
    _pressed = false;
    if (isActiveAndEnabled()) onPointerUp.Invoke();
}

}  // namespace engine
