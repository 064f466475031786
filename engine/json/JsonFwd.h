#pragma once
// The JSON document model's names, for headers that only pass documents along: the model itself stays in
// JsonValue.h, whose full header is heavy to compile. Also the common text rules of the two JSON
// facilities: parsing with clean errors, writing compact or indented, numbers that read back unchanged.

#include <cstddef>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <nlohmann/ordered_map.hpp>  // small; OrderedDictionary members need the whole type
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Exception.h"

namespace engine {

// A parsed JSON document. Objects keep their members in insertion order.
using JsonValue = nlohmann::ordered_json;

// A string-keyed dictionary that keeps its keys in the order they were first added; written and read as one
// JSON object in that order. Lookups are linear: meant for the tens of entries of a save file.
template <class V>
using OrderedDictionary = nlohmann::ordered_map<std::string, V, std::less<std::string>,
                                                std::allocator<std::pair<const std::string, V>>>;

// Malformed JSON text, or a value of the wrong kind for the type it is read into. The message names the
// member ("Data[2].Id: expected a string, found a number").
HUSH_EXCEPTION(JsonException, InvalidDataException);

namespace json {

// Reads one JSON document. Throws JsonException with the position for malformed text; text that is empty or
// white space only is malformed too (callers that treat it as "nothing" check IsBlank first).
JsonValue Parse(std::string_view text);

// True when `text` holds nothing but white space (and perhaps a UTF-8 byte order mark).
bool IsBlank(std::string_view text);

// Compact (no white space at all) or indented by two spaces per level. Strings are written as UTF-8 with
// only the characters JSON requires escaped; bytes that are not valid UTF-8 are written as U+FFFD.
std::string Dump(const JsonValue& value, bool indented);

// Numbers. A float is written as the shortest decimal that reads back as the same float ("0.1", not
// "0.100000001"); non-finite values, which JSON cannot hold, are written as the strings "NaN", "Infinity"
// and "-Infinity" and read back from them.
JsonValue FromFloat(float value);
JsonValue FromDouble(double value);
// The float that the decimal behind a parsed double names. Casting the double would round twice (decimal to
// double, double to float) and miss some floats (7.038531e-26); the decimal is recovered from the double's
// shortest text instead, exact for every number of up to 15 digits, so for everything FromFloat writes.
float ToFloat(double value);

// "an object", "a string", ... for error messages.
std::string_view KindName(const JsonValue& value);

// Where in a document a reader is, for the messages of JsonException: `Data[2].Id`.
class JsonPath {
public:
    void PushMember(std::string_view name) { _segments.emplace_back(name); }
    void PushKey(std::string_view key) { _segments.emplace_back(Key{key}); }
    void PushIndex(std::size_t index) { _segments.emplace_back(index); }
    void Pop() { _segments.pop_back(); }
    [[nodiscard]] std::string ToString() const;

    // Throws JsonException: "<path>: <problem>" (just the problem at the top of the document).
    [[noreturn]] void Fail(std::string_view problem) const;
    // Throws JsonException: "<path>: expected <expected>, found <KindName(found)>".
    [[noreturn]] void Mismatch(std::string_view expected, const JsonValue& found) const;

private:
    struct Key {
        std::string_view text;
    };
    std::vector<std::variant<std::string_view, Key, std::size_t>> _segments;
};

}  // namespace json
}  // namespace engine
