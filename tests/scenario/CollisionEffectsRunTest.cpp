// The executable's scripted run and its collision effects: the thrown brick knocks on the floor with a sound,
// a puff of dust and a scuff left on the floor, lands on the rug, whose texture spot gives it the cloth's
// tags, and the cardboard the antagonist bumps into while a petard distracts it is heard.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Run.h"
#include "support/TempFolder.h"

namespace {

TEST(CollisionEffectsRun, TheThrownBrickKnocksScuffsTheFloorAndFindsTheRugsCloth) {
    hush_test::TempDataFolder data;
    const auto result = hush_test::RunHush({"--data-dir", data.Path().string(), "--seed", "15"});
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;

    // The narration's line of the knock, then the three effects it played.
    const std::string knock = "\n[KNOCK] Brick(Clone) >> Floor : Collision : Point - ";
    const auto at = out.find(knock);
    ASSERT_NE(at, std::string::npos) << out;
    const std::string line = out.substr(at + 1, out.find('\n', at + 1) - at - 1);
    EXPECT_THAT(line, ::testing::HasSubstr(" : Normal - (0.00, 1.00, 0.00) : "));
    EXPECT_TRUE(hush_test::LinesInOrder(
        out.substr(at), {"Effect sound StoneTap", "Effect particles Dust_1", "Effect decal Scuff_2 on Floor",
                         "Rug, knock tag = Cloth", "Effect sound ClothThud"}));
    // Heard inside its radius, while the petard's blast holds the antagonist's attention.
    EXPECT_TRUE(hush_test::LinesInOrder(out, {"Move to attentiveness state Distract",
                                              "soundRadius = 8, priority = 0, soundPos = (5.00, 0.15, -0.59)",
                                              "Antagonist hears a noise of priority 0 at (5.00, 0.15, -0.59)",
                                              "Use StickyTrap, charges: 1"}));
    EXPECT_THAT(out, ::testing::Not(::testing::HasSubstr("Unable to find Knock Object")));
}

}  // namespace
