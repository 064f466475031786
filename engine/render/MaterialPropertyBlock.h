#pragma once
// Shader values that override a material's for one renderer (or one of its material slots) without
// changing the material, which other renderers share. A block is a plain value: the renderer keeps a copy
// of what it was given (Renderer::SetPropertyBlock), so changing a block afterwards changes nothing drawn
// until it is set again. Values are keyed by shader name ("_EmissionStrength", "_MainTex_ST").

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/math/Types.h"

namespace engine {

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    // The value `name`; 0 when the block has none.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    [[nodiscard]] bool HasFloat(std::string_view name) const { return _floats.contains(name); }

    void SetVector(std::string_view name, const Vector4& value);
    // The value `name`; zero when the block has none.
    [[nodiscard]] Vector4 GetVector(std::string_view name) const;
    [[nodiscard]] bool HasVector(std::string_view name) const { return _vectors.contains(name); }

    void Clear();
    [[nodiscard]] bool isEmpty() const { return _floats.empty() && _vectors.empty(); }

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Vector4, std::less<>> _vectors;
};

}  // namespace engine
