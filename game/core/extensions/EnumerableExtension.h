#pragma once

#include <iterator>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace Utils::Extensions {

class EnumerableExtension {
public:
    // A random element, drawn with this class's own clock-seeded generator. An empty list throws
    // engine::ArgumentOutOfRangeException.
    template <std::ranges::random_access_range List>
    static decltype(auto) Random(List&& list) {
        const auto count = std::ranges::size(list);
        if (count == 0) throw engine::ArgumentOutOfRangeException("Random of an empty list");
        return std::ranges::begin(list)[NextIndex(static_cast<int>(count))];
    }

    // The elements' text (engine::ToText: names of enumerations, invariant numbers) with `separator`
    // between them.
    template <std::ranges::input_range Sequence>
    static std::string ToString(Sequence&& sequence, std::string_view separator) {
        std::string text;
        bool first = true;
        for (auto&& item : sequence) {
            if (!first) text += separator;
            text += engine::ToText(item);
            first = false;
        }
        return text;
    }

private:
    // From 0 inclusive to `count` exclusive.
    static int NextIndex(int count);
};

}  // namespace Utils::Extensions
