#pragma once
// The windowed front end: the window, the input bridge and the drawers around the Application's frames.
// One frame: SDL's events through the input bridge, the Application's Step, every drawer in the order
// added, the touch layout's controls, then the swap, which waits for the display (or the loop sleeps to the
// display's rate). The Application's fixed step is its own business and stays as it is.
//
//   engine::FrontEnd front(app, scenes, input);
//   if (!front.Open(windowSettings, bridgeSettings, &error)) ...;   // before anything is saved
//   front.AddDrawer(renderer);                                       // then the 2D overlay
//   front.Run(frames, fixedStep);

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/window/FrameDrawer.h"
#include "engine/window/InputBridge.h"
#include "engine/window/Window.h"

namespace engine {

class Application;
class InputManager;
class SceneManager;

enum class FrontEndKind { Headless, Window };

// What the command line asked for.
struct FrontEndRequest {
    bool headless = false;  // --headless
    bool window = false;    // --window
};

// A window when a display is there and the run does not ask for headless; --window without a display, or
// both flags, is an error (nullopt, `error` says why).
std::optional<FrontEndKind> ChooseFrontEnd(const FrontEndRequest& request, bool displayAvailable,
                                           std::string* error);
// Whether the environment names a display (X11 or Wayland).
bool DisplayAvailable();

class FrontEnd {
public:
    FrontEnd(Application& app, SceneManager& scenes, InputManager& input);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    // The window and its GL context, Screen set to its size, game controllers listened to. False with
    // `error` naming what failed.
    bool Open(const Window::Settings& window, InputBridge::Settings input, std::string* error);
    [[nodiscard]] bool IsOpen() const { return _window != nullptr; }

    // A drawer, initialised now when the window is open, else when it opens; one whose Initialize says no
    // is left out. Drawers draw in the order added.
    void AddDrawer(std::shared_ptr<IFrameDrawer> drawer);
    [[nodiscard]] std::size_t drawerCount() const { return _drawers.size(); }
    // The sound device, started when Run starts and stopped when it ends (optional: no sound without).
    void SetAudio(std::function<bool()> open, std::function<void()> close);

    // Runs frames until `frames` have run (-1: until the window closes or the game quits). With `fixedStep`
    // each frame is 1/60 s of game time, as headless, so a script replays the same; otherwise the frame's
    // measured length. Returns the frames run.
    int Run(int frames, bool fixedStep);

    // Draws the current state once more and writes it as a PNG file. False with `error` set.
    bool WriteScreenshot(const std::string& path, std::string* error);

    [[nodiscard]] InputBridge* bridge() { return _bridge.get(); }

private:
    void Draw();

    Application& _app;
    SceneManager& _scenes;
    InputManager& _input;
    std::unique_ptr<Window> _window;
    std::unique_ptr<InputBridge> _bridge;
    std::vector<std::shared_ptr<IFrameDrawer>> _pending;
    std::vector<std::shared_ptr<IFrameDrawer>> _drawers;
    std::unique_ptr<IFrameDrawer> _touchControls;  // over everything, while the mouse is a finger
    // Whether the scenes bring touch controls of their own, as of the UI revision it was read at.
    std::uint64_t _touchRevision = 0;
    bool _uiTouch = false;
    std::function<bool()> _openAudio;
    std::function<void()> _closeAudio;
    bool _controllersStarted = false;
};

}  // namespace engine
