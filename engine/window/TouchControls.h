#pragma once
// The on-screen controls of the touch layout, drawn over everything while the mouse acts as a finger: the
// stick's base and knob (where the stick points now) and the buttons (brighter while held).

#include <memory>

#include "engine/window/FrameDrawer.h"

namespace engine {

class InputBridge;
class InputManager;

class TouchControls final : public IFrameDrawer {
public:
    TouchControls(InputBridge& bridge, InputManager& input);
    ~TouchControls() override;
    TouchControls(const TouchControls&) = delete;
    TouchControls& operator=(const TouchControls&) = delete;

    bool Initialize() override;
    void Draw(SceneManager& scenes, int width, int height) override;

private:
    void Disc(float x, float y, float radius, float inner, float r, float g, float b, float a) const;

    InputBridge& _bridge;
    InputManager& _input;
    unsigned _program = 0;
    unsigned _vao = 0;
    unsigned _vbo = 0;
    int _centre = -1;
    int _radius = -1;
    int _inner = -1;
    int _colour = -1;
    int _screen = -1;
};

}  // namespace engine
