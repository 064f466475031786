// The haptics switch.

#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"

namespace {

TEST(Haptics, TheSwitchIsOnUntilTurnedOff) {
    EXPECT_TRUE(engine::Haptics::IsEnabled());
    engine::Haptics::SetEnabled(false);
    EXPECT_FALSE(engine::Haptics::IsEnabled());
    engine::Haptics::SetEnabled(true);
    EXPECT_TRUE(engine::Haptics::IsEnabled());
}

}  // namespace
