#pragma once
// The desktop window: SDL2 video and an OpenGL 3.3 core context whose functions libepoxy loads. The
// context is current on the creating thread for the window's life.

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class Window {
public:
    struct Settings {
        std::string title = "Hush";
        int width = 1280;
        int height = 720;
        bool vsync = true;
        bool hidden = false;  // tests draw without showing anything
    };

    // The window, or nullptr with `error` naming what failed (video, window, GL context, GL version).
    static std::unique_ptr<Window> Create(const Settings& settings, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    [[nodiscard]] SDL_Window* handle() const { return _window; }
    // The size in pixels the GL context draws, which may differ from the window's on high-density screens.
    void DrawableSize(int& width, int& height) const;
    // Whether swapping waits for the display (when it does not, the front end paces the frames itself).
    [[nodiscard]] bool vsync() const { return _vsync; }
    // The display's refresh rate, 60 when the system does not say.
    [[nodiscard]] int refreshRate() const;
    void Swap();

private:
    Window() = default;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
    bool _videoStarted = false;
};

}  // namespace engine
