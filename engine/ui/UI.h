#pragma once
// The user-interface widgets: components on scene objects, driven by the input layer or by tests.

namespace engine::UI {

// Registers "Slider" and "Toggle" with the content registry (engine/content/Content.h). Safe to call more
// than once.
void RegisterContent();

}  // namespace engine::UI
