#pragma once
// A material: the shader its surfaces are drawn with. One material is shared by everything drawn with it,
// so a change (a graphics level swapping shaders) shows on all of them at once. Content hands assets out as
// const, and a material is the asset that is changed in place at run time: its shader is run-time state,
// set through any handle. Main thread only.
//
// Content (asset "type": "Material"): "shader", the shader's name ("Shaders/Lit"); the renderer looks it up.

#include <string>

#include "engine/content/Fields.h"

namespace engine {

class Material {
public:
    Material() = default;
    explicit Material(std::string shader) : _shader(std::move(shader)) {}

    [[nodiscard]] const std::string& shader() const { return _shader; }
    void SetShader(std::string shader) const { _shader = std::move(shader); }

    static void Describe(Fields<Material>& f) { f.Field("shader", &Material::_shader); }

private:
    mutable std::string _shader;
};

}  // namespace engine
