#pragma once
// Text the way the game writes it: "{0}" placeholders, invariant numbers (decimal point, shortest form that
// reads back), booleans as "True"/"False", enumerations by member name (through an `EnumName(e)` found by
// argument-dependent lookup, which every enumeration with a name table provides).

#include <fmt/format.h>

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Exception.h"

namespace engine {

namespace format_detail {
template <class T>
concept HasEnumName = std::is_enum_v<T> && requires(T v) {
    { EnumName(v) } -> std::convertible_to<std::string_view>;
};
}  // namespace format_detail

// The text of one value as the game's logs and messages show it.
template <class T>
std::string ToText(const T& value);

template <class T>
decltype(auto) FormatArg(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return std::string_view(value ? "True" : "False");
    } else if constexpr (format_detail::HasEnumName<T>) {
        return std::string_view(EnumName(value));
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return std::string_view("null");
    } else if constexpr (requires { fmt::formatter<T>{}; } || std::is_arithmetic_v<T> ||
                         std::is_convertible_v<T, std::string_view>) {
        return (value);
    } else {
        return ToText(value);
    }
}

// Formats `pattern` ("{0} of {1}") with the arguments converted as above. A malformed pattern throws
// engine::FormatException.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    try {
        return fmt::format(fmt::runtime(pattern), FormatArg(args)...);
    } catch (const fmt::format_error& error) {
        throw FormatException(std::string("Input string was not in a correct format: ") + error.what());
    }
}

template <class T>
std::string ToText(const T& value) {
    if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else {
        return fmt::format("{}", FormatArg(value));
    }
}

}  // namespace engine
