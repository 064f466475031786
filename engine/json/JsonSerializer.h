#pragma once
// The general-purpose JSON reader and writer: any supported value (see RecordFields.h for the list) to and
// from JSON text, with process-wide default settings that every call without settings of its own uses.
//
//   auto text = engine::JsonSerializer::Serialize(dictionary);             // {"a":"1","b":"2"}
//   auto back = engine::JsonSerializer::Deserialize<OrderedDictionary<std::string>>(text);
//
// Conventions: enumerations are written by member name (a value with no member by its number) and read from
// either a name or a number; text is never read as a date, it stays text (no date-time type is offered);
// floats are written as the shortest text that reads back unchanged. Blank text reads as JSON null, and null
// reads as an empty string, container or default object, and is an error for a number, boolean or
// enumeration (std::optional reads it as empty).

#include <string>
#include <string_view>

#include "engine/json/JsonValue.h"
#include "engine/json/RecordCodec.h"

namespace engine {

struct JsonSettings {
    JsonEnumStyle enums = JsonEnumStyle::Names;  // how enumerations are written; names and numbers both read
    bool indented = false;                       // compact on one line, or indented by two spaces per level
};

class JsonSerializer {
public:
    // The defaults are meant to be installed once at start-up, before any JSON is written or read; they are
    // not guarded for a change while other threads serialize.
    static const JsonSettings& Defaults();
    static void SetDefaults(const JsonSettings& settings);

    template <class T>
    static std::string Serialize(const T& value, const JsonSettings& settings = Defaults()) {
        return json::Dump(ToValue(value, settings), settings.indented);
    }

    // Throws JsonException for malformed text or a value of the wrong kind for T.
    template <class T>
    static T Deserialize(std::string_view text, const JsonSettings& settings = Defaults()) {
        return FromValue<T>(json::IsBlank(text) ? JsonValue() : json::Parse(text), settings);
    }

    template <class T>
    static JsonValue ToValue(const T& value, const JsonSettings& settings = Defaults()) {
        JsonValue out;
        json::WriteValue(out, value, StyleOf(settings));
        return out;
    }

    template <class T>
    static T FromValue(const JsonValue& value, const JsonSettings& settings = Defaults()) {
        T result{};
        json::JsonPath path;
        json::ReadValue(value, result, StyleOf(settings), path);
        return result;
    }

private:
    static json::Style StyleOf(const JsonSettings& settings) { return {settings.enums, false}; }
};

}  // namespace engine
