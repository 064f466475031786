#include "engine/json/JsonValue.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::json {

JsonValue Parse(std::string_view text) {
    try {
        return JsonValue::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& error) {
        // The library's messages start with an id ("[json.exception.parse_error.101] "); the rest is the part
        // a reader of the log needs.
        std::string_view message = error.what();
        if (auto end = message.find("] "); message.starts_with("[json.exception.") && end != message.npos) {
            message.remove_prefix(end + 2);
        }
        throw JsonException("Malformed JSON: " + std::string(message));
    }
}

bool IsBlank(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::string Dump(const JsonValue& value, bool indented) {
    return value.dump(indented ? 2 : -1, ' ', false, JsonValue::error_handler_t::replace);
}

namespace {
JsonValue NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}
}  // namespace

JsonValue FromFloat(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // The document holds doubles: store the double nearest to the float's shortest decimal, which the
    // writer prints as that same decimal.
    char text[32];
    const auto end = fmt::format_to_n(text, sizeof text, "{}", value).out;
    double nearest = 0;
    std::from_chars(text, end, nearest);
    return nearest;
}

float ToFloat(double value) {
    if (!std::isfinite(value)) return static_cast<float>(value);
    char text[32];
    const auto end = fmt::format_to_n(text, sizeof text, "{}", value).out;
    float result = 0;
    const auto [last, error] = std::from_chars(text, end, result);
    // Beyond the float range from_chars leaves the result alone; the cast gives infinity or zero, as a
    // float parser would.
    if (error != std::errc()) return static_cast<float>(value);
    return result;
}

JsonValue FromDouble(double value) {
    if (!std::isfinite(value)) return NonFinite(value);
    return value;
}

std::string_view KindName(const JsonValue& value) {
    switch (value.type()) {
        case JsonValue::value_t::null:
            return "null";
        case JsonValue::value_t::object:
            return "an object";
        case JsonValue::value_t::array:
            return "an array";
        case JsonValue::value_t::string:
            return "a string";
        case JsonValue::value_t::boolean:
            return "a boolean";
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned:
            return "an integer";
        case JsonValue::value_t::number_float:
            return "a number";
        case JsonValue::value_t::binary:
        case JsonValue::value_t::discarded:
            break;
    }
    return "a value";
}

std::string JsonPath::ToString() const {
    std::string out;
    for (const auto& segment : _segments) {
        if (auto* name = std::get_if<std::string_view>(&segment)) {
            if (!out.empty()) out += '.';
            out += *name;
        } else if (auto* key = std::get_if<Key>(&segment)) {
            out += "[\"";
            out += key->text;
            out += "\"]";
        } else {
            out += '[';
            out += std::to_string(std::get<std::size_t>(segment));
            out += ']';
        }
    }
    return out;
}

void JsonPath::Fail(std::string_view problem) const {
    const std::string path = ToString();
    throw JsonException(path.empty() ? std::string(problem) : path + ": " + std::string(problem));
}

void JsonPath::Mismatch(std::string_view expected, const JsonValue& found) const {
    Fail("expected " + std::string(expected) + ", found " + std::string(KindName(found)));
}

}  // namespace engine::json
