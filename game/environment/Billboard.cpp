/*
 * Shows a material name or a text by activating the object that carries it; a missing reference
 * logs a warning and changes nothing in the scene.
 */
#include "game/environment/Billboard.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"

namespace MainGame::Environment {

void Billboard::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    map.Remap(_renderer);
    map.Remap(_text);
}

void Billboard::SetMaterial(std::string_view material) {
    // Stored before the renderer check, so Material() gives the new name even when there is
    // nothing to show it on.
    _material = material;
    auto* renderer = _renderer.Get();
    if (!renderer) {
        engine::Log::Warning("Billboard: no renderer to show the material on", this);
        return;
    }
    renderer->gameObject().SetActive(true);
}

void Billboard::SetText(std::string_view text) {
    auto* label = _text.Get();
    if (!label) {
        engine::Log::Warning("Billboard: no text to show", this);
        return;
    }
    label->gameObject().SetActive(true);
    label->SetText(text);
}

}  // namespace MainGame::Environment
