#pragma once

namespace engine {
class SceneManager;
// Something the windowed front end draws each frame, after the late phase, into the current GL context.
class IFrameDrawer {
public:
    virtual ~IFrameDrawer() = default;
    // Called once with the GL context current; false (with a logged reason) leaves the drawer out.
    virtual bool Initialize() = 0;
    virtual void Draw(SceneManager& scenes, int width, int height) = 0;
};
}  // namespace engine
