/*
 * Brings up SDL video, a window and an OpenGL context in that order, and takes them down in
 * reverse. Create fills a Window step by step, so when a step fails the destructor releases just
 * what was already made. The other methods pass the window handle to SDL and need a Window that
 * Create returned.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/core/Format.h"

namespace engine {

std::unique_ptr<Window> Window::Create(const Settings& settings, std::string* error) {
    std::unique_ptr<Window> window(new Window());
    // The message is built before `window` goes out of scope, so SDL's error is read ahead of the
    // clean-up calls.
    auto fail = [&](std::string_view what) {
        *error = Format("{0}: {1}", what, SDL_GetError());
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("Cannot start the video system");
    window->_videoStarted = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window->_window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       settings.width, settings.height, flags);
    if (!window->_window) return fail("Cannot create the window");
    window->_context = SDL_GL_CreateContext(window->_window);
    if (!window->_context) return fail("Cannot create an OpenGL 3.3 core context");
    // epoxy encodes the version as major * 10 + minor, so 3.3 is 33. SDL reported no error here,
    // hence the separate message.
    if (epoxy_gl_version() < 33) {
        *error = Format("The OpenGL context is version {0}.{1}, 3.3 is needed", epoxy_gl_version() / 10,
                        epoxy_gl_version() % 10);
        return nullptr;
    }
    // SDL returns 0 when the interval is accepted. `_vsync` therefore records what the driver
    // granted, not what was asked for, and a refusal falls back to swapping without a wait.
    window->_vsync = settings.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!window->_vsync) SDL_GL_SetSwapInterval(0);
    return window;
}

Window::~Window() {
    if (_context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(_window, &width, &height);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(_window);
    // SDL reports a rate of 0 when it is unknown, which also leads to the fallback of 60.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return 60;
}

void Window::Swap() {
    SDL_GL_SwapWindow(_window);
}

}  // namespace engine
