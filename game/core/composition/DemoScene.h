#pragma once
// The demo run of the executable until the scene installer exists: the demo scene with the player, a
// one-shot chest, a usable lever and walls, the player's input routing wired by hand over the project's
// services, and a scripted input played from the first frame.
//
// app/main.cpp, after project.Build():
//   CompositeRoot::RunDemoScene(app, scenes, input, project.Container(), options.script, options.frames);

#include <string_view>

namespace engine {
class Application;
class Container;
class InputManager;
class SceneManager;
}  // namespace engine

namespace CompositeRoot {

inline constexpr std::string_view kDemoScene = "demo";
inline constexpr std::string_view kDemoScript = "Scripts/Demo";

// Loads content/scenes/<scene>.json into the active scene, plays the InputScript asset `script` (a content
// path, content/assets/<script>.json) and steps `frames` frames of 1/60 s. Logs each object that comes
// into sight ("In sight: Chest"), each use ("Used: Lever") and each object used up ("Used up: Chest");
// the routing logs "Interact". The project container must hold the input system (the bootstrap's). A
// missing scene, script or player throws; the scene's objects stay in the active scene afterwards.
void RunDemoScene(engine::Application& app, engine::SceneManager& scenes, engine::InputManager& input,
                  engine::Container& project, std::string_view script = kDemoScript, int frames = 300,
                  std::string_view scene = kDemoScene);

}  // namespace CompositeRoot
