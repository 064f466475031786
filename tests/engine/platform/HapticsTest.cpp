// The haptics switch, and what reaches the device: the log line and the record of each call.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"

namespace {

using engine::HapticPreset;
using engine::Haptics;
using engine::HapticsCall;

TEST(Haptics, TheSwitchIsOnUntilTurnedOff) {
    // Relies on no earlier test having left the switch off, and hands it on switched on.
    EXPECT_TRUE(Haptics::IsEnabled());
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::IsEnabled());
    Haptics::SetEnabled(true);
    EXPECT_TRUE(Haptics::IsEnabled());
}

TEST(Haptics, EachCallIsLoggedAndRecordedInOrder) {
    // Both captures must exist before the first call, since they collect what happens while they
    // live.
    engine::LogCapture log;
    engine::HapticsRecord record;
    Haptics::PlayPreset(HapticPreset::LightImpact);
    Haptics::PlayConstant(0.5f, 150, 10);
    Haptics::Stop();
    EXPECT_THAT(log.Messages(), ::testing::ElementsAre("Haptics: preset LightImpact",
                                                       "Haptics: constant 0.5 150 10", "Haptics: stop"));
    EXPECT_THAT(record.Calls(),
                ::testing::ElementsAre(HapticsCall::Preset(HapticPreset::LightImpact),
                                       HapticsCall::Constant(0.5f, 150, 10), HapticsCall::Stopped()));
}

// The switch silences both kinds of play, which then leave neither a log line nor a record. Stop
// passes through regardless, so an effect already running can still be ended.
TEST(Haptics, SwitchedOffNothingPlaysButStopStillStops) {
    engine::LogCapture log;
    engine::HapticsRecord record;
    Haptics::SetEnabled(false);
    Haptics::PlayPreset(HapticPreset::HeavyImpact);
    Haptics::PlayConstant(1, 1, 1);
    Haptics::Stop();
    // The switch is global, so it is turned back on for the tests that follow.
    Haptics::SetEnabled(true);
    EXPECT_THAT(log.Messages(), ::testing::ElementsAre("Haptics: stop"));
    EXPECT_THAT(record.Calls(), ::testing::ElementsAre(HapticsCall::Stopped()));
}

}  // namespace
