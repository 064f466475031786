#pragma once
// A billboard in the world: a mesh renderer showing a material and a text in front of it. Each is shown by
// activating its object. Materials are named, as the streamers collection names them; the renderer's
// front end looks the name up, so the billboard keeps the name it was last given.
//
//   {"type": "Billboard", "_renderer": "Billboard/Board:MeshRenderer", "_text": "Billboard/Caption:TextMesh"}

#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace MainGame::Environment {

class Billboard final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Billboard>& f) {
        f.Ref("_renderer", &Billboard::_renderer).Ref("_text", &Billboard::_text);
    }

    Billboard() = default;
    Billboard(const Billboard&) = default;
    Billboard& operator=(const Billboard&) = delete;
    HUSH_CLONABLE(Billboard)
    void OnCloned(const engine::CloneMap& map) override;

    // Activates the renderer's object and gives it the material.
    void SetMaterial(std::string_view material);
    // Activates the text's object and sets its text.
    void SetText(std::string_view text);

    // The material last given (empty before).
    [[nodiscard]] const std::string& Material() const { return _material; }

private:
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::TextMesh> _text;
    std::string _material;
};

}  // namespace MainGame::Environment
