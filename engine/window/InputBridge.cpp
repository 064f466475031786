/*
 * Sorts each SDL event by who should get it: the UI pointer, the game's controllers, the on-screen
 * touch layout, the Application or Screen. Handle is the entry point and is called per event, then
 * EndOfEvents once after the frame's events, because look drags are summed in between. A press is
 * given an owner when it goes down, kept in _mouseOnUi for the mouse or in the _fingers entry for
 * a finger, and its moves and release follow that owner wherever they happen. Pads are kept by SDL
 * instance id and tied by name to a joystick of the input manager.
 */
#include "engine/window/InputBridge.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiPointer.h"

namespace engine {
namespace {

// The mouse's own finger id, apart from SDL's touch fingers.
constexpr std::int64_t kMouseFinger = -1;

// SDL's controller buttons in the order of the usual desktop pad layout the input map's "Button<i>"
// follow: A, B, X, Y, left and right shoulder, back, start, stick presses, then the pad's extras.
int PadButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return 0;
        case SDL_CONTROLLER_BUTTON_B:
            return 1;
        case SDL_CONTROLLER_BUTTON_X:
            return 2;
        case SDL_CONTROLLER_BUTTON_Y:
            return 3;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return 4;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return 5;
        case SDL_CONTROLLER_BUTTON_BACK:
            return 6;
        case SDL_CONTROLLER_BUTTON_START:
            return 7;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return 8;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return 9;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return 10;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return 11;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return 12;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return 13;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return 14;
        default:
            // Handle drops a button numbered below zero, so a button without a place in this
            // layout never reaches the input map.
            return -1;
    }
}

// Sticks as "Axis0".."Axis3" with up positive (SDL's y grows downwards), the triggers as "Axis4", "Axis5".
std::optional<std::pair<int, float>> PadAxis(int sdlAxis, Sint16 raw) {
    // Sint16 reaches -32768, which over 32767 is slightly past -1, so the clamp keeps both ends at
    // exactly one.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    switch (sdlAxis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return std::pair{0, value};
        case SDL_CONTROLLER_AXIS_LEFTY:
            return std::pair{1, -value};
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return std::pair{2, value};
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return std::pair{3, -value};
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return std::pair{4, value};
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return std::pair{5, value};
        default:
            return std::nullopt;
    }
}

// The edges count as inside, so a finger at the very corner of the screen still hits an area that
// starts at 0, 0.
bool Inside(Vector2 point, Vector2 min, Vector2 max) {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
}

}  // namespace

InputBridge::InputBridge(Application& app, InputManager& input, Settings settings)
    : _app(app), _input(input), _settings(std::move(settings)) {}

// Pads still plugged in at shutdown have had no removal event, so their SDL handles are closed
// here.
InputBridge::~InputBridge() {
    for (auto& [instance, pad] : _pads) {
        if (pad.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad.controller));
    }
}

// Works from the scancode, the key's place on the board, so a binding stays in the same spot under
// another keyboard layout. The three ranges are mapped by offset, which holds only while KeyCode
// keeps A to Z, Alpha1 to Alpha9 and F1 to F12 in unbroken runs like SDL's: C is A plus 2 on both
// sides.
std::optional<KeyCode> InputBridge::TranslateKey(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (scancode - SDL_SCANCODE_F1));
    switch (scancode) {
        // SDL puts 0 after 9 rather than before 1, so it falls outside the digit range above.
        case SDL_SCANCODE_0:
            return KeyCode::Alpha0;
        case SDL_SCANCODE_SPACE:
            return KeyCode::Space;
        case SDL_SCANCODE_RETURN:
            return KeyCode::Return;
        case SDL_SCANCODE_ESCAPE:
            return KeyCode::Escape;
        case SDL_SCANCODE_TAB:
            return KeyCode::Tab;
        case SDL_SCANCODE_BACKSPACE:
            return KeyCode::Backspace;
        case SDL_SCANCODE_DELETE:
            return KeyCode::Delete;
        case SDL_SCANCODE_INSERT:
            return KeyCode::Insert;
        case SDL_SCANCODE_HOME:
            return KeyCode::Home;
        case SDL_SCANCODE_END:
            return KeyCode::End;
        case SDL_SCANCODE_PAGEUP:
            return KeyCode::PageUp;
        case SDL_SCANCODE_PAGEDOWN:
            return KeyCode::PageDown;
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_LSHIFT:
            return KeyCode::LeftShift;
        case SDL_SCANCODE_RSHIFT:
            return KeyCode::RightShift;
        case SDL_SCANCODE_LCTRL:
            return KeyCode::LeftControl;
        case SDL_SCANCODE_RCTRL:
            return KeyCode::RightControl;
        case SDL_SCANCODE_LALT:
            return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT:
            return KeyCode::RightAlt;
        case SDL_SCANCODE_MINUS:
            return KeyCode::Minus;
        case SDL_SCANCODE_EQUALS:
            return KeyCode::Equals;
        case SDL_SCANCODE_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDL_SCANCODE_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDL_SCANCODE_SEMICOLON:
            return KeyCode::Semicolon;
        case SDL_SCANCODE_APOSTROPHE:
            return KeyCode::Quote;
        case SDL_SCANCODE_COMMA:
            return KeyCode::Comma;
        case SDL_SCANCODE_PERIOD:
            return KeyCode::Period;
        case SDL_SCANCODE_SLASH:
            return KeyCode::Slash;
        case SDL_SCANCODE_BACKSLASH:
            return KeyCode::Backslash;
        case SDL_SCANCODE_GRAVE:
            return KeyCode::BackQuote;
        default:
            return std::nullopt;
    }
}

void InputBridge::SetMouseCaptured(bool captured) {
    if (captured == _captured) return;
    // Set before SDL is asked and left set if SDL refuses, so Handle goes on treating motion as
    // camera look. Only a refused capture is logged, not a refused release.
    _captured = captured;
    // Without a real display (the tests' dummy driver) relative mode may be refused; the look still works.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE) != 0 &&
        captured) {
        Log::Warning(Format("The mouse cannot be captured: {0}", SDL_GetError()));
    }
}

// Every press the old pointer holds is ended before _ui is replaced, since letGo still needs the
// old pointer. Fingers on the stick, on buttons or looking are left as they are.
void InputBridge::SetUi(const SceneManager* scenes) {
    // A press the old pointer held ends with it; its fingers are forgotten, so their moves and ups reach
    // nothing. A pointer no one else keeps goes with this call, so it lets go at once.
    auto letGo = [this](Vector2 at) {
        _input.PushPointer(PointerPhase::Up, at);
        if (_ui && _ui.use_count() == 1) _ui->Up(at);
    };
    if (_mouseOnUi) letGo(_mouseLast);
    _mouseOnUi = false;
    for (auto it = _fingers.begin(); it != _fingers.end();) {
        if (it->second.role == Finger::Role::Ui) {
            letGo(it->second.last);
            // erase returns the next entry, so the iterator is advanced by hand only for entries
            // that stay.
            it = _fingers.erase(it);
        } else {
            ++it;
        }
    }
    _ui = scenes ? UiPointer::Attach(*scenes, _input) : nullptr;
}

// The mouse and the fingers are counted together, which is how UiDown keeps the pointer to a
// single press.
bool InputBridge::uiPressed() const {
    return _mouseOnUi || std::any_of(_fingers.begin(), _fingers.end(),
                                     [](const auto& entry) { return entry.second.role == Finger::Role::Ui; });
}

bool InputBridge::UiDown(Vector2 pixels) {
    // The pointer takes one press at a time; what it takes goes to it as pointer events, like a script's.
    if (!_ui || uiPressed() || !_ui->Takes(pixels)) return false;
    // Only the down is pushed here. The caller must then record the owner, in _mouseOnUi or as a
    // finger with the Ui role, or uiPressed would not know of the press and its release would not
    // be sent to the UI.
    _input.PushPointer(PointerPhase::Down, pixels);
    return true;
}

// Whatever the mouse holds in the old mode is let go before the mode changes, because afterwards
// its button release would take the other path in Handle and leave a stick, button or UI press
// held. Capture is dropped only on the way to touch, where the mouse needs a position.
void InputBridge::SetMouseAsTouch(bool mouseAsTouch) {
    if (mouseAsTouch == _settings.mouseAsTouch) return;
    if (mouseAsTouch) SetMouseCaptured(false);
    TouchUp(kMouseFinger);
    if (_mouseOnUi) {
        _mouseOnUi = false;
        _input.PushPointer(PointerPhase::Up, _mouseLast);
    }
    _settings.mouseAsTouch = mouseAsTouch;
}

void InputBridge::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            // Only noted here; the loop that feeds the events reads it through quitRequested.
            _quit = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            Key(event.key);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // the touch events say it already
            // Motion has one receiver at most: the mouse's finger, then a UI press in progress,
            // then the camera if captured. A free mouse that merely hovers sends nothing.
            if (_settings.mouseAsTouch) {
                // A finger exists only while it touches, so motion without the left button is not
                // a drag.
                if (event.motion.state & SDL_BUTTON_LMASK)
                    TouchMove(kMouseFinger, ToPixels(static_cast<float>(event.motion.x),
                                                     static_cast<float>(event.motion.y)));
            } else if (_mouseOnUi) {
                _mouseLast = ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
                _input.PushPointer(PointerPhase::Move, _mouseLast);
            } else if (_captured) {
                // Screen points grow upwards, so moving the mouse up looks up.
                _input.PushMouseMove(
                    Vector2(static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)) *
                    _settings.lookPerPixel);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL can also report a touch as mouse events; without this check one tap would press
            // twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (_settings.mouseAsTouch) {
                if (event.button.button != SDL_BUTTON_LEFT) break;
                if (down) {
                    TouchDown(kMouseFinger, ToPixels(static_cast<float>(event.button.x),
                                                     static_cast<float>(event.button.y)));
                } else {
                    TouchUp(kMouseFinger);
                }
                break;
            }
            // A captured mouse has no meaningful place on the screen, so only the free mouse may
            // press the UI.
            if (!_captured && event.button.button == SDL_BUTTON_LEFT) {
                const Vector2 at =
                    ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
                if (down && UiDown(at)) {
                    _mouseOnUi = true;
                    _mouseLast = at;
                    break;
                }
                // Tested without asking what lies under the mouse, so a press dragged off its UI
                // element still ends.
                if (!down && _mouseOnUi) {
                    _mouseOnUi = false;
                    _input.PushPointer(PointerPhase::Up, at);
                    break;
                }
            }
            // The click that captures the mouse only captures it.
            if (down && !_captured) {
                // Reached with whichever button went down, as long as the UI did not take the
                // press.
                SetMouseCaptured(true);
                break;
            }
            std::optional<MouseButton> button;
            if (event.button.button == SDL_BUTTON_LEFT) button = MouseButton::LeftButton;
            if (event.button.button == SDL_BUTTON_RIGHT) button = MouseButton::RightButton;
            if (event.button.button == SDL_BUTTON_MIDDLE) button = MouseButton::MiddleButton;
            // Side buttons leave the optional empty and are dropped.
            if (button) _input.PushMouseButton(*button, down);
            break;
        }
        case SDL_MOUSEWHEEL:
            // preciseY carries the fractions of a notch that smooth wheels and touchpads send,
            // which the whole-number y would lose.
            if (!_settings.mouseAsTouch) _input.PushMouseWheel(event.wheel.preciseY);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions from the top-left corner, so y is flipped as
            // well as scaled. On a 1920 by 1080 screen, (0.5, 0.25) becomes (960, 810).
            const Vector2 pixels(event.tfinger.x * static_cast<float>(Screen::width()),
                                 (1.0f - event.tfinger.y) * static_cast<float>(Screen::height()));
            // Clearing the sign bit keeps SDL's ids at zero or above, so none can collide with
            // kMouseFinger, which is -1.
            const auto id = static_cast<std::int64_t>(event.tfinger.fingerId) & 0x7fffffffffffffff;
            if (event.type == SDL_FINGERDOWN) TouchDown(id, pixels);
            if (event.type == SDL_FINGERMOTION) TouchMove(id, pixels);
            if (event.type == SDL_FINGERUP) TouchUp(id);
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In an added event this is a device index, good only for opening the pad, while the
            // removed event below carries the instance id that _pads is keyed by.
            ControllerAdded(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ControllerRemoved(event.cdevice.which);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Events from a pad that was not opened find no entry and are ignored.
            if (auto pad = _pads.find(event.caxis.which); pad != _pads.end()) {
                if (const auto axis = PadAxis(event.caxis.axis, event.caxis.value)) {
                    _input.Push(InputEvent::Joystick(pad->second.joystick,
                                                     "Axis" + std::to_string(axis->first), axis->second));
                }
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto pad = _pads.find(event.cbutton.which); pad != _pads.end()) {
                if (const int button = PadButton(event.cbutton.button); button >= 0) {
                    // Joystick events carry a float for buttons as well as axes, so a press is 1
                    // and a release 0.
                    _input.Push(InputEvent::Joystick(pad->second.joystick, "Button" + std::to_string(button),
                                                     event.type == SDL_CONTROLLERBUTTONDOWN ? 1.0f : 0.0f));
                }
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            _app.NotifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            _app.NotifyPause(false);
            break;
        case SDL_WINDOWEVENT:
            WindowEvent(event.window);
            break;
        default:
            break;
    }
}

void InputBridge::Key(const SDL_KeyboardEvent& key) {
    // The system repeats a held key's down event; dropping repeats leaves the game one down and
    // one up per press.
    if (key.repeat) return;
    const auto code = TranslateKey(key.keysym.scancode);
    if (!code) return;
    const bool down = key.type == SDL_KEYDOWN;
    // Escape gives the mouse back to the desktop, and still reaches the game as its key.
    if (*code == KeyCode::Escape && down) SetMouseCaptured(false);
    _input.PushKey(*code, down);
}

void InputBridge::WindowEvent(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _app.NotifyFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The mouse is given back first, so it is already free when the Application hears of
            // the lost focus.
            SetMouseCaptured(false);
            _app.NotifyFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            // The flag pairs each pause with one resume. SDL also reports restored or maximised
            // for windows that were not minimised, and those must not resume a game that was not
            // paused here.
            if (!_minimised) {
                _minimised = true;
                _app.NotifyPause(true);
            }
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (_minimised) {
                _minimised = false;
                _app.NotifyPause(false);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The event's own numbers are in window points, while Screen counts drawable pixels,
            // so the window is asked for its drawable size. The event's numbers serve only when no
            // window has that id.
            if (SDL_Window* handle = SDL_GetWindowFromID(window.windowID)) {
                int width = 0;
                int height = 0;
                SDL_GL_GetDrawableSize(handle, &width, &height);
                // A zero size is ignored, since TouchDown and the stick's radius divide by the
                // screen's size.
                if (width > 0 && height > 0) Screen::SetResolution(width, height);
            } else if (window.data1 > 0 && window.data2 > 0) {
                Screen::SetResolution(window.data1, window.data2);
            }
            break;
        case SDL_WINDOWEVENT_CLOSE:
            _quit = true;
            break;
        default:
            break;
    }
}

// In an 800 by 600 window with a 1600 by 1200 drawable both scales are 2, so the point (100, 50)
// becomes (200, 1100).
Vector2 InputBridge::ToPixels(float x, float y) const {
    // Window points to drawable pixels (they differ on high-density screens), then from the bottom.
    float scaleX = 1;
    float scaleY = 1;
    // When no window has the mouse the scales stay at 1, so points are taken as pixels and only y
    // is flipped.
    if (SDL_Window* window = SDL_GetMouseFocus()) {
        int pointsW = 0;
        int pointsH = 0;
        SDL_GetWindowSize(window, &pointsW, &pointsH);
        if (pointsW > 0 && pointsH > 0) {
            scaleX = static_cast<float>(Screen::width()) / static_cast<float>(pointsW);
            scaleY = static_cast<float>(Screen::height()) / static_cast<float>(pointsH);
        }
    }
    return Vector2(x * scaleX, static_cast<float>(Screen::height()) - y * scaleY);
}

TouchJoystick* InputBridge::Touch() const {
    // Looked up afresh on each call and null when no controller has the tag or it is not a touch
    // joystick, so callers check before use.
    return dynamic_cast<TouchJoystick*>(_input.FindCustomController(_settings.layout.tag));
}

// Picks the finger's role once, at landing: the UI first, then a layout button, then the stick,
// else look. The role does not change while the finger is down, even if it slides over another
// control.
void InputBridge::TouchDown(std::int64_t finger, Vector2 pixels) {
    if (_fingers.count(finger)) TouchUp(finger);  // a down without its up: the old press ends first
    if (UiDown(pixels)) {
        Finger state;
        state.role = Finger::Role::Ui;
        state.origin = pixels;
        state.last = pixels;
        _fingers[finger] = state;
        return;
    }
    TouchJoystick* touch = Touch();
    // Without a touch joystick the finger is not recorded, so its later moves and up do nothing.
    if (!touch) return;
    const TouchLayout& layout = _settings.layout;
    const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    const Vector2 at = pixels / screen;
    Finger state;
    state.origin = pixels;
    state.last = pixels;
    // With the layout off the list is empty and the stick test below is skipped, so the finger
    // keeps its default role, Look. Where buttons overlap, the first one listed wins.
    for (const auto& button : _layoutEnabled ? layout.buttons : decltype(layout.buttons){}) {
        // The centre scales with width and height but the radius with height alone, so buttons
        // stay round on a wide screen. At 1920 by 1080 the Interaction button sits at (1689.6,
        // 237.6) with a radius of 75.6 pixels.
        const float radius = button.radius * screen.y;
        if (glm::length(pixels - button.center * screen) <= radius) {
            state.role = Finger::Role::Button;
            state.button = button.name;
            touch->Press(button.name);
            break;
        }
    }
    if (_layoutEnabled && state.role != Finger::Role::Button &&
        Inside(at, layout.stickAreaMin, layout.stickAreaMax)) {
        const bool stickTaken = std::any_of(_fingers.begin(), _fingers.end(), [](const auto& entry) {
            return entry.second.role == Finger::Role::Stick;
        });
        // One finger holds the stick at a time; a second one landing in its area turns the view
        // instead.
        if (!stickTaken) state.role = Finger::Role::Stick;
    }
    _fingers[finger] = state;
}

void InputBridge::TouchMove(std::int64_t finger, Vector2 pixels) {
    auto found = _fingers.find(finger);
    // Also ends here for a finger whose UI press SetUi has already let go.
    if (found == _fingers.end()) return;
    Finger& state = found->second;
    if (state.role == Finger::Role::Ui) {
        state.last = pixels;
        _input.PushPointer(PointerPhase::Move, pixels);
        return;
    }
    TouchJoystick* touch = Touch();
    if (!touch) return;
    if (state.role == Finger::Role::Stick) {
        const float radius = _settings.layout.stickRadius * static_cast<float>(Screen::height());
        // Measured from where the finger landed, not from where the stick is drawn. With a height
        // of 1080 the radius is 129.6 pixels, so a drag of 64.8 to the right gives (0.5, 0).
        Vector2 value = (pixels - state.origin) / radius;
        // Past the radius only the length is cut to 1; the direction is kept.
        if (const float length = glm::length(value); length > 1) value /= length;
        touch->SetStick(_settings.layout.stick, value);
    } else if (state.role == Finger::Role::Look) {
        // Added up, not sent, because several moves can arrive within one frame and each SetStick
        // would replace the last value.
        _lookDrag += (pixels - state.last) * _settings.lookPerPixel;
    }
    // The next look step starts from here, so no movement is counted twice. The stick does not use
    // it, as it measures from origin.
    state.last = pixels;
}

void InputBridge::TouchUp(std::int64_t finger) {
    auto found = _fingers.find(finger);
    if (found == _fingers.end()) return;
    // Copied, because the erase on the next line destroys the entry while its role and button are
    // still needed.
    const Finger state = found->second;
    _fingers.erase(found);
    if (state.role == Finger::Role::Ui) {
        _input.PushPointer(PointerPhase::Up, state.last);
        return;
    }
    TouchJoystick* touch = Touch();
    if (!touch) return;
    // Look needs no release of its own: with no more drag, EndOfEvents sets that stick back to
    // zero.
    if (state.role == Finger::Role::Stick) touch->ReleaseStick(_settings.layout.stick);
    if (state.role == Finger::Role::Button) touch->Release(state.button);
}

void InputBridge::EndOfEvents() {
    // The look area's value is this frame's drag: set it when there was one, and back to still once.
    const bool moving = _lookDrag != Vector2(0, 0);
    // A drag of 30 pixels at 0.1 per pixel sets 3. The next frame without movement sets 0, because
    // _lookMoving is still true, and frames after that leave the stick alone.
    if (moving || _lookMoving) {
        if (TouchJoystick* touch = Touch()) touch->SetStick(_settings.layout.look, _lookDrag);
    }
    _lookMoving = moving;
    _lookDrag = Vector2(0, 0);
}

void InputBridge::ControllerAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(Format("A game controller cannot be opened: {0}", SDL_GetError()));
        return;
    }
    // Device indices shift as pads come and go, while the instance id lasts as long as the
    // connection, so it is the key.
    const SDL_JoystickID instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts the opens of a device, so a pad announced twice is closed once here to undo the
    // extra open, and the first handle stays valid.
    if (_pads.count(instance)) {
        SDL_GameControllerClose(controller);
        return;
    }
    const char* sdlName = SDL_GameControllerName(controller);
    const std::string base = sdlName && *sdlName ? sdlName : "Game controller";
    // A pad plugged in again takes back its joystick; a second pad of one kind gets a number.
    std::string name = base;
    for (int n = 2;; ++n) {
        Controller* existing = _input.FindJoystick(name);
        const bool inUse = std::any_of(_pads.begin(), _pads.end(),
                                       [&](const auto& entry) { return entry.second.joystick == name; });
        // A name will do if the input manager does not have it yet, or has it with no connected
        // pad behind it. With two pads called Pad, the second finds the name in use and becomes
        // Pad 2; once the first is unplugged, the next one to come takes Pad again.
        if (!existing || !inUse) break;
        name = Format("{0} {1}", base, n);
    }
    Controller* joystick = _input.FindJoystick(name);
    if (!joystick) joystick = &_input.AddJoystick(name);
    // A joystick found again was switched off by ControllerRemoved.
    joystick->SetEnabled(true);
    _pads[instance] = Pad{controller, name};
    Log::Info(Format("Game controller connected: {0}", name));
}

void InputBridge::ControllerRemoved(std::int32_t instance) {
    auto found = _pads.find(instance);
    if (found == _pads.end()) return;
    // The input layer keeps its joysticks: this one goes still and off until the pad comes back.
    const std::string name = found->second.joystick;
    // Every axis and button is set to zero, so a stick tilted or a button held when the pad went
    // does not stay that way in the input layer.
    for (int axis = 0; axis < kJoystickAxisCount; ++axis)
        _input.Push(InputEvent::Joystick(name, "Axis" + std::to_string(axis), 0));
    for (int button = 0; button < kJoystickButtonCount; ++button)
        _input.Push(InputEvent::Joystick(name, "Button" + std::to_string(button), 0));
    if (Controller* joystick = _input.FindJoystick(name)) joystick->SetEnabled(false);
    SDL_GameControllerClose(static_cast<SDL_GameController*>(found->second.controller));
    // Dropping the entry is what frees the name for the next pad; the log line below uses the copy
    // taken earlier.
    _pads.erase(found);
    Log::Info(Format("Game controller disconnected: {0}", name));
}

}  // namespace engine
