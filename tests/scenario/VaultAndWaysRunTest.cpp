// The executable's scripted run after the player wakes in the barn: a stone thrown at the vault's padlock
// unlocks the door, the player wades through the pool, crosses the one-shot gate and climbs the ladder. The
// checkpoint keeps the spent padlock and gate and the unlocked door; the next run starts from them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "Run.h"
#include "engine/json/JsonValue.h"
#include "support/TempFolder.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

TEST(VaultAndWaysRun, TheThrownStoneTheWaterTheGateAndTheLadderAreToldAndKept) {
    hush_test::TempDataFolder data;
    const auto first = hush_test::RunHush({"--data-dir", data.Path().string()});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_TRUE(hush_test::LinesInOrder(
        first.output, {"Door VaultDoor is Locked", "Player restored", "Picked up: Stone", "Thrown: Stone",
                       "Door VaultDoor: Closed", "Deep water: True", "Gate trigger fired",
                       "Deep water: False", "Climbing: True", "Climbing: False", "Checkpoint"}));

    const auto state = engine::json::Parse(hush_test::ReadAll(data.Path() / "state.nq3"));
    const std::string satables = state.at("Satables").get<std::string>();
    for (const char* entry :
         {R"({"Id":"vault-lock","State":"Disposed"})", R"({"Id":"vault-door","State":"Closed"})",
          R"({"Id":"demo-gate-trigger","State":"Disposed"})"})
        EXPECT_THAT(satables, HasSubstr(entry));

    const auto second = hush_test::RunHush({"--data-dir", data.Path().string(), "--frames", "120"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    EXPECT_THAT(second.output, HasSubstr("Door VaultDoor is Closed"));
    EXPECT_THAT(second.output, Not(HasSubstr("Gate trigger fired")));
    EXPECT_THAT(second.output, Not(HasSubstr("Door VaultDoor: Closed"))) << "the padlock stays off";
    const auto again = engine::json::Parse(hush_test::ReadAll(data.Path() / "state.nq3"));
    EXPECT_THAT(again.at("Satables").get<std::string>(),
                HasSubstr(R"({"Id":"demo-gate-trigger","State":"Disposed"})"));
}

}  // namespace
