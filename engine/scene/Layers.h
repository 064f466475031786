#pragma once
// The 32 layer slots. A few have built-in names; the rest are named by content at start-up (Layers::Define).

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int Count = 32;
    // Names slot `index` (0..31, else ArgumentOutOfRangeException); an empty name clears it.
    static void Define(int index, std::string name);
};

struct LayerMask {
    // The first slot with this name, or -1.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The slot's name; "" when it has none or is out of range.
    [[nodiscard]] static std::string LayerToName(int layer);
    // The mask with a bit for each named layer; unknown names add nothing.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
