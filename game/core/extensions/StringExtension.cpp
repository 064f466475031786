/*
 * Text helpers that work on UTF-8 characters instead of bytes. CharLength is the base: chunking,
 * random picks and capitalizing step through text with it, so a multi-byte character is not cut in
 * two. Upper-casing decodes one character, maps its code point and encodes it again. Bytes that
 * form no valid sequence count as characters of length 1 and pass through unchanged.
 */
#include "game/core/extensions/StringExtension.h"

#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Exception.h"

namespace Utils::Extensions {
namespace {

// The length in bytes of the character that starts at `i`; a broken sequence counts byte by byte.
std::size_t CharLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 1;
    // Leads of 0xF8 and above fail this test and get length 1 in the next branch; a continuation
    // byte without a lead (0x80 to 0xBF) matches no branch and keeps 1.
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
    } else if (lead >= 0xE0) {
        length = lead < 0xF0 ? 3 : 1;
    } else if (lead >= 0xC0) {
        length = 2;
    }
    // A sequence cut off by the end of the text counts as a single byte, which also keeps the loop
    // below inside the text.
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

// Expects exactly one character as measured by CharLength, since the byte count alone selects the
// layout. For example 0xD0 0xB0 gives (0x10 << 6) | 0x30 = 0x430.
std::uint32_t Decode(std::string_view bytes) {
    const auto b = [&](std::size_t k) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[k]));
    };
    switch (bytes.size()) {
        case 2:
            return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
        case 3:
            return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
        case 4:
            return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
        default:
            return b(0);
    }
}

// The inverse of Decode, choosing the shortest form for the code point: 0x410 becomes 0xD0 0x90.
std::string Encode(std::uint32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// Maps one code point to one code point for ASCII, Latin-1 and basic Cyrillic; other characters
// come back unchanged, so they still compare case-sensitively.
std::uint32_t ToUpper(std::uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    // 0xF7 is the division sign, which sits among the letters but has no upper case.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // Latin-1
    // The capital of this letter lies outside Latin-1, so the fixed offset does not apply.
    if (c == 0xFF) return 0x178;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;  // Cyrillic а..я
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;  // Cyrillic ѐ..џ
    return c;
}

// The character at `i` in upper case, as UTF-8 (a broken byte stays as it is).
std::string UpperAt(std::string_view text, std::size_t i, std::size_t length) {
    const auto bytes = text.substr(i, length);
    // Without this a lone byte would be taken for a code point: 0xE9 would be mapped to 0xC9 and
    // written out as two bytes.
    if (length == 1 && static_cast<unsigned char>(bytes[0]) >= 0x80) return std::string(bytes);
    return Encode(ToUpper(Decode(bytes)));
}

std::string ToUpperText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto length = CharLength(text, i);
        out += UpperAt(text, i, length);
        i += length;
    }
    return out;
}

}  // namespace

void ChunkSequence::Iterator::Advance() {
    // Measures the chunk that starts at _begin. The last chunk may hold fewer characters, and at
    // the end of the text the chunk is empty.
    _end = _begin;
    for (int n = 0; n < _chunkSize && _end < _text.size(); ++n) _end += CharLength(_text, _end);
}

ChunkSequence StringExtension::Chunk(std::string value, int chunkSize) {
    // A size of 0 would leave _end at _begin in Advance, so iteration would make no progress.
    if (chunkSize < 1) throw engine::ArgumentOutOfRangeException("chunkSize must be at least 1");
    return ChunkSequence(std::move(value), chunkSize);
}

std::string StringExtension::Random(std::string_view value) {
    if (value.empty()) throw engine::ArgumentOutOfRangeException("Random of an empty string");
    // Picking among character starts gives each character the same chance, whatever its length in
    // bytes.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < value.size(); i += CharLength(value, i)) starts.push_back(i);
    // A generator of its own, seeded from the clock, apart from the shared one that tests and replays seed.
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
    const auto pick = std::uniform_int_distribution<std::size_t>(0, starts.size() - 1)(generator);
    return std::string(value.substr(starts[pick], CharLength(value, starts[pick])));
}

std::string StringExtension::CapitalizeFirstLetter(std::string_view value) {
    if (value.empty()) throw engine::ArgumentOutOfRangeException("CapitalizeFirstLetter of an empty string");
    const auto length = CharLength(value, 0);
    return UpperAt(value, 0, length) + std::string(value.substr(length));
}

// Splits at spaces only and leaves the rest of each word as it is: "open  the dOOR" gives
// "OpenTheDOOR". Empty or blank input gives an empty string.
std::string StringExtension::ToPascalCase(std::string_view input) {
    std::string out;
    out.reserve(input.size());
    std::size_t i = 0;
    while (i < input.size()) {
        const auto start = input.find_first_not_of(' ', i);
        // Only spaces are left. Stopping here also means CapitalizeFirstLetter, which throws on
        // empty text, gets at least one character.
        if (start == std::string_view::npos) break;
        auto stop = input.find(' ', start);
        if (stop == std::string_view::npos) stop = input.size();
        out += CapitalizeFirstLetter(input.substr(start, stop - start));
        i = stop;
    }
    return out;
}

// The culture, invariant and ordinal variants behave alike; only ignoring case makes a difference,
// done by upper-casing both sides. An empty value is found in any source.
bool StringExtension::Contains(std::string_view source, std::string_view value, StringComparison comparison) {
    switch (comparison) {
        case StringComparison::CurrentCultureIgnoreCase:
        case StringComparison::InvariantCultureIgnoreCase:
        case StringComparison::OrdinalIgnoreCase:
            return ToUpperText(source).find(ToUpperText(value)) != std::string::npos;
        case StringComparison::CurrentCulture:
        case StringComparison::InvariantCulture:
        case StringComparison::Ordinal:
            return source.find(value) != std::string_view::npos;
    }
    // Reached only by a value outside the listed members, such as one cast from a number.
    throw engine::ArgumentException("The string comparison type passed in is currently not supported.");
}

}  // namespace Utils::Extensions
