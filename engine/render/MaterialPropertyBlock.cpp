/*
 * Stores named float and vector values in two independent maps, so one name can hold both a float
 * and a vector at once.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
namespace {

// Looks up with the string_view itself, which the maps' std::less<> comparator permits; a
// std::string is built just for a name not yet present, so overwriting a value makes no key.
template <class Map, class V>
void Put(Map& values, std::string_view name, const V& value) {
    const auto found = values.find(name);
    if (found != values.end()) {
        found->second = value;
    } else {
        values.emplace(std::string(name), value);
    }
}

}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) {
    Put(_floats, name, value);
}

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const auto found = _floats.find(name);
    return found == _floats.end() ? 0.0f : found->second;
}

void MaterialPropertyBlock::SetVector(std::string_view name, const Vector4& value) {
    Put(_vectors, name, value);
}

Vector4 MaterialPropertyBlock::GetVector(std::string_view name) const {
    const auto found = _vectors.find(name);
    return found == _vectors.end() ? Vector4(0) : found->second;
}

void MaterialPropertyBlock::Clear() {
    _floats.clear();
    _vectors.clear();
}

}  // namespace engine
