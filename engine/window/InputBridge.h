#pragma once
// SDL's events into the engine: keys, mouse and game controllers into engine/input's keyboard, mouse and
// joystick controllers; touches (and, on the mobile platform, the mouse acting as a finger) into the touch
// joystick's sticks and buttons through the on-screen layout; focus and minimising into the Application's
// focus and pause notices; the window's size into Screen. Everything reaches the input layer as the
// InputEvents a script would queue, so the game reads a person and a replay the same way.
//
// Mouse look needs the mouse captured (relative mode): a click in the window captures it on the desktop
// platform, Escape and losing focus release it. Screen points are measured from the bottom-left corner.
//
// With the UI's scenes given (SetUi), the pointer reaches the UI first (engine/ui/UiPointer.h): a press that
// the pointer takes (on the UI, or on a world object with pointer receivers under the main camera's ray; the
// free mouse on the desktop, a finger or the mouse as one on the touch layout) goes to it until let go, as
// the input manager's pointer events, and the game's touch controls, camera look and mouse buttons never
// see it; the pointer takes one press at a time, so a second finger meanwhile plays the game. The pointer
// is the one attached to the input manager (UiPointer::Attach), so scripts and the window share it. The
// captured mouse is the game's.

#include <SDL_events.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Types.h"

namespace engine {

class Application;
class InputManager;
class SceneManager;
class TouchJoystick;
class UiPointer;

// The on-screen controls of the touch layout, in fractions of the screen (x from the left, y from the
// bottom); radii are fractions of the screen's height.
struct TouchLayout {
    struct Button {
        std::string name;  // a button of the touch joystick
        Vector2 center;
        float radius = 0.06f;
    };
    std::string tag = "Touch";
    // A finger landing in the stick's area holds the stick there; its offset over `stickRadius` is the value.
    std::string stick = "Move";
    Vector2 stickAreaMin{0.0f, 0.0f};
    Vector2 stickAreaMax{0.4f, 0.6f};
    float stickRadius = 0.12f;
    Vector2 stickCentre{0.15f, 0.22f};  // where the stick is drawn at rest
    // Anywhere else that is no button turns the view by the finger's movement.
    std::string look = "Look";
    std::vector<Button> buttons{{"Interaction", {0.88f, 0.22f}, 0.07f}, {"Crouch", {0.75f, 0.12f}, 0.06f},
                                {"Action", {0.92f, 0.42f}, 0.05f},      {"Drop", {0.75f, 0.32f}, 0.05f},
                                {"Pause", {0.95f, 0.92f}, 0.04f},       {"Back", {0.05f, 0.92f}, 0.04f}};
};

class InputBridge {
public:
    struct Settings {
        // The mobile platform: the mouse acts as a finger on the touch layout instead of a mouse.
        bool mouseAsTouch = false;
        // Look units per pixel of mouse or finger movement.
        float lookPerPixel = 0.1f;
        TouchLayout layout;
    };

    InputBridge(Application& app, InputManager& input, Settings settings);
    ~InputBridge();
    InputBridge(const InputBridge&) = delete;
    InputBridge& operator=(const InputBridge&) = delete;

    // The scenes whose UI the pointer reaches before the game (null: none, the pointer is the game's).
    void SetUi(const SceneManager* scenes);
    [[nodiscard]] bool uiPressed() const;

    // One event. Window-size events also need the drawable size, which the front end passes.
    void Handle(const SDL_Event& event);
    // After the frame's events: hands this frame's look drag to the touch joystick.
    void EndOfEvents();

    [[nodiscard]] bool quitRequested() const { return _quit; }
    [[nodiscard]] bool mouseCaptured() const { return _captured; }
    void SetMouseCaptured(bool captured);
    [[nodiscard]] const TouchLayout& layout() const { return _settings.layout; }
    // Switches between the mouse as a mouse and the mouse as a finger on the touch layout.
    void SetMouseAsTouch(bool mouseAsTouch);
    [[nodiscard]] bool mouseAsTouch() const { return _settings.mouseAsTouch; }
    // Off while the scenes bring touch controls of their own: a finger off the UI then only looks.
    void SetLayoutEnabled(bool enabled) { _layoutEnabled = enabled; }
    [[nodiscard]] bool layoutEnabled() const { return _layoutEnabled; }

    // The engine's key for an SDL key position, or none for keys the game does not name.
    static std::optional<KeyCode> TranslateKey(SDL_Scancode scancode);

private:
    struct Finger {
        enum class Role { Stick, Look, Button, Ui } role = Role::Look;
        Vector2 origin{};  // pixels
        Vector2 last{};
        std::string button;
    };
    void Key(const SDL_KeyboardEvent& key);
    void WindowEvent(const SDL_WindowEvent& window);
    void TouchDown(std::int64_t finger, Vector2 pixels);
    void TouchMove(std::int64_t finger, Vector2 pixels);
    void TouchUp(std::int64_t finger);
    void ControllerAdded(int deviceIndex);
    void ControllerRemoved(std::int32_t instance);
    TouchJoystick* Touch() const;
    // A press the pointer takes, which then has it: true when it took it.
    bool UiDown(Vector2 pixels);
    Vector2 ToPixels(float x, float y) const;  // SDL window coordinates to screen points

    Application& _app;
    InputManager& _input;
    Settings _settings;
    bool _quit = false;
    bool _captured = false;
    bool _minimised = false;
    std::map<std::int64_t, Finger> _fingers;
    Vector2 _lookDrag{};
    bool _lookMoving = false;
    struct Pad {
        void* controller = nullptr;
        std::string joystick;
    };
    std::map<std::int32_t, Pad> _pads;
    std::shared_ptr<UiPointer> _ui;
    bool _mouseOnUi = false;  // the desktop mouse, not captured, pressed on what the pointer takes
    Vector2 _mouseLast{};     // where it was last, for letting go when the mouse turns into a finger
    bool _layoutEnabled = true;
};

}  // namespace engine
