/*
 * Holds the element values of an input device and lets game code feed custom controllers. Reads
 * come straight from arrays that the input manager fills during its update, while the setters only
 * push an event to the manager, addressed by the controller's tag and the element's name. A touch
 * joystick uses the same path: its sticks are pairs of named axes, written by name and read back
 * by index.
 */
#include "engine/input/Controller.h"

#include "engine/input/InputManager.h"

namespace engine {

// The value arrays are sized from the name members, not from the moved-from parameters. This needs
// the names to be declared before the arrays, because members are initialized in declaration
// order.
Controller::Controller(InputManager& manager, ControllerType type, std::string name,
                       std::vector<std::string> axes, std::vector<std::string> buttons)
    : _manager(manager),
      _type(type),
      _name(std::move(name)),
      _axisNames(std::move(axes)),
      _buttonNames(std::move(buttons)),
      _axes(_axisNames.size(), 0.0f),
      _buttons(_buttonNames.size(), 0),
      _pressedThisUpdate(_buttonNames.size(), 0) {}

float Controller::GetAxis(int index) const {
    return index >= 0 && index < axisCount() ? _axes[static_cast<std::size_t>(index)] : 0.0f;
}

// The range check also turns the -1 of FindButton into "not pressed", which
// TouchJoystick::IsPressed relies on.
bool Controller::GetButton(int index) const {
    return index >= 0 && index < buttonCount() && _buttons[static_cast<std::size_t>(index)] != 0;
}

int Controller::FindAxis(std::string_view name) const {
    for (std::size_t i = 0; i < _axisNames.size(); ++i) {
        if (_axisNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int Controller::FindButton(std::string_view name) const {
    for (std::size_t i = 0; i < _buttonNames.size(); ++i) {
        if (_buttonNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

CustomController::CustomController(InputManager& manager, std::string tag, std::vector<std::string> axes,
                                   std::vector<std::string> buttons)
    : Controller(manager, ControllerType::Custom, std::move(tag), std::move(axes), std::move(buttons)) {}

void CustomController::SetAxisValue(int index, float value) {
    // An index out of range still gets a name, such as "axis 7", so the problem surfaces when the
    // manager applies the event and not in this call.
    const std::string element = index >= 0 && index < axisCount()
                                    ? AxisNames()[static_cast<std::size_t>(index)]
                                    : "axis " + std::to_string(index);
    _manager.Push(InputEvent::Custom(tag(), element, value));
}

void CustomController::SetAxisValue(std::string_view axis, float value) {
    _manager.Push(InputEvent::Custom(tag(), std::string(axis), value));
}

void CustomController::SetButtonValue(int index, bool pressed) {
    const std::string element = index >= 0 && index < buttonCount()
                                    ? ButtonNames()[static_cast<std::size_t>(index)]
                                    : "button " + std::to_string(index);
    _manager.Push(InputEvent::Custom(tag(), element, pressed ? 1.0f : 0.0f));
}

void CustomController::SetButtonValue(std::string_view button, bool pressed) {
    _manager.Push(InputEvent::Custom(tag(), std::string(button), pressed ? 1.0f : 0.0f));
}

TouchJoystick::TouchJoystick(InputManager& manager, const TouchJoystickData& data)
    : CustomController(manager, data.tag, TouchJoystickAxisNames(data), data.buttons), _sticks(data.sticks) {}

int TouchJoystick::FindStick(std::string_view stick) const {
    for (std::size_t i = 0; i < _sticks.size(); ++i) {
        if (_sticks[i] == stick) return static_cast<int>(i);
    }
    return -1;
}

Vector2 TouchJoystick::GetStick(std::string_view stick) const {
    const int i = FindStick(stick);
    if (i < 0) return Vector2(0, 0);
    // Stick 1 reads axes 2 and 3, so TouchJoystickAxisNames has to list X and then Y for each
    // stick, in the order of data.sticks.
    return Vector2(GetAxis(2 * i), GetAxis(2 * i + 1));
}

void TouchJoystick::SetStick(std::string_view stick, Vector2 value) {
    const std::string name(stick);
    SetAxisValue(name + ".X", value.x);
    SetAxisValue(name + ".Y", value.y);
}

}  // namespace engine
