#pragma once
// A reported value, the counterpart of "any object" in a report: the text the log shows (enumerations by
// member name, booleans as True/False, invariant numbers, none as empty text) and the value the analytics
// service receives (an enumeration with its name and number, none as null).

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Format.h"
#include "engine/platform/Analytics.h"

namespace Analytics {

class Value {
public:
    Value() = default;  // none
    Value(std::nullptr_t) {}
    Value(std::nullopt_t) {}
    Value(const char* text) {
        if (text) SetText(text);
    }
    Value(std::string text) { SetText(std::move(text)); }
    Value(std::string_view text) { SetText(std::string(text)); }
    Value(bool value) : _text(value ? "True" : "False"), _sent(value) {}

    template <class I>
        requires(std::integral<I> && !std::same_as<I, bool>)
    Value(I value) : _text(engine::ToText(value)) {
        if constexpr (std::is_unsigned_v<I> && sizeof(I) >= sizeof(std::int64_t)) {
            if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                _sent = static_cast<double>(value);
                return;
            }
        }
        _sent = static_cast<std::int64_t>(value);
    }
    template <std::floating_point F>
    Value(F value) : _text(engine::ToText(value)), _sent(static_cast<double>(value)) {}

    template <class E>
        requires(std::is_enum_v<E>)
    Value(E value) : _text(engine::ToText(value)) {
        _sent = engine::AnalyticsEnum{
            _text, static_cast<std::int64_t>(static_cast<std::underlying_type_t<E>>(value))};
    }

    template <class T>
    Value(const std::optional<T>& value) {
        if (value) *this = Value(*value);
    }

    [[nodiscard]] bool IsNone() const { return std::holds_alternative<std::monostate>(_sent); }
    // The log's text; empty for none.
    [[nodiscard]] const std::string& Text() const { return _text; }
    // What the analytics service receives.
    [[nodiscard]] const engine::AnalyticsValue& Sent() const { return _sent; }

private:
    void SetText(std::string text) {
        _text = text;
        _sent = std::move(text);
    }

    std::string _text;
    engine::AnalyticsValue _sent;
};

}  // namespace Analytics
