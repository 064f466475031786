#pragma once
// The field-based record writer and reader: a described record (RecordFields.h) as one compact JSON object
// whose members are its fields, named as listed, in the order listed; enumerations as numbers; an empty
// std::optional as its value type's default (so a string that was never set is ""). Reading leaves members
// the text lacks at the record's defaults and ignores members the record does not list.
//
//   auto text = engine::RecordJson::Write(record);        // {"Id":"door-1","State":2}
//   engine::RecordPresence present;
//   auto back = engine::RecordJson::Read<Wrapper<Data>>(text, present);
//   if (!present.Has("Data")) ...                          // missing, as opposed to an empty array

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonValue.h"
#include "engine/json/RecordCodec.h"

namespace engine {

// The top-level fields that a text held.
class RecordPresence {
public:
    [[nodiscard]] bool Has(std::string_view field) const {
        return std::find(_fields.begin(), _fields.end(), field) != _fields.end();
    }
    [[nodiscard]] const std::vector<std::string>& Fields() const { return _fields; }

private:
    friend class RecordJson;
    std::vector<std::string> _fields;
};

class RecordJson {
public:
    template <Described T>
    static std::string Write(const T& record) {
        JsonValue out;
        json::WriteValue(out, record, kStyle);
        return json::Dump(out, false);
    }

    // Throws JsonException when the text is empty, malformed, not an object, or holds a value of the wrong
    // kind for a field (the message names the field).
    template <Described T>
    static T Read(std::string_view json) {
        T record{};
        ReadInto(json, record);
        return record;
    }
    template <Described T>
    static T Read(std::string_view json, RecordPresence& present) {
        T record{};
        ReadInto(json, record, &present);
        return record;
    }

    // Reads into an existing record: fields the text lacks keep the values they have.
    template <Described T>
    static void ReadInto(std::string_view json, T& record, RecordPresence* present = nullptr) {
        const JsonValue in = json::Parse(json);
        json::JsonPath path;
        if (!in.is_object()) path.Mismatch("an object", in);
        json::ReadValue(in, record, kStyle, path);
        if (present) {
            present->_fields.clear();
            for (const auto& field : FieldsOf<T>().Entries()) {
                if (in.contains(field.name)) present->_fields.push_back(field.name);
            }
        }
    }

private:
    static constexpr json::Style kStyle{JsonEnumStyle::Numbers, true};
};

}  // namespace engine
