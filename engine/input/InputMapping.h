#pragma once
// The input map: designer data that says which actions the game reads and which controller elements drive
// them. One asset (content/assets/<path>.json, "type": "InputMapping"):
//
//   {
//     "type": "InputMapping",
//     "categories": ["Default", "Spin"],
//     "actions": [
//       {"name": "Interaction", "type": "Button"},
//       {"name": "MovementForward", "type": "Axis", "deadZone": 0.1, "sensitivity": 1}
//     ],
//     "touchJoysticks": [{"tag": "Touch", "sticks": ["Move", "Look"], "buttons": ["Interaction"]}],
//     "customControllers": [{"tag": "Spinner", "axes": ["X", "Y"], "buttons": []}],
//     "maps": [
//       {"name": "Keyboard", "category": "Default", "controller": "Keyboard", "bindings": [
//         {"action": "MovementForward", "element": "W"},
//         {"action": "MovementForward", "element": "S", "contribution": "Negative"},
//         {"action": "Interaction", "element": "E"}]},
//       {"name": "Touch", "category": "Default", "controller": "Custom", "tag": "Touch", "bindings": [
//         {"action": "MovementForward", "element": "Move.Y"}]}
//     ]
//   }
//
// Elements by controller: Keyboard: a KeyCode name; Mouse: "X", "Y", "Wheel", "LeftButton", "RightButton",
// "MiddleButton"; Joystick: "Axis0".."Axis7", "Button0".."Button19" (every joystick); Custom: the names the
// controller declares (a touch joystick's stick "Move" gives the axes "Move.X" and "Move.Y", then its
// buttons). A button element drives its action's positive direction, or the negative one with
// "contribution": "Negative"; an axis element drives both by its sign ("invert" flips it).
//
// A map starts enabled unless it says "enabled": false. Categories are numbered in the order listed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"

namespace engine {

// Axis actions report a processed value (dead zone, then sensitivity); button actions report 1 while the
// positive direction is held, -1 while only the negative one is.
enum class InputActionType { Axis, Button };
HUSH_ENUM_NAMES(InputActionType, Axis, Button)

enum class ControllerType { Keyboard, Mouse, Joystick, Custom };
HUSH_ENUM_NAMES(ControllerType, Keyboard, Mouse, Joystick, Custom)

enum class AxisContribution { Positive, Negative };
HUSH_ENUM_NAMES(AxisContribution, Positive, Negative)

struct InputActionData {
    std::string name;
    InputActionType type = InputActionType::Button;
    float deadZone = 0;     // 0 <= deadZone < 1
    float sensitivity = 1;  // multiplies the value left after the dead zone
    static void Describe(Fields<InputActionData>& f) {
        f.Field("name", &InputActionData::name)
            .Field("type", &InputActionData::type)
            .Field("deadZone", &InputActionData::deadZone)
            .Field("sensitivity", &InputActionData::sensitivity);
    }
};

struct ActionBindingData {
    std::string action;
    std::string element;
    AxisContribution contribution = AxisContribution::Positive;
    bool invert = false;
    static void Describe(Fields<ActionBindingData>& f) {
        f.Field("action", &ActionBindingData::action)
            .Field("element", &ActionBindingData::element)
            .Field("contribution", &ActionBindingData::contribution)
            .Field("invert", &ActionBindingData::invert);
    }
};

struct ControllerMapData {
    std::string name;
    std::string category;
    ControllerType controller = ControllerType::Keyboard;
    std::string tag;  // the custom controller's tag (Custom maps only)
    bool enabled = true;
    std::vector<ActionBindingData> bindings;
    static void Describe(Fields<ControllerMapData>& f) {
        f.Field("name", &ControllerMapData::name)
            .Field("category", &ControllerMapData::category)
            .Field("controller", &ControllerMapData::controller)
            .Field("tag", &ControllerMapData::tag)
            .Field("enabled", &ControllerMapData::enabled)
            .Field("bindings", &ControllerMapData::bindings);
    }
};

struct CustomControllerData {
    std::string tag;
    std::vector<std::string> axes;
    std::vector<std::string> buttons;
    static void Describe(Fields<CustomControllerData>& f) {
        f.Field("tag", &CustomControllerData::tag)
            .Field("axes", &CustomControllerData::axes)
            .Field("buttons", &CustomControllerData::buttons);
    }
};

struct TouchJoystickData {
    std::string tag;
    std::vector<std::string> sticks;
    std::vector<std::string> buttons;
    static void Describe(Fields<TouchJoystickData>& f) {
        f.Field("tag", &TouchJoystickData::tag)
            .Field("sticks", &TouchJoystickData::sticks)
            .Field("buttons", &TouchJoystickData::buttons);
    }
};

class InputMapping {
public:
    std::vector<std::string> categories;
    std::vector<InputActionData> actions;
    std::vector<CustomControllerData> customControllers;
    std::vector<TouchJoystickData> touchJoysticks;
    std::vector<ControllerMapData> maps;

    static void Describe(Fields<InputMapping>& f) {
        f.Field("categories", &InputMapping::categories)
            .Field("actions", &InputMapping::actions)
            .Field("customControllers", &InputMapping::customControllers)
            .Field("touchJoysticks", &InputMapping::touchJoysticks)
            .Field("maps", &InputMapping::maps);
    }

    // Throws ContentException naming `file` and the member ("<file>: $.maps[0].bindings[1].action: no action
    // \"Jmup\"") for what the reader cannot see: unknown or repeated names, elements the controller lacks,
    // values out of range.
    void Check(std::string_view file) const;
};

// The element names of the built-in controllers, in index order.
const std::vector<std::string>& KeyboardButtonNames();
const std::vector<std::string>& MouseAxisNames();
const std::vector<std::string>& MouseButtonNames();
inline constexpr int kJoystickAxisCount = 8;
inline constexpr int kJoystickButtonCount = 20;
const std::vector<std::string>& JoystickAxisNames();
const std::vector<std::string>& JoystickButtonNames();
// A touch joystick's axis names: "<stick>.X", "<stick>.Y" for each stick in order.
std::vector<std::string> TouchJoystickAxisNames(const TouchJoystickData& data);

// Registers "InputMapping" and "InputScript" with the content registry (engine/content/Content.h).
void RegisterInputContent();

}  // namespace engine
