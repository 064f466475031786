#pragma once
// The one way the window's drawers build their GL programs: a vertex and a fragment shader compiled and
// linked, with the driver's log on failure. Needs the GL context current.

#include <string>

namespace engine {

// The linked program's name, or 0 with `error` holding the driver's compile or link log (the shaders are
// deleted either way; a failed program is deleted too).
unsigned BuildGlProgram(const char* vertexSource, const char* fragmentSource, std::string& error);

}  // namespace engine
