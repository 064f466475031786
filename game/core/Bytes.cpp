/*
 * Converts between raw bytes, Base64 text and UTF-8 text. Both Base64 directions rest on one
 * alphabet: the encoder indexes it, and the decoder looks characters up in a reverse table built
 * from it at compile time. Malformed Base64 ends in an exception, while malformed UTF-8 is
 * replaced and decoding goes on.
 */
#include "game/core/Bytes.h"

#include <array>

#include "engine/core/Exception.h"

namespace Utils::Serialization {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;
constexpr int kPadding = -2;
constexpr int kSpace = -3;

// Digits map to 0..63 and the other classes to negative values, so one lookup both classifies and
// decodes a character. With 256 entries, every byte value is a valid index.
constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (auto& entry : table) entry = kInvalid;
    for (int i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    table['='] = kPadding;
    for (unsigned char c : {' ', '\t', '\r', '\n'}) table[c] = kSpace;
    return table;
}
constexpr auto kDecode = MakeDecodeTable();

[[noreturn]] void InvalidBase64() {
    throw engine::FormatException(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
        "padding "
        "characters, or an illegal character among the padding characters.");
}

// The length of the UTF-8 sequence that `lead` starts and the range its second byte must fall in (which rules
// out overlong forms, surrogates and values above U+10FFFF); 0 for a byte that cannot start one.
struct Lead {
    int length;
    std::uint8_t low, high;
};
// E0 and ED need narrower second-byte ranges. ED also lies inside E1..EF, so its test must come
// before that one.
Lead LeadOf(std::uint8_t lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
    if (lead == 0xE0) return {3, 0xA0, 0xBF};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3, 0x80, 0xBF};
    if (lead == 0xF0) return {4, 0x90, 0xBF};
    if (lead >= 0xF1 && lead <= 0xF3) return {4, 0x80, 0xBF};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

}  // namespace

Bytes Bytes::FromBase64(std::string_view base64) {
    std::vector<std::uint8_t> out;
    out.reserve(base64.size() / 4 * 3);
    std::uint32_t group = 0;
    int filled = 0;   // characters of the current group of four
    int padding = 0;  // "=" seen; only more "=" and white space may follow
    for (const char c : base64) {
        // Where char is signed, bytes from 0x80 up would be negative indices without this cast.
        const int value = kDecode[static_cast<unsigned char>(c)];
        if (value == kSpace) continue;
        if (value == kInvalid) InvalidBase64();
        if (value == kPadding) {
            // "=" stands only for the third or fourth character of the last group.
            if (filled < 2) InvalidBase64();
            ++padding;
            ++filled;
        } else {
            if (padding > 0) InvalidBase64();
            group = (group << 6) | static_cast<std::uint32_t>(value);
            ++filled;
        }
        if (filled == 4) {
            // Padding adds no bits, so the shift moves the digits to the top of the 24 bits. For
            // "/w==" the digits 63 and 48 give 0xFF0, which becomes 0xFF0000 and yields the single
            // byte 0xFF.
            group <<= 6 * padding;
            out.push_back(static_cast<std::uint8_t>(group >> 16));
            if (padding < 2) out.push_back(static_cast<std::uint8_t>(group >> 8));
            if (padding < 1) out.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            filled = 0;
            // A non-zero padding makes any later digit fail, and filled being 0 again makes a
            // later "=" fail.
            if (padding > 0) padding = 3;  // the text must end here
        }
    }
    // The text stopped inside a group. Empty or all-white text passes and gives empty Bytes.
    if (filled != 0) InvalidBase64();
    return Bytes(std::move(out));
}

std::string Bytes::ToBase64() const {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((_values.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= _values.size(); i += 3) {
        const std::uint32_t group = (_values[i] << 16) | (_values[i + 1] << 8) | _values[i + 2];
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += kAlphabet[(group >> 6) & 63];
        out += kAlphabet[group & 63];
    }
    // One or two bytes are left over. Their missing low bits count as zero, and "=" fills the
    // group up to four characters.
    if (const std::size_t rest = _values.size() - i; rest > 0) {
        const std::uint32_t group = (_values[i] << 16) | (rest == 2 ? _values[i + 1] << 8 : 0);
        out += kAlphabet[(group >> 18) & 63];
        out += kAlphabet[(group >> 12) & 63];
        out += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

Bytes Bytes::FromChars(std::string_view text) {
    return Bytes(std::vector<std::uint8_t>(text.begin(), text.end()));
}

std::string Bytes::ToChars() const {
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    const std::uint8_t* bytes = _values.data();
    const std::size_t count = _values.size();
    std::string out;
    out.reserve(count);
    std::size_t run = 0;  // start of the valid bytes not yet copied
    std::size_t i = 0;
    while (i < count) {
        if (bytes[i] < 0x80) {
            ++i;
            continue;
        }
        const Lead lead = LeadOf(bytes[i]);
        // For E2 82 41 this reaches 2: the first two bytes become one replacement, and decoding
        // resumes at 41.
        std::size_t valid = 0;  // bytes of the sequence that are well formed
        if (lead.length > 0) {
            valid = 1;
            if (i + 1 < count && bytes[i + 1] >= lead.low && bytes[i + 1] <= lead.high) {
                valid = 2;
                while (valid < static_cast<std::size_t>(lead.length) && i + valid < count &&
                       (bytes[i + valid] & 0xC0) == 0x80) {
                    ++valid;
                }
            }
        }
        if (lead.length > 0 && valid == static_cast<std::size_t>(lead.length)) {
            i += valid;
            continue;
        }
        // Valid text is copied in whole runs, so the run before the bad bytes must go out ahead of
        // the replacement.
        out.append(reinterpret_cast<const char*>(bytes + run), i - run);
        out += kReplacement;
        // A byte that cannot start a sequence has valid 0, yet one byte must still be skipped or
        // the loop would not end.
        i += valid > 0 ? valid : 1;
        run = i;
    }
    out.append(reinterpret_cast<const char*>(bytes + run), count - run);
    return out;
}

}  // namespace Utils::Serialization
