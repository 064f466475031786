/*
 * Keeps the layer names in one table of 32 slots and turns names into indices and bit masks. The
 * table is built on first use, so a Define that runs during static initialisation already finds
 * the built-in names.
 */
#include "engine/scene/Layers.h"

#include <array>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {
namespace {

std::array<std::string, Layers::Count>& Table() {
    static std::array<std::string, Layers::Count> table = [] {
        std::array<std::string, Layers::Count> names;
        names[0] = "Default";
        names[1] = "TransparentFX";
        names[2] = "Ignore Raycast";
        names[4] = "Water";
        names[5] = "UI";
        return names;
    }();
    return table;
}

}  // namespace

void Layers::Define(int index, std::string name) {
    if (index < 0 || index >= Count) {
        throw ArgumentOutOfRangeException(Format("Layer index {0} is outside 0..31", index));
    }
    Table()[index] = std::move(name);
}

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold an empty string, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    const auto& table = Table();
    for (int i = 0; i < Layers::Count; ++i) {
        if (table[i] == name) return i;
    }
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= Layers::Count) return {};
    return Table()[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // With the built-in names, "Default" and "UI" give 1 | 32 = 33. The unsigned shift keeps
        // layer 31 well defined.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace engine
