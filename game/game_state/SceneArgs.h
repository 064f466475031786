#pragma once
// What a travel-map icon carries: the scene to travel to.

#include <utility>

#include "engine/content/Fields.h"
#include "engine/content/SceneReference.h"

namespace MainGame::Scenes {

class SceneArgs {
public:
    static void Describe(engine::Fields<SceneArgs>& f) { f.Field("_scene", &SceneArgs::_scene); }
    SceneArgs() = default;
    explicit SceneArgs(engine::SceneReference scene) : _scene(std::move(scene)) {}
    [[nodiscard]] const engine::SceneReference& Scene() const { return _scene; }

private:
    engine::SceneReference _scene;
};

}  // namespace MainGame::Scenes
