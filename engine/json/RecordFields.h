#pragma once
// How a type lists its saved fields, once, for both JSON facilities:
//
//   struct StateData {
//       std::string Id;
//       OpeningState State = OpeningState::Closed;
//       static void Describe(engine::RecordFields<StateData>& f) {
//           f.Field("Id", &StateData::Id).Field("State", &StateData::State);
//       }
//   };
//
// Fields are written in the order they are listed (declaration order, for the record writer) under the names
// given. A private field is listed from inside the class, which has access to it; a base class's field by its
// member pointer (`&Base::_id`).
//
// Field types: bool, integers, float, double, std::string, enumerations, std::optional, std::vector,
// std::list, std::array, dictionaries keyed by std::string (std::map, std::unordered_map, OrderedDictionary),
// JsonValue (kept as it is), and other described types (nested objects). Every enumeration needs its member
// names (HUSH_ENUM_NAMES), since the general-purpose writer uses them.

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/Enums.h"
#include "engine/json/JsonFwd.h"

namespace engine {

enum class JsonEnumStyle { Names, Numbers };
HUSH_ENUM_NAMES(JsonEnumStyle, Names, Numbers)

template <class T>
class RecordFields;

// A type that lists its fields with a public `static void Describe(engine::RecordFields<T>&)`.
template <class T>
concept Described = std::is_class_v<T> && requires(RecordFields<T>& fields) {
    T::Describe(fields);
};

namespace json {

// The rules that differ between the two facilities.
struct Style {
    JsonEnumStyle enums = JsonEnumStyle::Names;
    // The record writer has no null: an empty optional is written as its value type's default.
    bool nullAsDefault = false;
};

template <class V>
void WriteValue(JsonValue& out, const V& value, const Style& style);
template <class V>
void ReadValue(const JsonValue& in, V& value, const Style& style, JsonPath& path);

}  // namespace json

template <class T>
class RecordFields {
public:
    struct Entry {
        std::string name;
        std::function<void(const T& owner, JsonValue& out, const json::Style& style)> write;
        std::function<void(T& owner, const JsonValue& in, const json::Style& style, json::JsonPath& path)>
            read;
    };

    // Defined in RecordCodec.h, which the JSON facilities include: listing fields costs nothing to the many
    // headers that describe records, only to the files that read or write them.
    template <class M, class C>
    RecordFields& Field(std::string_view name, M C::*member);

    [[nodiscard]] const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine
