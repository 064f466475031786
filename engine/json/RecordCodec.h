#pragma once
// The reading and writing of described records (RecordFields.h): what the JSON facilities instantiate per
// field. Only the facilities (JsonSerializer.h, RecordJson.h) and the content readers include it.

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/json/RecordFields.h"

namespace engine {

template <class T>
template <class M, class C>
RecordFields<T>& RecordFields<T>::Field(std::string_view name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must be a member of the record or of its base");
    static_assert(!std::is_function_v<M>, "a field is a data member, not a method");
    for (const auto& entry : _entries) {
        if (entry.name == name) {
            throw InvalidOperationException("Field \"" + entry.name + "\" is listed twice");
        }
    }
    _entries.push_back(
        Entry{std::string(name),
              [member](const T& owner, JsonValue& out, const json::Style& style) {
                  json::WriteValue(out, owner.*member, style);
              },
              [member](T& owner, const JsonValue& in, const json::Style& style, json::JsonPath& path) {
                  json::ReadValue(in, owner.*member, style, path);
              }});
    return *this;
}

// The field list of T, built on first use.
template <Described T>
const RecordFields<T>& FieldsOf() {
    static const RecordFields<T> fields = [] {
        RecordFields<T> f;
        T::Describe(f);
        return f;
    }();
    return fields;
}

namespace json {
namespace detail {

template <class>
inline constexpr bool kAlwaysFalse = false;

template <class V>
struct IsOptional : std::false_type {};
template <class V>
struct IsOptional<std::optional<V>> : std::true_type {};

template <class V>
struct IsSequence : std::false_type {};
template <class V, class A>
struct IsSequence<std::vector<V, A>> : std::true_type {};
template <class V, class A>
struct IsSequence<std::list<V, A>> : std::true_type {};

template <class V>
struct IsFixedArray : std::false_type {};
template <class V, std::size_t N>
struct IsFixedArray<std::array<V, N>> : std::true_type {};

// Dictionaries keyed by text. `kOrdered` ones are lists of pairs whose keys the caller keeps unique.
template <class V>
struct StringMap : std::false_type {};
template <class V, class C, class A>
struct StringMap<std::map<std::string, V, C, A>> : std::true_type {
    static constexpr bool kOrdered = false;
};
template <class V, class H, class E, class A>
struct StringMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {
    static constexpr bool kOrdered = false;
};
template <class V, class L, class A>
struct StringMap<nlohmann::ordered_map<std::string, V, L, A>> : std::true_type {
    static constexpr bool kOrdered = true;
    using Base = typename nlohmann::ordered_map<std::string, V, L, A>::Container;
};

// Appends a member whose name is known not to be in `object` yet, without the linear search of operator[].
inline JsonValue& AppendMember(JsonValue& object, const std::string& name) {
    auto& members = static_cast<JsonValue::object_t::Container&>(object.get_ref<JsonValue::object_t&>());
    return members.emplace_back(name, JsonValue()).second;
}

template <class I>
I ReadInteger(const JsonValue& in, const JsonPath& path) {
    if (in.is_number_unsigned()) {
        const auto number = in.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<I>::max())) {
            path.Fail("the number " + std::to_string(number) + " is out of range");
        }
        return static_cast<I>(number);
    }
    if (in.is_number_integer()) {
        const auto number = in.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<I>) {
            if (number < 0 || static_cast<std::uint64_t>(number) > std::numeric_limits<I>::max()) {
                path.Fail("the number " + std::to_string(number) + " is out of range");
            }
        } else {
            if (number < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
                number > static_cast<std::int64_t>(std::numeric_limits<I>::max())) {
                path.Fail("the number " + std::to_string(number) + " is out of range");
            }
        }
        return static_cast<I>(number);
    }
    path.Mismatch("an integer", in);
}

template <class F>
F ReadFloating(const JsonValue& in, const JsonPath& path) {
    if (in.is_number()) {
        const double number = in.get<double>();
        if constexpr (std::is_same_v<F, float>) {
            return ToFloat(number);
        } else {
            return number;
        }
    }
    if (in.is_string()) {
        const auto& text = in.get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<F>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<F>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<F>::infinity();
    }
    path.Mismatch("a number", in);
}

template <class E>
void WriteEnum(JsonValue& out, E value, const Style& style) {
    // Both facilities take the same type, so every enumeration in one needs its names, even where only the
    // record writer (numbers) meets it.
    static_assert(NamedEnum<E>, "declare the enumeration's member names with HUSH_ENUM_NAMES");
    using U = std::underlying_type_t<E>;
    if (style.enums == JsonEnumStyle::Names && IsDefined(value)) {
        out = EnumNameOf(value);
        return;
    }
    // A value with no member has no name; its number reads back as the same value.
    out = static_cast<U>(value);
}

template <class E>
E ReadEnum(const JsonValue& in, const Style& style, const JsonPath& path) {
    using U = std::underlying_type_t<E>;
    static_assert(NamedEnum<E>, "declare the enumeration's member names with HUSH_ENUM_NAMES");
    if (in.is_string() && style.enums == JsonEnumStyle::Names) {
        const auto& name = in.get_ref<const std::string&>();
        if (auto value = TryParseEnum<E>(name)) return *value;
        path.Fail("\"" + name + "\" is not a member name");
    }
    if (!in.is_number_integer()) {
        path.Mismatch(style.enums == JsonEnumStyle::Names ? "a member name or an integer" : "an integer", in);
    }
    return static_cast<E>(ReadInteger<U>(in, path));
}

}  // namespace detail

// Writes `value` into `out` (which it replaces).
template <class V>
void WriteValue(JsonValue& out, const V& value, const Style& style) {
    using namespace detail;
    if constexpr (std::is_same_v<V, bool>) {
        out = value;
    } else if constexpr (std::is_enum_v<V>) {
        WriteEnum(out, value, style);
    } else if constexpr (std::is_integral_v<V>) {
        out = value;
    } else if constexpr (std::is_same_v<V, float>) {
        out = FromFloat(value);
    } else if constexpr (std::is_same_v<V, double>) {
        out = FromDouble(value);
    } else if constexpr (std::is_same_v<V, std::string>) {
        out = value;
    } else if constexpr (std::is_same_v<V, JsonValue>) {
        out = value;
    } else if constexpr (IsOptional<V>::value) {
        if (value) {
            WriteValue(out, *value, style);
        } else if (style.nullAsDefault) {
            WriteValue(out, typename V::value_type{}, style);
        } else {
            out = nullptr;
        }
    } else if constexpr (IsSequence<V>::value || IsFixedArray<V>::value) {
        out = JsonValue::array();
        auto& items = out.get_ref<JsonValue::array_t&>();
        items.reserve(value.size());
        for (const auto& item : value) {
            WriteValue(items.emplace_back(), static_cast<const typename V::value_type&>(item), style);
        }
    } else if constexpr (StringMap<V>::value) {
        out = JsonValue::object();
        for (const auto& [key, item] : value) WriteValue(AppendMember(out, key), item, style);
    } else if constexpr (Described<V>) {
        out = JsonValue::object();
        for (const auto& field : FieldsOf<V>().Entries())
            field.write(value, AppendMember(out, field.name), style);
    } else {
        static_assert(
            kAlwaysFalse<V>,
            "this type cannot be written as JSON: give it a static Describe(engine::RecordFields<T>&)");
    }
}

// Reads `in` into `value`. Members that `in` lacks leave their fields as they are; JSON null leaves strings
// empty, containers empty and objects as they are, and is an error for numbers, booleans and enumerations.
// Throws JsonException naming the member when a value has the wrong kind.
template <class V>
void ReadValue(const JsonValue& in, V& value, const Style& style, JsonPath& path) {
    using namespace detail;
    if constexpr (std::is_same_v<V, bool>) {
        if (!in.is_boolean()) path.Mismatch("a boolean", in);
        value = in.get<bool>();
    } else if constexpr (std::is_enum_v<V>) {
        value = ReadEnum<V>(in, style, path);
    } else if constexpr (std::is_integral_v<V>) {
        value = ReadInteger<V>(in, path);
    } else if constexpr (std::is_floating_point_v<V>) {
        value = ReadFloating<V>(in, path);
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (in.is_null()) {
            value.clear();
        } else {
            if (!in.is_string()) path.Mismatch("a string", in);
            value = in.get_ref<const std::string&>();
        }
    } else if constexpr (std::is_same_v<V, JsonValue>) {
        value = in;
    } else if constexpr (IsOptional<V>::value) {
        if (in.is_null()) {
            value.reset();
        } else {
            ReadValue(in, value.emplace(), style, path);
        }
    } else if constexpr (IsSequence<V>::value) {
        value.clear();
        if (in.is_null()) return;
        if (!in.is_array()) path.Mismatch("an array", in);
        if constexpr (requires { value.reserve(in.size()); }) value.reserve(in.size());
        for (std::size_t i = 0; i < in.size(); ++i) {
            typename V::value_type item{};
            path.PushIndex(i);
            ReadValue(in[i], item, style, path);
            path.Pop();
            value.push_back(std::move(item));
        }
    } else if constexpr (IsFixedArray<V>::value) {
        if (in.is_null()) {
            value = V{};
            return;
        }
        if (!in.is_array()) path.Mismatch("an array", in);
        if (in.size() != value.size()) {
            path.Fail("expected an array of " + std::to_string(value.size()) + " elements, found " +
                      std::to_string(in.size()));
        }
        for (std::size_t i = 0; i < value.size(); ++i) {
            path.PushIndex(i);
            ReadValue(in[i], value[i], style, path);
            path.Pop();
        }
    } else if constexpr (StringMap<V>::value) {
        value.clear();
        if (in.is_null()) return;
        if (!in.is_object()) path.Mismatch("an object", in);
        for (const auto& [key, member] : in.items()) {
            typename V::mapped_type item{};
            path.PushKey(key);
            ReadValue(member, item, style, path);
            path.Pop();
            if constexpr (StringMap<V>::kOrdered) {
                // The keys of a parsed object are already unique.
                static_cast<typename StringMap<V>::Base&>(value).emplace_back(key, std::move(item));
            } else {
                value.insert_or_assign(key, std::move(item));
            }
        }
    } else if constexpr (Described<V>) {
        if (in.is_null()) return;
        if (!in.is_object()) path.Mismatch("an object", in);
        for (const auto& field : FieldsOf<V>().Entries()) {
            const auto member = in.find(field.name);
            if (member == in.end()) continue;
            path.PushMember(field.name);
            field.read(value, *member, style, path);
            path.Pop();
        }
    } else {
        static_assert(
            kAlwaysFalse<V>,
            "this type cannot be read from JSON: give it a static Describe(engine::RecordFields<T>&)");
    }
}

}  // namespace json
}  // namespace engine
