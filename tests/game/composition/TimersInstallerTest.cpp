// The two gameplay timers: bound by id with the sound data's times in milliseconds; a negative time stops
// the installation.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/di/Container.h"
#include "game/composition/TimersInstaller.h"
#include "game/core/Timer.h"
#include "game/game_state/data/SoundsDataInstaller.h"

namespace timers_installer_test {
namespace {

using MainGame::Timer;
using MainGame::Data::Sounds::SoundsData;
using MainGame::Data::Sounds::SoundsDataInstaller;

// The asset type must be registered and the root set before the load. The data goes into a new
// shared object of its own, which is the form the installer takes.
std::shared_ptr<const SoundsData> Load(const char* path) {
    MainGame::Data::Sounds::RegisterSoundsContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    return std::make_shared<SoundsData>(engine::Content::LoadAsset<SoundsDataInstaller>(path)->Data());
}

// Covers times from an asset, including a zero that is accepted as a valid time, and then the
// defaults.
TEST(TimersInstaller, BindsBothTimersByIdInMilliseconds) {
    engine::Container container;
    container.Install<CompositeRoot::TimersInstaller>(Load("Sounds/Timers"));
    container.Build();
    const auto pause = container.Resolve<Timer>("PauseTimer");
    EXPECT_EQ(pause->MaxTime(), 12500);
    // Resolving the id again gives the same object, so everyone who asks for the pause timer
    // shares its state.
    EXPECT_EQ(pause, container.Resolve<Timer>("PauseTimer"));
    EXPECT_EQ(container.Resolve<Timer>("TasksTimer")->MaxTime(), 0);
    EXPECT_EQ(container.TryResolve<Timer>(), nullptr);  // only by id

    // Default sound data gives 15 seconds and 5 minutes, 15000 and 300000 in milliseconds.
    engine::Container defaults;
    defaults.Install<CompositeRoot::TimersInstaller>(std::make_shared<SoundsData>());
    EXPECT_EQ(defaults.Resolve<Timer>("PauseTimer")->MaxTime(), 15000);
    EXPECT_EQ(defaults.Resolve<Timer>("TasksTimer")->MaxTime(), 300000);
}

// The error leaves through the install call itself, so bad data shows up at setup and not when a
// timer is first used.
TEST(TimersInstaller, ANegativeTimeFailsTheInstall) {
    engine::Container container;
    try {
        container.Install<CompositeRoot::TimersInstaller>(Load("Sounds/NegativeTimer"));
        FAIL() << "expected an argument error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Invalid time");
    }
    // The failed install leaves no pause timer behind in the container.
    EXPECT_EQ(container.TryResolve<Timer>("PauseTimer"), nullptr);
    // The timer's own constructor refuses a negative time, however small, while zero passes.
    EXPECT_THROW(Timer(-0.001f), engine::ArgumentException);
    EXPECT_EQ(Timer(0).MaxTime(), 0);
}

}  // namespace
}  // namespace timers_installer_test
