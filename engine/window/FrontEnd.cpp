/*
 * Chooses between a windowed and a headless run, and for a window owns the window, input bridge,
 * touch controls and drawers. Open must succeed before Run; drawers added earlier wait in a queue
 * until there is a GL context. Each frame of Run handles the events, steps the application, draws
 * and swaps. Draw is shared with WriteScreenshot, so a picture shows what a frame would.
 */
#include "engine/window/FrontEnd.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/TouchInput.h"
#include "engine/window/Screenshot.h"
#include "engine/window/TouchControls.h"

namespace engine {
namespace {

// A variable that is set but empty counts as unset, so DISPLAY= does not promise a display.
bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

// An explicit request is met or refused, never swapped for the other kind; only without one does a
// missing display quietly mean headless. The error is written just when nullopt is returned, and
// must not be null then.
std::optional<FrontEndKind> ChooseFrontEnd(const FrontEndRequest& request, bool displayAvailable,
                                           std::string* error) {
    if (request.headless && request.window) {
        *error = "--headless and --window cannot both be given";
        return std::nullopt;
    }
    if (request.headless) return FrontEndKind::Headless;
    if (request.window) {
        if (!displayAvailable) {
            *error =
                "--window needs a display, and none is available (DISPLAY and WAYLAND_DISPLAY are unset)";
            return std::nullopt;
        }
        return FrontEndKind::Window;
    }
    return displayAvailable ? FrontEndKind::Window : FrontEndKind::Headless;
}

bool DisplayAvailable() {
    return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

FrontEnd::FrontEnd(Application& app, SceneManager& scenes, InputManager& input)
    : _app(app), _scenes(scenes), _input(input) {}

FrontEnd::~FrontEnd() {
    _drawers.clear();
    _pending.clear();
    // The touch controls were built with a reference to the bridge, so they go before it.
    _touchControls.reset();
    _bridge.reset();
    _window.reset();  // the GL context goes after the drawers that hold its objects
    // Undoes only what Open managed to start, as SDL counts the starts of each subsystem.
    if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool FrontEnd::Open(const Window::Settings& window, InputBridge::Settings input, std::string* error) {
    // On failure nothing else has been set up, and the queued drawers stay queued.
    _window = Window::Create(window, error);
    if (!_window) return false;
    int width = 0;
    int height = 0;
    _window->DrawableSize(width, height);
    // A size of zero leaves the resolution as it was.
    if (width > 0 && height > 0) Screen::SetResolution(width, height);
    _bridge = std::make_unique<InputBridge>(_app, _input, std::move(input));
    _bridge->SetUi(&_scenes);  // the pointer reaches the UI before the game
    // Game controllers are a nicety: without them the keyboard and mouse still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        _controllersStarted = true;
    } else {
        Log::Warning(Format("Game controllers are not available: {0}", SDL_GetError()));
    }
    _touchControls = std::make_unique<TouchControls>(*_bridge, _input);
    // The touch controls are optional: if they cannot start, the window opens without them.
    if (!_touchControls->Initialize()) _touchControls.reset();
    // The queue is moved out first because AddDrawer, now that the window exists, initialises each
    // drawer and puts it in _drawers.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& drawer : pending) AddDrawer(std::move(drawer));
    return true;
}

// Ignores null. A drawer that fails or throws in Initialize is dropped, and the others are not
// affected.
void FrontEnd::AddDrawer(std::shared_ptr<IFrameDrawer> drawer) {
    if (!drawer) return;
    if (!_window) {
        _pending.push_back(std::move(drawer));
        return;
    }
    try {
        if (!drawer->Initialize()) return;  // the drawer logged why
    } catch (...) {
        Log::Exception(std::current_exception());
        return;
    }
    _drawers.push_back(std::move(drawer));
}

// Only stores the callbacks; Run opens the audio at its start and closes it at its end.
void FrontEnd::SetAudio(std::function<bool()> open, std::function<void()> close) {
    _openAudio = std::move(open);
    _closeAudio = std::move(close);
}

namespace {

// One active and enabled stick or button in any scene is enough, including the scene that survives
// loads.
bool HasUiTouchControls(const SceneManager& scenes) {
    const auto holds = [](const Scene& scene) {
        for (const auto* stick : scene.FindObjectsOfType<TouchStick>())
            if (stick->isActiveAndEnabled()) return true;
        for (const auto* button : scene.FindObjectsOfType<TouchButton>())
            if (button->isActiveAndEnabled()) return true;
        return false;
    };
    for (int i = 0; i < scenes.sceneCount(); ++i)
        if (holds(scenes.GetSceneAt(i))) return true;
    return holds(scenes.DontDestroyOnLoadScene());
}

}  // namespace

void FrontEnd::Draw() {
    int width = 0;
    int height = 0;
    _window->DrawableSize(width, height);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The index moves on only after a successful draw. If the second of three drawers throws, the
    // third slides into its place and is still drawn in this frame.
    for (std::size_t i = 0; i < _drawers.size();) {
        try {
            _drawers[i]->Draw(_scenes, width, height);
            ++i;
        } catch (...) {
            // A drawer that throws would throw every frame: it is logged once and left out.
            Log::Exception(std::current_exception());
            _drawers.erase(_drawers.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // A HUD with its own touch buttons and stick replaces the built-in layout.
    // Only a change of the scene tree can change the answer: the scan runs once per UI revision.
    if (_touchRevision != UiRevision::Current()) {
        _touchRevision = UiRevision::Current();
        _uiTouch = HasUiTouchControls(_scenes);
    }
    // The built-in layout is switched off for input and for drawing by the same flag, so a touch
    // cannot work a control that is not drawn.
    if (_bridge) _bridge->SetLayoutEnabled(!_uiTouch);
    if (_touchControls && !_uiTouch) _touchControls->Draw(_scenes, width, height);
}

// A negative count runs until something asks to quit, and 0 runs no frame. Returns the number of
// frames stepped.
int FrontEnd::Run(int frames, bool fixedStep) {
    if (!_window) throw InvalidOperationException("The front end has no window (Open)");
    const bool audio = _openAudio && _openAudio();
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration<double>(1.0 / _window->refreshRate());
    auto last = Clock::now();
    int run = 0;
    SDL_Event event;
    while ((frames < 0 || run < frames) && !_app.QuitRequested() && !_bridge->quitRequested()) {
        while (SDL_PollEvent(&event)) _bridge->Handle(event);
        _bridge->EndOfEvents();
        // A quit among this frame's events ends the loop before another step is made.
        if (_bridge->quitRequested()) break;

        const auto now = Clock::now();
        const double measured = std::chrono::duration<double>(now - last).count();
        last = now;
        // A fixed step advances by 1/60 s however long the frame took, while the measured time is
        // still passed alongside.
        _app.Step(fixedStep ? 1.0 / 60.0 : measured, measured);
        ++run;
        Draw();
        _window->Swap();
        // Without a swap that waits for the display, the loop keeps to its rate itself.
        if (!_window->vsync()) {
            // At 60 Hz the period is about 16.7 ms, so a frame that took 5 ms sleeps for about
            // 11.7 ms; a late frame does not sleep.
            const auto spent = Clock::now() - now;
            if (spent < period) std::this_thread::sleep_for(period - spent);
        }
    }
    // Closes the audio only if opening it succeeded.
    if (audio && _closeAudio) _closeAudio();
    return run;
}

bool FrontEnd::WriteScreenshot(const std::string& path, std::string* error) {
    if (!_window) {
        *error = "There is no window to take a picture of";
        return false;
    }
    // Draws afresh because the back buffer's contents are undefined after a swap. This frame is
    // read back and not swapped to the screen.
    Draw();
    int width = 0;
    int height = 0;
    _window->DrawableSize(width, height);
    glFinish();
    return Screenshot::WritePng(path, width, height, Screenshot::ReadBackBuffer(width, height), error);
}

}  // namespace engine
