/*
 * Draws a translucent stick and buttons over the frame from the touch layout that the input bridge
 * supplies. Initialize builds one shader program and one quad, and Draw reuses them for each shape
 * by changing uniforms through Disc. Layout positions are fractions of the screen, turned into
 * pixels here and into clip space by the vertex shader. The live stick and button state comes from
 * the input manager's controller with the layout's tag.
 */
#include "engine/window/TouchControls.h"

#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputManager.h"
#include "engine/window/GlProgram.h"
#include "engine/window/InputBridge.h"

namespace engine {
namespace {

// A unit quad scaled to the disc's square; the fragment shader keeps the ring between inner and 1.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 corner;
uniform vec2 centre;
uniform float radius;
uniform vec2 screen;
out vec2 local;
void main() {
    local = corner;
    vec2 pixels = centre + corner * radius;
    gl_Position = vec4(pixels / screen * 2.0 - 1.0, 0.0, 1.0);
}
)";
// `local` runs from -1 to 1 across the quad, so its length is the distance from the centre in
// radii. An `inner` of 0 fills the whole disc, and 0.85 keeps just the outer 15 percent as a ring.
constexpr const char* kFragment = R"(#version 330 core
in vec2 local;
uniform float inner;
uniform vec4 colour;
out vec4 fragment;
void main() {
    float d = length(local);
    if (d > 1.0 || d < inner) discard;
    fragment = colour;
}
)";

}  // namespace

TouchControls::TouchControls(InputBridge& bridge, InputManager& input) : _bridge(bridge), _input(input) {}

TouchControls::~TouchControls() {
    // A zero name means the object was not created. The GL context must still be current here.
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    if (_program) glDeleteProgram(_program);
}

bool TouchControls::Initialize() {
    std::string error;
    _program = BuildGlProgram(kVertex, kFragment, error);
    if (_program == 0) {
        Log::Warning("The touch controls' shader does not build: " + error);
        return false;
    }
    _centre = glGetUniformLocation(_program, "centre");
    _radius = glGetUniformLocation(_program, "radius");
    _inner = glGetUniformLocation(_program, "inner");
    _colour = glGetUniformLocation(_program, "colour");
    _screen = glGetUniformLocation(_program, "screen");
    // Ordered for a triangle strip: bottom left, bottom right, top left, top right.
    const float corners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glGenBuffers(1, &_vbo);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // The vertex array remembers the buffer bound at this call, so Draw binds just the vertex
    // array.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    return true;
}

// Relies on Draw having bound the program and the vertex array and set `screen`. Positions and
// radii are in pixels from the bottom left corner.
void TouchControls::Disc(float x, float y, float radius, float inner, float r, float g, float b,
                         float a) const {
    glUniform2f(_centre, x, y);
    glUniform1f(_radius, radius);
    glUniform1f(_inner, inner);
    glUniform4f(_colour, r, g, b, a);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void TouchControls::Draw(SceneManager&, int width, int height) {
    if (!_bridge.mouseAsTouch()) return;
    const TouchLayout& layout = _bridge.layout();
    // Null when there is no controller with this tag or it is of another type; the controls are
    // then drawn at rest.
    auto* touch = dynamic_cast<TouchJoystick*>(_input.FindCustomController(layout.tag));
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(_program);
    glBindVertexArray(_vao);
    glUniform2f(_screen, w, h);

    // Radii scale with the height alone, so discs stay round at any aspect ratio: 0.1 on a 1280 x
    // 720 screen is 72 pixels.
    const float stickRadius = layout.stickRadius * h;
    const float cx = layout.stickCentre.x * w;
    const float cy = layout.stickCentre.y * h;
    Disc(cx, cy, stickRadius, 0.85f, 1, 1, 1, 0.6f);
    Disc(cx, cy, stickRadius, 0, 1, 1, 1, 0.15f);
    const Vector2 value = touch ? touch->GetStick(layout.stick) : Vector2(0, 0);
    // A stick value of (1, 0) puts the knob's centre on the right edge of the base.
    Disc(cx + value.x * stickRadius, cy + value.y * stickRadius, stickRadius * 0.4f, 0, 1, 1, 1, 0.7f);
    for (const auto& button : layout.buttons) {
        const bool held = touch && touch->IsPressed(button.name);
        Disc(button.center.x * w, button.center.y * h, button.radius * h, 0, 1, 1, 1, held ? 0.8f : 0.4f);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
}

}  // namespace engine
