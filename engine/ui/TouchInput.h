#pragma once
// On-screen touch controls as UI nodes, feeding the touch joystick of the input map (engine/input): the
// controller found by its tag in InputManager::Current() when the pointer acts (none there: nothing happens).
//   TouchButton    holds a named button of the joystick while the pointer presses it
//   TouchStick     a virtual stick: the drag from the press point over `radius` pixels, at most 1 long
//   TouchLookArea  passes each frame's drag, times `sensitivity`, as a stick's value (0 without a drag)
// Each lets go when the pointer comes up, the drag ends, or it is disabled.
//
// Content: "TouchButton": "controller" ("Touch"), "button"; "TouchStick": "controller", "stick", "radius"
// (100); "TouchLookArea": "controller", "stick", "sensitivity" (1).

#include <string>

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerInput.h"

namespace engine {

class TouchJoystick;

class TouchButton : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    TouchButton() = default;
    HUSH_CLONABLE(TouchButton)

    [[nodiscard]] const std::string& button() const { return _button; }
    void SetButton(std::string button) { _button = std::move(button); }
    [[nodiscard]] bool held() const { return _held; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;

    static void Describe(Fields<TouchButton>& f) {
        f.Field("controller", &TouchButton::_controller).Field("button", &TouchButton::_button);
    }

protected:
    void OnDisable() override;

private:
    void Set(bool pressed);

    std::string _controller = "Touch";
    std::string _button;
    bool _held = false;
};

class TouchStick : public Behaviour, public IDragHandler, public IEndDragHandler, public IPointerUpHandler {
public:
    TouchStick() = default;
    HUSH_CLONABLE(TouchStick)

    void SetStick(std::string stick) { _stick = std::move(stick); }
    void SetRadius(float radius) { _radius = radius; }
    // The value last sent.
    [[nodiscard]] Vector2 value() const { return _value; }

    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& /*data*/) override { Send({0, 0}); }
    void OnPointerUp(const PointerEventData& /*data*/) override { Send({0, 0}); }

    static void Describe(Fields<TouchStick>& f) {
        f.Field("controller", &TouchStick::_controller)
            .Field("stick", &TouchStick::_stick)
            .Field("radius", &TouchStick::_radius);
    }

protected:
    void OnDisable() override { Send({0, 0}); }

private:
    void Send(Vector2 value);

    std::string _controller = "Touch";
    std::string _stick;
    float _radius = 100;
    Vector2 _value{0, 0};
};

class TouchLookArea : public Behaviour, public IDragHandler, public IEndDragHandler {
public:
    TouchLookArea() = default;
    HUSH_CLONABLE(TouchLookArea)

    void SetStick(std::string stick) { _stick = std::move(stick); }
    void SetSensitivity(float sensitivity) { _sensitivity = sensitivity; }

    void OnDrag(const PointerEventData& data) override { _frameDrag += data.delta; }
    void OnEndDrag(const PointerEventData& /*data*/) override {}

    static void Describe(Fields<TouchLookArea>& f) {
        f.Field("controller", &TouchLookArea::_controller)
            .Field("stick", &TouchLookArea::_stick)
            .Field("sensitivity", &TouchLookArea::_sensitivity);
    }

protected:
    // The frame's drag goes out once; a frame without one sends 0 once.
    void LateUpdate() override;
    void OnDisable() override;

private:
    std::string _controller = "Touch";
    std::string _stick;
    float _sensitivity = 1;
    Vector2 _frameDrag{0, 0};
    bool _sent = false;
};

}  // namespace engine
