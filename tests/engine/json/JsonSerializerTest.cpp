/*
 * Exercises the general JSON serializer in both directions, from C++ values to text and back, over
 * dictionaries, enums, described structs, optionals and floating-point numbers. The structs take
 * part through their static Describe functions, which pair each JSON name with a member pointer,
 * so no test builds JSON trees by hand. Settings come either with the call or from process-wide
 * defaults, and the test that changes those defaults has to put them back. Failures are expected
 * as JsonException, whose text leads with the path to the offending member when there is one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "FloatCases.h"
#include "engine/json/JsonSerializer.h"

using engine::JsonException;
using engine::JsonSerializer;
using engine::OrderedDictionary;

namespace serializer_test {

enum class Ability { None = 0, Climb = 1, Run = 2 };
HUSH_ENUM_NAMES(Ability, None, Climb, Run)

struct Cell {
    int Index = 0;
    bool Solved = false;
    // The order of the Field calls is the order in which members are written, so reordering them
    // changes the exact texts expected below.
    static void Describe(engine::RecordFields<Cell>& f) {
        f.Field("Index", &Cell::Index).Field("Solved", &Cell::Solved);
    }
};

struct Puzzle {
    std::string Name;
    Ability Unlocked = Ability::None;
    std::vector<Cell> Cells;
    std::map<std::string, std::string> Notes;
    // An empty optional is still written, as null, and null reads back as empty.
    std::optional<int> Best;
    float Weight = 0;
    static void Describe(engine::RecordFields<Puzzle>& f) {
        f.Field("Name", &Puzzle::Name)
            .Field("Unlocked", &Puzzle::Unlocked)
            .Field("Cells", &Puzzle::Cells)
            .Field("Notes", &Puzzle::Notes)
            .Field("Best", &Puzzle::Best)
            .Field("Weight", &Puzzle::Weight);
    }
};

}  // namespace serializer_test

using namespace serializer_test;

TEST(JsonSerializerTest, DictionaryOfAwkwardTextSurvivesOnOneLineInInsertionOrder) {
    OrderedDictionary<std::string> data;
    data["zeta"] = "first in, first out";
    data["quote"] = "she said \"run\"";
    data["path"] = "C:\\saves\\state";
    data["lines"] = "one\ntwo\r\nthree\ttab";
    data["letters"] = "Привет, 世界, ελληνικά, 🎃";
    // The length is given because the text holds a NUL: 3 letters, the NUL, 3 letters and the \x01
    // make 8. Without it the string would stop after "nul".
    data["control"] = std::string("nul\0end\x01", 8);
    data["empty"] = "";

    const auto text = JsonSerializer::Serialize(data);
    // The raw line breaks in "lines" must come out as escapes, or one record would spread over
    // several lines.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_TRUE(text.starts_with("{\"zeta\":"));
    EXPECT_NE(text.find("Привет"), std::string::npos);  // letters are written as they are, not escaped

    const auto back = JsonSerializer::Deserialize<OrderedDictionary<std::string>>(text);
    ASSERT_EQ(back.size(), data.size());
    // Entries are compared by position and not looked up by key, so a change of order fails as
    // well as a change of text.
    for (std::size_t i = 0; i < data.size(); ++i) {
        auto expected = data.begin() + static_cast<std::ptrdiff_t>(i);
        auto actual = back.begin() + static_cast<std::ptrdiff_t>(i);
        EXPECT_EQ(actual->first, expected->first);
        EXPECT_EQ(actual->second, expected->second) << expected->first;
    }
}

TEST(JsonSerializerTest, EnumsAreWrittenByNameAndReadFromNameOrNumber) {
    Puzzle puzzle;
    puzzle.Unlocked = Ability::Run;
    EXPECT_NE(JsonSerializer::Serialize(puzzle).find("\"Unlocked\":\"Run\""), std::string::npos);
    // 9 has no name in Ability, so it falls back to a bare number, and the reader accepts that
    // number below. Writing and reading therefore lose no value.
    EXPECT_EQ(JsonSerializer::Serialize(std::vector{Ability::Climb, static_cast<Ability>(9)}),
              "[\"Climb\",9]");

    EXPECT_EQ(JsonSerializer::Deserialize<Puzzle>(R"({"Unlocked":"Climb"})").Unlocked, Ability::Climb);
    EXPECT_EQ(JsonSerializer::Deserialize<Puzzle>(R"({"Unlocked":2})").Unlocked, Ability::Run);
    EXPECT_EQ(JsonSerializer::Deserialize<Ability>("9"), static_cast<Ability>(9));
    // Names must match in case, and a fraction is refused rather than cut down to 1.
    EXPECT_THROW(JsonSerializer::Deserialize<Ability>("\"climb\""), JsonException);
    EXPECT_THROW(JsonSerializer::Deserialize<Ability>("1.5"), JsonException);
}

TEST(JsonSerializerTest, PrettyPrintIndentsAndCompactHasNoWhiteSpace) {
    Puzzle puzzle;
    puzzle.Name = "locks";
    puzzle.Cells = {{1, true}};
    puzzle.Notes = {{"a", "b c"}};
    // The float nearest 0.1 is about 0.100000001, yet the text is just 0.1, the shortest form that
    // reads back as the same float.
    puzzle.Weight = 0.1f;

    EXPECT_EQ(JsonSerializer::Serialize(puzzle),
              R"({"Name":"locks","Unlocked":"None","Cells":[{"Index":1,"Solved":true}],"Notes":{"a":"b c"},)"
              R"("Best":null,"Weight":0.1})");
    // Changing a copy of the defaults keeps the indentation local to this call.
    engine::JsonSettings pretty = JsonSerializer::Defaults();
    pretty.indented = true;
    EXPECT_EQ(JsonSerializer::Serialize(puzzle, pretty),
              "{\n"
              "  \"Name\": \"locks\",\n"
              "  \"Unlocked\": \"None\",\n"
              "  \"Cells\": [\n"
              "    {\n"
              "      \"Index\": 1,\n"
              "      \"Solved\": true\n"
              "    }\n"
              "  ],\n"
              "  \"Notes\": {\n"
              "    \"a\": \"b c\"\n"
              "  },\n"
              "  \"Best\": null,\n"
              "  \"Weight\": 0.1\n"
              "}");
}

TEST(JsonSerializerTest, DescribedTypesReadBackAndKeepDefaultsForMissingMembers) {
    // The members arrive in another order than Describe lists them, one is unknown, and each cell
    // gives only one of its two fields. The absent fields keep their initialisers: Index 0, Solved
    // false, Unlocked None.
    const auto puzzle = JsonSerializer::Deserialize<Puzzle>(
        R"({"Cells":[{"Index":4},{"Solved":true}],"Best":12,"Unknown":[1,2],"Name":"x"})");
    EXPECT_EQ(puzzle.Name, "x");
    ASSERT_EQ(puzzle.Cells.size(), 2u);
    EXPECT_EQ(puzzle.Cells[0].Index, 4);
    EXPECT_FALSE(puzzle.Cells[0].Solved);
    EXPECT_EQ(puzzle.Cells[1].Index, 0);
    EXPECT_TRUE(puzzle.Cells[1].Solved);
    EXPECT_EQ(puzzle.Best, 12);
    EXPECT_EQ(puzzle.Unlocked, Ability::None);
    EXPECT_EQ(JsonSerializer::Deserialize<Puzzle>(R"({"Best":null})").Best, std::nullopt);
}

// Dictionaries, optionals and strings have an empty state that blank text or null can stand for.
// An int or a bool has none, so there the same input has to throw instead of quietly becoming 0 or
// false.
TEST(JsonSerializerTest, BlankTextAndNullReadAsNothingForObjectsButFailForPlainValues) {
    EXPECT_TRUE(JsonSerializer::Deserialize<OrderedDictionary<std::string>>("").empty());
    EXPECT_TRUE(JsonSerializer::Deserialize<OrderedDictionary<std::string>>("  \n null ").empty());
    EXPECT_EQ(JsonSerializer::Deserialize<std::optional<Puzzle>>(""), std::nullopt);
    EXPECT_EQ(JsonSerializer::Deserialize<std::string>("null"), "");
    EXPECT_THROW(JsonSerializer::Deserialize<int>(""), JsonException);
    EXPECT_THROW(JsonSerializer::Deserialize<bool>("null"), JsonException);
    EXPECT_FALSE(JsonSerializer::Deserialize<std::string>("\"2024-01-02T03:04:05.678Z\"").empty());
}

TEST(JsonSerializerTest, ErrorsNameTheMemberAndThePosition) {
    // Returns the error text, or "no error" if reading succeeds, so a missing exception shows up
    // as an ordinary mismatch in the comparisons below.
    auto message = [](std::string_view text) {
        try {
            (void)JsonSerializer::Deserialize<Puzzle>(text);
        } catch (const JsonException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    // Array elements appear in the path by zero-based index, so the second cell is Cells[1].
    // Dictionary keys are quoted inside the brackets, and an error at the root has no path at all.
    EXPECT_EQ(message(R"({"Cells":[{"Index":1},{"Index":"2"}]})"),
              "Cells[1].Index: expected an integer, found a string");
    EXPECT_EQ(message(R"({"Notes":{"k":5}})"), "Notes[\"k\"]: expected a string, found an integer");
    EXPECT_EQ(message(R"({"Unlocked":"Fly"})"), "Unlocked: \"Fly\" is not a member name");
    EXPECT_EQ(message(R"([1])"), "expected an object, found an array");
    // 99999999999 is above 2147483647, the largest 32-bit int, and must be reported rather than
    // wrapped.
    EXPECT_EQ(message(R"({"Cells":[{"Index":99999999999}]})"),
              "Cells[0].Index: the number 99999999999 is out of range");
    // Column 14 is the closing brace, found where the comma in column 13 promised another member.
    // Only the start of the message is compared.
    EXPECT_TRUE(message(R"({"Name": "x",})").starts_with("Malformed JSON: parse error at line 1, column 14"))
        << message(R"({"Name": "x",})");
    // The byte 0xFF cannot occur in UTF-8. The extra parentheses keep the comma in the map's
    // template arguments from splitting the macro's argument.
    EXPECT_THROW((JsonSerializer::Deserialize<std::map<std::string, std::string>>("{\"a\":\"\xFF\"}")),
                 JsonException);
}

TEST(JsonSerializerTest, FloatsAndDoublesReadBackBitForBit) {
    for (const float value : json_test::AwkwardFloats()) {
        const auto text = JsonSerializer::Serialize(value);
        const auto back = JsonSerializer::Deserialize<float>(text);
        // Comparing bytes tells -0.0 from 0.0, which == would treat as equal.
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << text;
    }
    for (const double value :
         {0.1, 1.0 / 3.0, 5e-324, 1.7976931348623157e308, -0.0, 2.2250738585072014e-308}) {
        const auto back = JsonSerializer::Deserialize<double>(JsonSerializer::Serialize(value));
        EXPECT_EQ(std::memcmp(&back, &value, sizeof value), 0) << value;
    }
    EXPECT_EQ(JsonSerializer::Serialize(std::vector{0.1f, 1.0f, 1e30f}), "[0.1,1.0,1e+30]");
    // JSON has no number for these three, so they travel as strings. The reader takes those
    // strings where a float is expected, mixed with ordinary numbers.
    EXPECT_EQ(JsonSerializer::Serialize(std::vector{NAN, INFINITY, -INFINITY}),
              R"(["NaN","Infinity","-Infinity"])");
    const auto special =
        JsonSerializer::Deserialize<std::vector<float>>(R"(["NaN","Infinity","-Infinity",2])");
    EXPECT_TRUE(std::isnan(special[0]));
    EXPECT_EQ(special[1], INFINITY);
    EXPECT_EQ(special[2], -INFINITY);
    EXPECT_EQ(special[3], 2.0f);
}

TEST(JsonSerializerTest, ProcessDefaultsApplyToCallsWithoutSettings) {
    // The defaults are shared by the whole process, so they are saved here and restored below;
    // otherwise later tests would see numeric enums and indented text.
    const auto saved = JsonSerializer::Defaults();
    JsonSerializer::SetDefaults({engine::JsonEnumStyle::Numbers, true});
    EXPECT_EQ(JsonSerializer::Serialize(std::vector{Ability::Run}), "[\n  2\n]");
    JsonSerializer::SetDefaults(saved);
    EXPECT_EQ(JsonSerializer::Serialize(std::vector{Ability::Run}), "[\"Run\"]");
}
