#pragma once
// Member names of enumerations, declared once per enumeration and shared by the log (engine::Format prints
// `EnumName(e)`), the general-purpose JSON writer (names) and anything else that needs a member's name.
//
//   namespace MainGame {
//   enum class Difficulty { Ghost = 0, Low = 1, Medium = 2, Hard = 3 };
//   HUSH_ENUM_NAMES(Difficulty, Ghost, Low, Medium, Hard)
//   }
//
//   struct Door { enum class State { Open, Closed }; HUSH_NESTED_ENUM_NAMES(State, Open, Closed) };
//
// The macro goes in the enumeration's own namespace (or, for a nested enumeration, inside its class) so that
// argument-dependent lookup finds what it declares: `EnumName(value)` and the table the helpers below read.
// A value with no member (a cast number) is named by its number, as "7".

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace engine {

template <class E>
struct EnumEntry {
    E value;
    std::string_view name;
};

namespace enum_detail {
// The text of a number that no member has, kept for the life of the process so a string_view can name it.
std::string_view NumberName(long long value);
std::string_view NumberName(unsigned long long value);
}  // namespace enum_detail

// An enumeration whose names were declared with HUSH_ENUM_NAMES.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    HushEnumEntries(value);
};

template <NamedEnum E>
inline constexpr auto kEnumEntries = HushEnumEntries(E{});

// Every member in declaration order.
template <NamedEnum E>
constexpr std::span<const EnumEntry<E>> EnumEntries() {
    return kEnumEntries<E>;
}

template <NamedEnum E>
std::array<E, kEnumEntries<E>.size()> EnumValues() {
    std::array<E, kEnumEntries<E>.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = kEnumEntries<E>[i].value;
    return values;
}

// The member that `name` names exactly (names are case-sensitive), if any.
template <NamedEnum E>
constexpr std::optional<E> TryParseEnum(std::string_view name) {
    for (const auto& entry : kEnumEntries<E>) {
        if (entry.name == name) return entry.value;
    }
    return std::nullopt;
}

// True when `value` is one of the declared members.
template <NamedEnum E>
constexpr bool IsDefined(E value) {
    for (const auto& entry : kEnumEntries<E>) {
        if (entry.value == value) return true;
    }
    return false;
}

// The member's name; for a value with no member, its number as text. When two members share a value, the
// first declared one names it.
template <NamedEnum E>
std::string_view EnumNameOf(E value) {
    for (const auto& entry : kEnumEntries<E>) {
        if (entry.value == value) return entry.name;
    }
    using U = std::underlying_type_t<E>;
    if constexpr (std::is_signed_v<U>) {
        return enum_detail::NumberName(static_cast<long long>(static_cast<U>(value)));
    } else {
        return enum_detail::NumberName(static_cast<unsigned long long>(static_cast<U>(value)));
    }
}

}  // namespace engine

// One pass of the preprocessor over each member name (up to 256 names).
#define HUSH_ENUM_PARENS ()
#define HUSH_ENUM_EXPAND(...) \
    HUSH_ENUM_EXPAND3(HUSH_ENUM_EXPAND3(HUSH_ENUM_EXPAND3(HUSH_ENUM_EXPAND3(__VA_ARGS__))))
#define HUSH_ENUM_EXPAND3(...) \
    HUSH_ENUM_EXPAND2(HUSH_ENUM_EXPAND2(HUSH_ENUM_EXPAND2(HUSH_ENUM_EXPAND2(__VA_ARGS__))))
#define HUSH_ENUM_EXPAND2(...) \
    HUSH_ENUM_EXPAND1(HUSH_ENUM_EXPAND1(HUSH_ENUM_EXPAND1(HUSH_ENUM_EXPAND1(__VA_ARGS__))))
#define HUSH_ENUM_EXPAND1(...) __VA_ARGS__
#define HUSH_ENUM_ENTRY(E, member) ::engine::EnumEntry<E>{E::member, #member},
#define HUSH_ENUM_FOR_EACH(E, ...) __VA_OPT__(HUSH_ENUM_EXPAND(HUSH_ENUM_FOR_EACH_STEP(E, __VA_ARGS__)))
#define HUSH_ENUM_FOR_EACH_STEP(E, member, ...) \
    HUSH_ENUM_ENTRY(E, member) __VA_OPT__(HUSH_ENUM_FOR_EACH_AGAIN HUSH_ENUM_PARENS(E, __VA_ARGS__))
#define HUSH_ENUM_FOR_EACH_AGAIN() HUSH_ENUM_FOR_EACH_STEP

#define HUSH_ENUM_NAMES_WITH(prefix, E, ...)                                                \
    prefix constexpr auto HushEnumEntries(E) {                                              \
        return std::to_array<::engine::EnumEntry<E>>({HUSH_ENUM_FOR_EACH(E, __VA_ARGS__)}); \
    }                                                                                       \
    prefix inline std::string_view EnumName(E value) {                                      \
        return ::engine::EnumNameOf(value);                                                 \
    }

// Declares the names of enumeration E's members, in declaration order, at namespace scope.
#define HUSH_ENUM_NAMES(E, ...) HUSH_ENUM_NAMES_WITH(, E, __VA_ARGS__)
// The same for an enumeration declared inside a class; goes inside that class.
#define HUSH_NESTED_ENUM_NAMES(E, ...) HUSH_ENUM_NAMES_WITH(friend, E, __VA_ARGS__)
