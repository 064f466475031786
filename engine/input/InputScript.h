#pragma once
// Input as data. Every change of input reaches the input manager as an InputEvent and takes effect at the
// next input update (Phase::Input), so a run is replayed by feeding it the same events at the same updates.
// An InputScript is such a list: written by hand in tests, loaded as content, or recorded from a run
// (InputManager::StartRecording).
//
// Content (content/assets/<path>.json):
//   {"type": "InputScript", "steps": [
//     {"frame": 0, "source": "Action", "element": "Interaction", "value": 1},
//     {"frame": 0, "source": "Keyboard", "element": "W", "value": 1},
//     {"frame": 2, "source": "Custom", "controller": "Touch", "element": "Move.Y", "value": 0.5},
//     {"frame": 3, "source": "Action", "element": "Interaction", "value": 0},
//     {"frame": 4, "source": "Pointer", "element": "Down", "position": [500, 250]},
//     {"frame": 5, "source": "Pointer", "element": "Move", "position": [520, 250]},
//     {"frame": 6, "source": "Pointer", "element": "Up", "position": [520, 250]}
//   ], "seed": 7}
// Pointer steps are the screen pointer (the mouse or a finger) going down, moving and coming up at a point
// in screen pixels ((0, 0) bottom left, as engine/render/Screen measures); their "value" is unused. Whoever
// listens to InputManager::PointerInput dispatches them (engine/ui/UiPointer.h).
// "seed" (optional): a replay's seed for the shared random generator, so the scripted run is the same
// every time; the one who starts the run applies it (a seed given on the command line wins).
// "frame" counts input updates from the one after InputManager::Play (0 = that one).

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/input/KeyCode.h"
#include "engine/json/Enums.h"
#include "engine/json/JsonValue.h"
#include "engine/math/Types.h"

namespace engine {

// Action: the action itself, whatever the maps say (tests and replays of game logic); the rest are
// controllers, read through the enabled maps.
enum class InputSource { Action, Keyboard, Mouse, Joystick, Custom, Pointer };
HUSH_ENUM_NAMES(InputSource, Action, Keyboard, Mouse, Joystick, Custom, Pointer)

// The elements of a pointer event.
enum class PointerPhase { Down, Move, Up };
HUSH_ENUM_NAMES(PointerPhase, Down, Move, Up)

struct InputEvent {
    InputSource source = InputSource::Action;
    std::string controller;  // a joystick's name or a custom controller's tag; empty for the others
    std::string element;     // an action, a key, or the controller's element name (InputMapping.h)
    // Axes: the new value (the mouse: movement to add to this update's). Buttons: pressed when not 0. An
    // action: a value held until the next event for it, read like an axis bound to the action (1 presses a
    // button action, 0 releases it, -1 presses its negative direction).
    float value = 0;
    Vector2 position{0, 0};  // pointer events: where, in screen pixels

    static InputEvent Action(std::string action, float value) {
        return {InputSource::Action, {}, std::move(action), value};
    }
    static InputEvent Key(KeyCode key, bool pressed) {
        return {InputSource::Keyboard, {}, std::string(EnumName(key)), pressed ? 1.0f : 0.0f};
    }
    static InputEvent Mouse(MouseAxis axis, float delta) {
        return {InputSource::Mouse, {}, std::string(EnumName(axis)), delta};
    }
    static InputEvent Mouse(MouseButton button, bool pressed) {
        return {InputSource::Mouse, {}, std::string(EnumName(button)), pressed ? 1.0f : 0.0f};
    }
    static InputEvent Joystick(std::string joystick, std::string element, float value) {
        return {InputSource::Joystick, std::move(joystick), std::move(element), value};
    }
    static InputEvent Custom(std::string tag, std::string element, float value) {
        return {InputSource::Custom, std::move(tag), std::move(element), value};
    }
    static InputEvent Pointer(PointerPhase phase, Vector2 position) {
        return {InputSource::Pointer, {}, std::string(EnumName(phase)), 0, position};
    }
    static InputEvent PointerDown(Vector2 position) { return Pointer(PointerPhase::Down, position); }
    static InputEvent PointerMove(Vector2 position) { return Pointer(PointerPhase::Move, position); }
    static InputEvent PointerUp(Vector2 position) { return Pointer(PointerPhase::Up, position); }

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// One event at one update.
struct InputScriptStep {
    int frame = 0;
    InputSource source = InputSource::Action;
    std::string controller;
    std::string element;
    float value = 0;
    Vector2 position{0, 0};

    [[nodiscard]] InputEvent ToEvent() const { return {source, controller, element, value, position}; }
    friend bool operator==(const InputScriptStep&, const InputScriptStep&) = default;
    static void Describe(Fields<InputScriptStep>& f) {
        f.Field("frame", &InputScriptStep::frame)
            .Field("source", &InputScriptStep::source)
            .Field("controller", &InputScriptStep::controller)
            .Field("element", &InputScriptStep::element)
            .Field("value", &InputScriptStep::value)
            .Field("position", &InputScriptStep::position);
    }
};

class InputScript {
public:
    // Adds an event at an update (0 or later). Steps may be added in any order; steps of one frame run in
    // the order they were added.
    InputScript& At(int frame, const InputEvent& event);
    InputScript& Press(int frame, std::string action) {
        return At(frame, InputEvent::Action(std::move(action), 1));
    }
    InputScript& Release(int frame, std::string action) {
        return At(frame, InputEvent::Action(std::move(action), 0));
    }
    InputScript& SetAxis(int frame, std::string action, float value) {
        return At(frame, InputEvent::Action(std::move(action), value));
    }
    InputScript& PointerDown(int frame, Vector2 position) {
        return At(frame, InputEvent::PointerDown(position));
    }
    InputScript& PointerMove(int frame, Vector2 position) {
        return At(frame, InputEvent::PointerMove(position));
    }
    InputScript& PointerUp(int frame, Vector2 position) { return At(frame, InputEvent::PointerUp(position)); }
    // The pointer down at `from` at `frame`, `moves` evenly spaced moves on the next frames (the last at
    // `to`), and up at `to` on the frame after them: frames frame..frame+moves+1. At least one move.
    InputScript& Drag(int frame, Vector2 from, Vector2 to, int moves = 4);

    [[nodiscard]] const std::vector<InputScriptStep>& Steps() const { return steps; }
    [[nodiscard]] bool Empty() const { return steps.empty(); }

    // The content form above (without "type"), so a recording can be kept as an asset.
    [[nodiscard]] JsonValue ToJson() const;

    friend bool operator==(const InputScript&, const InputScript&) = default;
    static void Describe(Fields<InputScript>& f) {
        f.Field("steps", &InputScript::steps).Field("seed", &InputScript::seed);
    }

    std::vector<InputScriptStep> steps;
    std::optional<std::uint32_t> seed;
};

}  // namespace engine
