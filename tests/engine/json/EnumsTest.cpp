/*
 * Checks that the names listed in the enum macros drive name lookup, value and entry lists,
 * parsing, definedness and log text alike. The enums cover plain int values, a byte-sized type
 * with power-of-two values, and one nested in a struct. A value without a listed name turns into
 * its number as text, but such text does not parse back.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/Format.h"
#include "engine/json/Enums.h"

namespace enums_test {

enum class Difficulty { Ghost = 0, Low = 1, Medium = 2, Hard = 3 };
HUSH_ENUM_NAMES(Difficulty, Ghost, Low, Medium, Hard)

enum class StorageType : std::uint8_t { Hands = 1, Basket = 2, Workbench = 4, CraftResult = 8 };
HUSH_ENUM_NAMES(StorageType, Hands, Basket, Workbench, CraftResult)

struct Door {
    enum class State { Open, Closed, Locked };
    HUSH_NESTED_ENUM_NAMES(State, Open, Closed, Locked)
};

}  // namespace enums_test

using namespace enums_test;

TEST(EnumsTest, OneTableGivesNamesValuesAndParsing) {
    EXPECT_EQ(EnumName(Difficulty::Medium), "Medium");
    EXPECT_EQ(EnumName(StorageType::Workbench), "Workbench");
    EXPECT_EQ(EnumName(Door::State::Locked), "Locked");

    // Entries follow the order of the macro's list, so index 3 is the fourth name.
    const auto values = engine::EnumValues<StorageType>();
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[3], StorageType::CraftResult);
    EXPECT_EQ(engine::EnumEntries<Door::State>()[1].name, "Closed");

    EXPECT_EQ(engine::TryParseEnum<Difficulty>("Hard"), Difficulty::Hard);
    EXPECT_EQ(engine::TryParseEnum<Door::State>("Open"), Door::State::Open);
    // Parsing is exact: case counts, empty text names nothing, and digits are refused.
    EXPECT_EQ(engine::TryParseEnum<Difficulty>("hard"), std::nullopt);
    EXPECT_EQ(engine::TryParseEnum<Difficulty>(""), std::nullopt);
    EXPECT_EQ(engine::TryParseEnum<StorageType>("3"), std::nullopt);
}

TEST(EnumsTest, LogTextUsesTheSameNamesAndNumbersForValuesWithoutAMember) {
    EXPECT_EQ(engine::Format("{0} on {1}", Door::State::Closed, Difficulty::Ghost), "Closed on Ghost");
    // 3 is Hands | Basket, which has no member of its own. The uint8_t underneath must come out as
    // digits, not as a character.
    EXPECT_EQ(engine::Format("{0}", static_cast<StorageType>(3)), "3");
    EXPECT_EQ(engine::Format("{0}", static_cast<Difficulty>(-7)), "-7");
    EXPECT_FALSE(engine::IsDefined(static_cast<StorageType>(3)));
    EXPECT_TRUE(engine::IsDefined(StorageType::Basket));
    // The text of an unnamed value is kept, so a view of it stays valid.
    const std::string_view first = EnumName(static_cast<StorageType>(200));
    EXPECT_EQ(EnumName(static_cast<StorageType>(200)).data(), first.data());
    EXPECT_EQ(first, "200");
}
