#pragma once
// Helpers over enumerations with member names (HUSH_ENUM_NAMES), and per-member attributes declared as
// tables beside the enumeration, in its namespace:
//
//   enum class Location { Farm, Lair };
//   HUSH_ENUM_NAMES(Location, Farm, Lair)
//   struct SceneTitle { std::string_view term; };
//   HUSH_ENUM_ATTRIBUTES(Location, SceneTitle, {Location::Farm, {"Scene/Farm"}}, {Location::Lair,
//   {"Scene/Lair"}})
//
//   EnumExtension::GetAttribute<SceneTitle>(Location::Lair).term   // "Scene/Lair"
//
// A member may have several attributes of one type, listed in declaration order; lookups take the last.

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Exception.h"
#include "engine/json/Enums.h"
#include "game/core/TypeExtension.h"

namespace Extensions::Enums {

class NotSupportedException : public engine::Exception {
public:
    using engine::Exception::Exception;
    [[nodiscard]] const char* TypeName() const override { return "NotSupportedException"; }
};

template <class E, class A>
struct EnumAttribute {
    E member;
    A attribute;
};

// The attribute table of type A for enumeration E, when one was declared.
template <class E, class A>
concept HasAttributes = requires(E value) {
    {
        HushEnumAttributes(value, static_cast<const A*>(nullptr))
        } -> std::same_as<std::span<const EnumAttribute<E, A>>>;
};

class EnumExtension {
public:
    // The member's last attribute of type A (exactly A, not a type derived from it): true and `result`
    // pointing at it, or false and null when it has none or the value is no member.
    template <class A, engine::NamedEnum E>
    static bool TryGetAttribute(E value, const A*& result) {
        result = nullptr;
        if constexpr (HasAttributes<E, A>) {
            if (!engine::IsDefined(value)) return false;
            for (const auto& entry : HushEnumAttributes(value, static_cast<const A*>(nullptr))) {
                if (entry.member == value) result = &entry.attribute;
            }
        }
        return result != nullptr;
    }

    // As TryGetAttribute; none throws NotSupportedException "<member> doesn't have <A> attribute".
    template <class A, engine::NamedEnum E>
    static const A& GetAttribute(E value) {
        const A* result = nullptr;
        if (!TryGetAttribute<A>(value, result)) {
            throw NotSupportedException(std::string(engine::EnumNameOf(value)) + " doesn't have " +
                                        Utils::Extensions::TypeExtension::GetDisplayName<A>() + " attribute");
        }
        return *result;
    }

    // The member after `value` in ascending order of value, the last wrapping to the first; a value that
    // is no member gives the first.
    template <engine::NamedEnum E>
    static E Next(E value) {
        static_assert(engine::kEnumEntries<E>.size() > 0,
                      "an enumeration without members has no next member");
        auto values = engine::EnumValues<E>();
        std::stable_sort(values.begin(), values.end());
        const auto it = std::find(values.begin(), values.end(), value);
        if (it == values.end() || it + 1 == values.end()) return values.front();
        return *(it + 1);
    }

    // The member that `value` names (case-sensitive) or numbers; `defaultValue` when there is none.
    template <engine::NamedEnum E>
    static E ParseOrDefault(std::string_view value, E defaultValue = E{}) {
        if (auto named = engine::TryParseEnum<E>(value)) return *named;
        using U = std::underlying_type_t<E>;
        std::string_view digits = value;
        if (digits.size() > 1 && digits.front() == '+') digits.remove_prefix(1);
        U number{};
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (error == std::errc() && end == digits.data() + digits.size() && !digits.empty()) {
            const auto member = static_cast<E>(number);
            if (engine::IsDefined(member)) return member;
        }
        return defaultValue;
    }
};

}  // namespace Extensions::Enums

#define HUSH_ENUM_ATTRIBUTES_WITH(prefix, E, A, ...)                                                       \
    prefix inline std::span<const ::Extensions::Enums::EnumAttribute<E, A>> HushEnumAttributes(E,          \
                                                                                               const A*) { \
        static const ::Extensions::Enums::EnumAttribute<E, A> table[] = {__VA_ARGS__};                     \
        return table;                                                                                      \
    }

// Declares the attributes of type A of enumeration E's members, as {member, attribute} pairs, at
// namespace scope (the enumeration's namespace).
#define HUSH_ENUM_ATTRIBUTES(E, A, ...) HUSH_ENUM_ATTRIBUTES_WITH(, E, A, __VA_ARGS__)
// The same for an enumeration declared inside a class; goes inside that class.
#define HUSH_NESTED_ENUM_ATTRIBUTES(E, A, ...) HUSH_ENUM_ATTRIBUTES_WITH(friend, E, A, __VA_ARGS__)
