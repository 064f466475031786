#pragma once
// An immutable byte array with Base64 and UTF-8 text conversions.
//
//   Bytes bytes = std::vector<std::uint8_t>{...};   // wraps the vector (moved in, not copied)
//   auto text = bytes.ToBase64();                     // "AAEC/w=="
//   auto back = Bytes::FromBase64(text);              // engine::FormatException for invalid text
//   auto chars = Bytes::FromChars("Привет").ToChars();

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Utils::Serialization {

class Bytes {
public:
    Bytes() = default;
    Bytes(std::vector<std::uint8_t> values) : _values(std::move(values)) {}  // NOLINT: a conversion by design

    // Standard Base64 (RFC 4648 alphabet, "=" padding to a multiple of four characters). White space between
    // the characters is skipped; any other character outside the alphabet, a misplaced "=" or a length that
    // is not a multiple of four raises engine::FormatException.
    [[nodiscard]] static Bytes FromBase64(std::string_view base64);
    [[nodiscard]] std::string ToBase64() const;

    // Text as its UTF-8 bytes.
    [[nodiscard]] static Bytes FromChars(std::string_view text);
    // The bytes decoded as UTF-8: each sequence that is not valid UTF-8 becomes U+FFFD (the longest start of
    // a valid sequence counts as one), so the result is always valid text.
    [[nodiscard]] std::string ToChars() const;

    [[nodiscard]] const std::vector<std::uint8_t>& Values() const { return _values; }
    operator const std::vector<std::uint8_t>&() const { return _values; }  // NOLINT: a conversion by design
    explicit operator std::string() const { return ToChars(); }

    friend bool operator==(const Bytes&, const Bytes&) = default;

private:
    std::vector<std::uint8_t> _values;
};

}  // namespace Utils::Serialization
