#pragma once
// A material: the shader its surfaces are drawn with and the shader values it gives them. One material is
// shared by everything drawn with it, so a change (a graphics level swapping shaders) shows on all of them
// at once. Content hands assets out as const, and a material is the asset that is changed in place at run
// time: its shader and values are run-time state, set through any handle. A change meant for one renderer
// goes into that renderer's property block instead (MaterialPropertyBlock.h). Main thread only.
//
// Content (asset "type": "Material"): "shader", the shader's name ("Shaders/Lit"); the renderer looks it up.
// "floats": the material's own float values by shader name ({"_Glow": 0.2}).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/content/Fields.h"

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

    static void Describe(Fields<Material>& f) {
        f.Field("shader", &Material::_shader).Field("floats", &Material::_floats);
    }

private:
    mutable std::string _shader;
    mutable std::map<std::string, float, std::less<>> _floats;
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
