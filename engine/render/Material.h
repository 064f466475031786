#pragma once
// A material: the shader its surfaces are drawn with and the shader values it gives them. One material is
// shared by everything drawn with it, so a change (a graphics level swapping shaders) shows on all of them
// at once. Content hands assets out as const, and a material is the asset that is changed in place at run
// time: its shader and values are run-time state, set through any handle. A change meant for one renderer
// goes into that renderer's property block instead (MaterialPropertyBlock.h). Main thread only.
//
// Content (asset "type": "Material"): "shader", the shader's name ("Shaders/Lit"); the renderer looks it up.
// "floats": the material's own float values by shader name ({"_Glow": 0.2}). "color" (the surface's
// [r, g, b(, a)], white when left out), "emission" (light it gives off itself, black when left out) and
// "texture" (a texture's resources path; kept for the front end, empty for none). "mainTexture": the Texture
// asset (Texture.h) game code reads as the surface's texture, by its path; empty for none.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/render/Texture.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : _shader(std::move(shader)) {}

    [[nodiscard]] const std::string& shader() const { return _shader; }
    void SetShader(std::string shader) const { _shader = std::move(shader); }

    // The material's value `name`; 0 when it has none (as an unset shader value reads).
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool HasFloat(std::string_view name) const { return _floats.contains(name); }
    void SetFloat(std::string_view name, float value) const;

    [[nodiscard]] Color color() const { return _color; }
    void SetColor(Color color) const { _color = color; }
    [[nodiscard]] Color emission() const { return _emission; }
    void SetEmission(Color color) const { _emission = color; }
    [[nodiscard]] const std::string& texture() const { return _texture; }
    [[nodiscard]] const std::shared_ptr<const Texture>& mainTexture() const { return _mainTexture; }
    void SetMainTexture(std::shared_ptr<const Texture> texture) const { _mainTexture = std::move(texture); }

    static void Describe(Fields<Material>& f) {
        f.Field("shader", &Material::_shader)
            .Field("floats", &Material::_floats)
            .Field("color", &Material::_color)
            .Field("emission", &Material::_emission)
            .Field("texture", &Material::_texture)
            .Asset("mainTexture", &Material::_mainTexture);
    }

private:
    mutable std::string _shader;
    mutable std::map<std::string, float, std::less<>> _floats;
    mutable Color _color{1, 1, 1, 1};
    mutable Color _emission{0, 0, 0, 1};
    std::string _texture;
    mutable std::shared_ptr<const Texture> _mainTexture;
};

inline float Material::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
}

inline void Material::SetFloat(std::string_view name, float value) const {
    const auto found = _floats.find(name);
    if (found != _floats.end()) {
        found->second = value;
    } else {
        _floats.emplace(std::string(name), value);
    }
}

}  // namespace engine
