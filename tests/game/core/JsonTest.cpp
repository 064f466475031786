/*
 * Checks the JSON helpers and the byte wrapper used for serialization. Settings, with an enum and
 * a list of strings, is written, read back and parsed from damaged text, while a LogCapture in the
 * fixture records what a failed TryParse reports. The Bytes tests cover Base64 in both directions
 * and the decoding of bytes as UTF-8 text.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "game/core/Bytes.h"
#include "game/core/Json.h"

using engine::LogType;
using Utils::Serialization::Bytes;
using Utils::Serialization::Json;

namespace json_game_test {

// The numbers are explicit because JSON may hold them in place of the names.
enum class Setting { Ghost = 0, Low = 1, Medium = 2, Hard = 3 };
HUSH_ENUM_NAMES(Setting, Ghost, Low, Medium, Hard)

struct Settings {
    // The default is Low, not the zero value Ghost, so a result reset to defaults can be told from
    // one that was merely zeroed.
    Setting Level = Setting::Low;
    std::vector<std::string> Lines;
    // The fields are written in the order described here, so swapping them would change the
    // expected texts below.
    static void Describe(engine::RecordFields<Settings>& f) {
        f.Field("Level", &Settings::Level).Field("Lines", &Settings::Lines);
    }
};

// Silences standard error during a test, since failed parses are logged on purpose. The switch is
// global, so TearDown must turn it back on for the tests that follow.
class JsonTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override { engine::Log::SetStandardErrorEnabled(true); }
    engine::LogCapture log;
};

}  // namespace json_game_test

using namespace json_game_test;

TEST_F(JsonTest, CompactTextHasNoLineBreakOutsideStringsAndPrettyTextIsIndented) {
    const Settings settings{Setting::Hard, {"first\nsecond", "tab\there"}};
    const auto compact = Json::Stringify(settings, false);
    // In the raw literal \n is a backslash and a letter, which is how a line break inside a string
    // must appear.
    EXPECT_EQ(compact, R"({"Level":"Hard","Lines":["first\nsecond","tab\there"]})");
    EXPECT_EQ(compact.find('\n'), std::string::npos);

    EXPECT_EQ(
        Json::Stringify(settings, true),
        "{\n  \"Level\": \"Hard\",\n  \"Lines\": [\n    \"first\\nsecond\",\n    \"tab\\there\"\n  ]\n}");
    EXPECT_EQ(Json::Parse<Settings>(Json::Stringify(settings, true)).Lines, settings.Lines);
}

TEST_F(JsonTest, EnumsAreWrittenByNameAndReadFromEitherNameOrNumber) {
    EXPECT_EQ(Json::Stringify(std::map<std::string, Setting>{{"d", Setting::Medium}}, false),
              R"({"d":"Medium"})");
    // Ghost differs from the default, so a parser that ignored the field would be noticed.
    EXPECT_EQ(Json::Parse<Settings>(R"({"Level":"Ghost"})").Level, Setting::Ghost);
    EXPECT_EQ(Json::Parse<Settings>(R"({"Level":3})").Level, Setting::Hard);
}

TEST_F(JsonTest, EmptyTextIsNothingForObjectsAndAnErrorForPlainValues) {
    // The extra parentheses keep the comma between the template arguments from splitting the macro
    // argument.
    EXPECT_TRUE((Json::Parse<std::map<std::string, std::string>>("").empty()));
    EXPECT_TRUE((Json::Parse<std::map<std::string, std::string>>("null").empty()));
    EXPECT_THROW(Json::Parse<int>(""), engine::JsonException);
    EXPECT_THROW(Json::Parse<int>("{"), engine::JsonException);
}

TEST_F(JsonTest, TryParseLogsTheExceptionWithItsStackAndResetsTheResult) {
    Settings result{Setting::Hard, {"stale"}};
    EXPECT_TRUE(Json::TryParse(R"({"Lines":["x"]})", result));
    EXPECT_EQ(result.Lines, std::vector<std::string>{"x"});
    EXPECT_TRUE(log.Entries().empty());

    // Three kinds of failure: text that breaks off after a complete list, an unknown enum name,
    // and a string where a list belongs.
    for (const char* text : {R"({"Lines":["x"],)", R"({"Level":"Impossible"})", R"({"Lines":"x"})"}) {
        log.Clear();
        // Both fields start away from their defaults, so the checks prove that a failed parse
        // leaves neither old nor partly read data.
        result = Settings{Setting::Hard, {"stale"}};
        EXPECT_FALSE(Json::TryParse(text, result)) << text;
        EXPECT_EQ(result.Level, Setting::Low);
        EXPECT_TRUE(result.Lines.empty());
        ASSERT_EQ(log.Entries().size(), 1u) << text;
        EXPECT_EQ(log.Entries()[0].type, LogType::Exception);
        EXPECT_TRUE(log.Entries()[0].message.starts_with("JsonException: ")) << log.Entries()[0].message;
        EXPECT_FALSE(log.Entries()[0].stack.empty());
    }
}

TEST(BytesTest, Base64MatchesTheStandardAndRoundTrips) {
    // The lengths cover each padding: one spare byte gives two signs, two give one, and a multiple
    // of three gives none.
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Bytes::FromChars(plain).ToBase64(), encoded);
        EXPECT_EQ(Bytes::FromBase64(encoded).ToChars(), plain);
    }

    std::vector<std::uint8_t> all(256);
    // Descending values put the high bytes first, so even the short lengths use bytes above 127.
    for (int i = 0; i < 256; ++i) all[i] = static_cast<std::uint8_t>(255 - i);
    for (std::size_t length : {0u, 1u, 2u, 3u, 254u, 256u}) {
        const Bytes bytes(
            std::vector<std::uint8_t>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length)));
        EXPECT_EQ(Bytes::FromBase64(bytes.ToBase64()), bytes) << length;
    }
    // The digits are 62, 63 and 60, or 111110 111111 111100 in bits, which regroup into 0xFB and
    // 0xFF. The last two bits are filler.
    EXPECT_EQ(Bytes::FromBase64("+/8=").Values(), (std::vector<std::uint8_t>{0xFB, 0xFF}));
    EXPECT_EQ(Bytes::FromBase64(" Zm9v\r\nYmFy \t").ToChars(), "foobar");
}

TEST(BytesTest, InvalidBase64IsAFormatError) {
    // Wrong lengths, misplaced padding, text after padding and signs outside the standard
    // alphabet, including the - and _ of the URL variant.
    for (const char* text :
         {"Zm9", "Zm9vY", "Zg=", "Z===", "=Zg=", "Zg==Zg==", "Zm9v!", "Zm-_", "Zg==x", "Z\xC3\xA9=="}) {
        EXPECT_THROW(Bytes::FromBase64(text), engine::FormatException) << text;
    }
}

TEST(BytesTest, TextSurvivesBytesAndInvalidUtf8BecomesReplacementCharacters) {
    const std::string text = "Ключ \"ß\" 世界 🎃 \\ \n";
    const Bytes bytes = Bytes::FromChars(text);
    EXPECT_EQ(bytes.Values().size(), text.size());
    EXPECT_EQ(bytes.ToChars(), text);
    EXPECT_EQ(static_cast<std::string>(bytes), text);
    const std::vector<std::uint8_t>& raw = bytes;
    EXPECT_EQ(raw.data(), bytes.Values().data());  // the wrapped array itself

    // A sequence that began validly and breaks off gives one replacement. If the second byte is
    // already impossible, each byte is replaced alone: ED allows only 80..9F next, so ED A0 80
    // gives three.
    const std::pair<std::string, std::string> invalid[] = {
        {"a\xFFz", "a\uFFFDz"},        // a byte that starts nothing
        {"\xC0\xAF", "\uFFFD\uFFFD"},  // overlong form
        {"\xE2\x82", "\uFFFD"},        // cut short: one replacement for the started sequence
        {"\xE2\x82z", "\uFFFDz"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\x80", "\uFFFD"},
    };
    for (const auto& [input, expected] : invalid) EXPECT_EQ(Bytes::FromChars(input).ToChars(), expected);
}
