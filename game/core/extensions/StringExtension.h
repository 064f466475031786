#pragma once
// String helpers. Text is UTF-8; a "character" is one code point, so a piece or a drawn character never
// splits a letter. Upper case is that of the Latin, Latin-1 and Cyrillic letters; other characters stay
// as they are.

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/json/Enums.h"

namespace Utils::Extensions {

enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};
HUSH_ENUM_NAMES(StringComparison, CurrentCulture, CurrentCultureIgnoreCase, InvariantCulture,
                InvariantCultureIgnoreCase, Ordinal, OrdinalIgnoreCase)

// Consecutive pieces of a text, `chunkSize` characters each but a shorter last one, made one at a time as
// the sequence is walked.
class ChunkSequence {
public:
    class Iterator {
    public:
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        std::string operator*() const { return std::string(_text.substr(_begin, _end - _begin)); }
        Iterator& operator++() {
            _begin = _end;
            Advance();
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) {
            return it._begin >= it._text.size();
        }

    private:
        friend class ChunkSequence;
        Iterator(std::string_view text, int chunkSize) : _text(text), _chunkSize(chunkSize) { Advance(); }
        void Advance();

        std::string_view _text;
        int _chunkSize = 1;
        std::size_t _begin = 0;
        std::size_t _end = 0;
    };

    ChunkSequence(std::string value, int chunkSize) : _value(std::move(value)), _chunkSize(chunkSize) {}
    // The walk reads the sequence's own copy of the text: keep the sequence alive while walking it.
    [[nodiscard]] Iterator begin() const { return Iterator(_value, _chunkSize); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    std::string _value;
    int _chunkSize;
};

class StringExtension {
public:
    // An empty text gives no pieces. A size below 1 throws engine::ArgumentOutOfRangeException.
    [[nodiscard]] static ChunkSequence Chunk(std::string value, int chunkSize);

    // One character of `value`, drawn with this class's own clock-seeded generator. Empty text throws
    // engine::ArgumentOutOfRangeException.
    [[nodiscard]] static std::string Random(std::string_view value);

    // The first character in upper case. Empty text throws engine::ArgumentOutOfRangeException.
    [[nodiscard]] static std::string CapitalizeFirstLetter(std::string_view value);

    // "store not found" -> "StoreNotFound": split at blanks, each word capitalised, joined. Empty text is
    // returned as it is.
    [[nodiscard]] static std::string ToPascalCase(std::string_view input);

    // Whether `value` occurs in `source`. Culture comparisons compare as ordinal ones do (there is no
    // collation here); the ignore-case ones compare upper case with upper case.
    [[nodiscard]] static bool Contains(std::string_view source, std::string_view value,
                                       StringComparison comparison);
};

}  // namespace Utils::Extensions
