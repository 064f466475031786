/*
 * Turns pointer events into button and stick values on a touch joystick. The joystick is looked up
 * by tag for each send, so no pointer to it is kept between events. The controls remember what
 * they last passed on, which spares repeated sends.
 */
#include "engine/ui/TouchInput.h"

#include "engine/input/Controller.h"
#include "engine/input/InputManager.h"

namespace engine {
namespace {

TouchJoystick* Joystick(const std::string& tag) {
    InputManager* input = InputManager::TryCurrent();
    return input ? dynamic_cast<TouchJoystick*>(input->FindCustomController(tag)) : nullptr;
}

}  // namespace

void TouchButton::Set(bool pressed) {
    if (_held == pressed) return;
    _held = pressed;
    if (TouchJoystick* touch = Joystick(_controller)) touch->SetButtonValue(_button, pressed);
}

void TouchButton::OnPointerDown(const PointerEventData& /*data*/) {
    if (isActiveAndEnabled()) Set(true);
}

// Not gated on being active, unlike the press, so a held button can still be let go.
void TouchButton::OnPointerUp(const PointerEventData& /*data*/) {
    Set(false);
}

void TouchButton::OnDisable() {
    Set(false);
}

void TouchStick::OnDrag(const PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    // A zero or negative radius counts as one pixel, which keeps the division valid.
    const float radius = _radius > 0 ? _radius : 1.0f;
    Vector2 value = (data.position - data.pressPosition) / radius;
    const float length = glm::length(value);
    // Only the length is limited, not the direction: with radius 100, a drag of (300, 400) gives
    // (3, 4), length 5, and is sent as (0.6, 0.8).
    if (length > 1) value /= length;
    Send(value);
}

void TouchStick::Send(Vector2 value) {
    if (value == _value) return;
    _value = value;
    if (TouchJoystick* touch = Joystick(_controller)) touch->SetStick(_stick, value);
}

void TouchLookArea::LateUpdate() {
    const bool any = _frameDrag != Vector2(0, 0);
    // _sent lets one more send through after the last drag. With sensitivity 1, a frame's drag of
    // (3, 0) sends (3, 0), the next idle frame sends (0, 0), and later idle frames send nothing.
    if (any || _sent) {
        if (TouchJoystick* touch = Joystick(_controller)) touch->SetStick(_stick, _frameDrag * _sensitivity);
    }
    _sent = any;
    _frameDrag = {0, 0};
}

void TouchLookArea::OnDisable() {
    if (_sent) {
        if (TouchJoystick* touch = Joystick(_controller)) touch->ReleaseStick(_stick);
    }
    _sent = false;
    _frameDrag = {0, 0};
}

}  // namespace engine
