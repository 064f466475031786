#pragma once
// The controllers the input manager reads: the keyboard, the mouse, joysticks that a front end adds, and
// custom controllers defined by the input map, among them touch joysticks fed by the on-screen controls.
//
// A controller holds this update's value of each element. Values change only at the input update: setters
// queue an InputEvent (InputScript.h) that the next update applies, or the current one when called from
// InputManager::InputSourceUpdate.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputMapping.h"
#include "engine/math/Types.h"

namespace engine {

class InputManager;

class Controller {
public:
    virtual ~Controller() = default;
    Controller(const Controller&) = delete;
    Controller& operator=(const Controller&) = delete;

    [[nodiscard]] ControllerType type() const { return _type; }
    // "Keyboard", "Mouse", a joystick's name, a custom controller's tag.
    [[nodiscard]] const std::string& name() const { return _name; }
    // A disabled controller drives no action. Takes effect at the next update.
    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    [[nodiscard]] int axisCount() const { return static_cast<int>(_axisNames.size()); }
    [[nodiscard]] int buttonCount() const { return static_cast<int>(_buttonNames.size()); }
    // This update's values; 0 / false outside the range.
    [[nodiscard]] float GetAxis(int index) const;
    [[nodiscard]] bool GetButton(int index) const;
    // The element's index, or -1.
    [[nodiscard]] int FindAxis(std::string_view name) const;
    [[nodiscard]] int FindButton(std::string_view name) const;
    [[nodiscard]] const std::vector<std::string>& AxisNames() const { return _axisNames; }
    [[nodiscard]] const std::vector<std::string>& ButtonNames() const { return _buttonNames; }

protected:
    Controller(InputManager& manager, ControllerType type, std::string name, std::vector<std::string> axes,
               std::vector<std::string> buttons);

    InputManager& _manager;

private:
    friend class InputManager;

    ControllerType _type;
    std::string _name;
    std::vector<std::string> _axisNames;
    std::vector<std::string> _buttonNames;
    std::vector<float> _axes;
    std::vector<std::uint8_t> _buttons;
    std::vector<std::uint8_t> _pressedThisUpdate;  // a press and release in one update keeps the press
    bool _enabled = true;
};

// A controller whose elements are named by the input map and set by game code (or asked for through
// callbacks at each update).
class CustomController : public Controller {
public:
    [[nodiscard]] const std::string& tag() const { return name(); }

    // Queue the new value of an element (see the header comment). An unknown element is logged and skipped.
    void SetAxisValue(int index, float value);
    void SetAxisValue(std::string_view axis, float value);
    void SetButtonValue(int index, bool pressed);
    void SetButtonValue(std::string_view button, bool pressed);

    // When set, each update asks the callback for every axis (button) value after the queued events are
    // applied; it is the game's own state, so a recording does not hold these values.
    void SetAxisUpdateCallback(std::function<float(int index)> callback) {
        _axisCallback = std::move(callback);
    }
    void SetButtonUpdateCallback(std::function<bool(int index)> callback) {
        _buttonCallback = std::move(callback);
    }

protected:
    friend class InputManager;
    CustomController(InputManager& manager, std::string tag, std::vector<std::string> axes,
                     std::vector<std::string> buttons);

private:
    std::function<float(int)> _axisCallback;
    std::function<bool(int)> _buttonCallback;
};

// The on-screen controls as one controller: virtual sticks with a 2D value (stick i is axes 2i and 2i + 1,
// "<stick>.X" and "<stick>.Y") and buttons that the UI presses and releases.
class TouchJoystick final : public CustomController {
public:
    [[nodiscard]] int stickCount() const { return static_cast<int>(_sticks.size()); }
    // The stick's index, or -1.
    [[nodiscard]] int FindStick(std::string_view stick) const;
    // This update's value of a stick.
    [[nodiscard]] Vector2 GetStick(std::string_view stick) const;
    // Queue a stick's new value (a look area passes this frame's drag).
    void SetStick(std::string_view stick, Vector2 value);
    void ReleaseStick(std::string_view stick) { SetStick(stick, Vector2(0, 0)); }
    void Press(std::string_view button) { SetButtonValue(button, true); }
    void Release(std::string_view button) { SetButtonValue(button, false); }
    [[nodiscard]] bool IsPressed(std::string_view button) const { return GetButton(FindButton(button)); }

private:
    friend class InputManager;
    TouchJoystick(InputManager& manager, const TouchJoystickData& data);

    std::vector<std::string> _sticks;
};

}  // namespace engine
