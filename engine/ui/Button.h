#pragma once
// A button: raises onClick when clicked, and onPointerDown/onPointerUp as the pointer presses and releases
// it, each only while it is active, enabled and interactable (Selectable.h). The transition says how its
// graphic shows the states; headless it is only stored.
//
// Content ("type": "Button"): "interactable" (true), "transition" ("ColorTint": "None" or "ColorTint").

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/json/Enums.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Selectable.h"

namespace engine {

enum class ButtonTransition { None, ColorTint };
HUSH_ENUM_NAMES(ButtonTransition, None, ColorTint)

class Button : public Selectable,
               public IPointerClickHandler,
               public IPointerDownHandler,
               public IPointerUpHandler {
public:
    Button() = default;
    // A copy has the settings, not the subscribers.
    Button(const Button& other) : Selectable(other), _transition(other._transition) {}
    HUSH_CLONABLE(Button)

    Event<> onClick;
    Event<> onPointerDown;
    Event<> onPointerUp;

    [[nodiscard]] ButtonTransition transition() const { return _transition; }
    void SetTransition(ButtonTransition transition) { _transition = transition; }
    [[nodiscard]] bool isPressed() const { return _pressed; }

    void OnPointerClick() override;
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    static void Describe(Fields<Button>& f) {
        f.Base<Selectable>().Field("transition", &Button::_transition);
    }

protected:
    void OnDisable() override { _pressed = false; }

private:
    [[nodiscard]] bool Works() const { return isActiveAndEnabled() && IsInteractable(); }

    ButtonTransition _transition = ButtonTransition::ColorTint;
    bool _pressed = false;
};

}  // namespace engine
