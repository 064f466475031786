#pragma once
// The game's general-purpose JSON text: the state file's top-level object and the cross-scene record go
// through here (single records use the record writer, engine/json/RecordJson.h).
//
// The process-wide conventions are installed once, before the first text is written or read: enumerations
// by member name (read from a name or a number), no date parsing (text stays text), floats that read back
// unchanged. Types take part by being supported values of engine/json/RecordFields.h.

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/json/JsonSerializer.h"

namespace Utils::Serialization {

class Json {
public:
    // Installs the conventions above as the serializer's defaults; later calls do nothing. Every method
    // below calls it, so start-up may but need not.
    static void Initialize();

    // Throws engine::JsonException for malformed text or a value of the wrong shape. Empty text, or the
    // JSON null, gives an empty T for strings, containers and objects and an error for a plain value.
    template <class T>
    static T Parse(std::string_view json) {
        Initialize();
        return engine::JsonSerializer::Deserialize<T>(json);
    }

    // Compact on one line, or indented over several lines when `prettyPrint` is true.
    template <class T>
    static std::string Stringify(const T& obj, bool prettyPrint) {
        Initialize();
        auto settings = engine::JsonSerializer::Defaults();
        settings.indented = prettyPrint;
        return engine::JsonSerializer::Serialize(obj, settings);
    }

    // Parse; on any exception logs it with its stack, sets `result` to an empty T and returns false.
    template <class T>
    static bool TryParse(std::string_view json, T& result) {
        try {
            result = Parse<T>(json);
            return true;
        } catch (...) {
            engine::Log::Exception(std::current_exception());
            result = T{};
            return false;
        }
    }
};

}  // namespace Utils::Serialization
