// The run-wide voice-line timers: the count-up timer itself, the pause timer (real time, one
// uninterrupted pause, background time at the return) and the tasks timer (game time, from zero at each
// completed hint, stopped for good once all are done).

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "game/core/Timer.h"
#include "game/game_state/Pause.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/ui/HintsFixture.h"
#include "game/ui/feedback/GameplayTimersUpdate.h"
#include "game/ui/hints/HintsSystem.h"
#include "support/World.h"

namespace gameplay_timers_test {
namespace {

using MainGame::Timer;
using MainGame::UI::GameplayTimersUpdate;

// Runs the two count-up timers through GameplayTimersUpdate and checks when each counts, returns
// to zero, fires and stays over. The Timer objects belong to the fixture and outlive the updater,
// so a test plays a scene change by disposing the updater and calling Start again around the same
// timers. Pause, completed hints and the application event steer the updater, and its two over
// events feed pauseFired and tasksFired. Time advances through the world's steps, one tick of 1000
// a second.
struct GameplayTimers : ::testing::Test {
    GameplayTimers() { hints.system->Clear(); }
    ~GameplayTimers() override {
        // A test may have disposed the updater already, so Dispose has to bear a second call.
        if (timers) timers->Dispose();
        engine::Time::SetTimeScale(1);
    }

    GameplayTimersUpdate& Start() {
        timers = std::make_shared<GameplayTimersUpdate>(pauseTimer, tasksTimer, pause, settings, hints.system,
                                                        &applicationPaused);
        // Both counters are connected before Initialize, so an event raised during the start would
        // be counted too.
        pauseOver = timers->OnPauseTimeOver.Connect([this] { ++pauseFired; });
        tasksOver = timers->OnTasksTimeOver.Connect([this] { ++tasksFired; });
        timers->Initialize();
        return *timers;
    }
    void CompleteAllHints() {
        for (const auto& hint : hints.system->GetHints()) hints.system->SetCompleted(hint->Id());
        // A fatal assertion in a helper leaves the helper, not the calling test, which would run
        // on after a failure here.
        ASSERT_EQ(hints.system->GetCompletedHintsNumber(), hints.system->GetHintsNumber());
    }

    hush_test::World world;
    hush_test::HintsFixture hints;
    // The limits are in milliseconds: three ticks end the pause timer, five the tasks timer.
    std::shared_ptr<Timer> pauseTimer = std::make_shared<Timer>(3000);
    std::shared_ptr<Timer> tasksTimer = std::make_shared<Timer>(5000);
    std::shared_ptr<CompositeRoot::Pause> pause = std::make_shared<CompositeRoot::Pause>();
    std::shared_ptr<const MainGame::Data::OtherGameSettings> settings =
        std::make_shared<MainGame::Data::OtherGameSettings>();  // one tick a second
    engine::Event<bool> applicationPaused;
    std::shared_ptr<GameplayTimersUpdate> timers;
    engine::Subscription pauseOver, tasksOver;
    int pauseFired = 0;
    int tasksFired = 0;
};

TEST_F(GameplayTimers, RestartStartsOverWhileDropTimerOnlyZeroesTheTime) {
    Timer& timer = *pauseTimer;  // 3000
    int fired = 0;
    engine::Subscription counting = timer.OnTimeOver.Connect([&] { ++fired; });
    // The third update brings the time to exactly 3000, and reaching the limit is enough to fire.
    for (int i = 0; i < 3; ++i) timer.Update(1000);
    EXPECT_EQ(fired, 1) << "on the third update";

    // Dropping clears the time but not the over state, and an update is ignored while that state
    // holds, so even 5000 at once changes nothing.
    timer.DropTimer();
    EXPECT_EQ(timer.CurrentTime(), 0);
    EXPECT_TRUE(timer.TimeOver()) << "still over";
    timer.Update(5000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timer.CurrentTime(), 0);

    timer.Restart();
    EXPECT_FALSE(timer.TimeOver());
    EXPECT_EQ(timer.MaxTime(), 3000) << "the same limit";
    // Counting begins again at zero: 2999 stays one short of the limit, and the next 1 fires a
    // second time.
    timer.Update(2999);
    EXPECT_EQ(fired, 1);
    timer.Update(1);
    EXPECT_EQ(fired, 2);
}

TEST_F(GameplayTimers, ThePauseTimerFiresOnlyAfterOneUninterruptedPauseAndOncePerRun) {
    Start();
    world.StepSeconds(5);
    EXPECT_EQ(pauseTimer->CurrentTime(), 0) << "counts only while paused";

    pause->SetPause();
    world.StepSeconds(2.1);  // real time: the pause stops game time, not this
    // 2.1 s hold two whole ticks; the extra 0.1 s keeps the check clear of the tick's edge.
    EXPECT_EQ(pauseTimer->CurrentTime(), 2000);
    pause->Unpause();
    EXPECT_EQ(pauseTimer->CurrentTime(), 0);
    world.StepSeconds(2);
    pause->SetPause();
    world.StepSeconds(2.1);
    // Had the first pause's 2000 been kept, two more ticks would have made 4000 and passed the
    // limit.
    EXPECT_EQ(pauseFired, 0) << "started from zero";
    // The third tick of this pause reaches 3000.
    world.StepSeconds(1);
    EXPECT_EQ(pauseFired, 1);
    EXPECT_TRUE(timers->IsPauseTimeOver());

    pause->Unpause();
    pause->SetPause();
    world.StepSeconds(10);
    pause->Unpause();
    EXPECT_EQ(pauseFired, 1) << "never again in this run";

    // A scene later the same timer stays over.
    timers->Dispose();
    timers.reset();
    // The new updater gets the same Timer, whose over state is what carries across scenes.
    Start();
    pause->SetPause();
    world.StepSeconds(5);
    EXPECT_EQ(pauseFired, 1) << "over for the whole run";
    EXPECT_TRUE(timers->IsPauseTimeOver());
}

TEST_F(GameplayTimers, TimeInTheBackgroundCountsWhenTheApplicationReturns) {
    Start();
    applicationPaused.Invoke(true);
    world.StepSeconds(1.5);
    applicationPaused.Invoke(false);
    // 1500 is no multiple of the 1000 tick, so it is the elapsed span, added in one go at the
    // return.
    EXPECT_NEAR(pauseTimer->CurrentTime(), 1500, 20) << "whether or not the game was paused";
    EXPECT_EQ(pauseFired, 0);

    applicationPaused.Invoke(true);
    // 1500 + 4000 passes the limit of 3000 while still away, yet the event waits for the return.
    world.StepSeconds(4);
    EXPECT_EQ(pauseFired, 0);
    applicationPaused.Invoke(false);
    EXPECT_EQ(pauseFired, 1) << "as soon as it returns";
}

TEST_F(GameplayTimers, TheTasksTimerCountsGameTimeFromTheLastCompletedHint) {
    Start();
    world.StepSeconds(4.1);
    EXPECT_EQ(tasksTimer->CurrentTime(), 4000);
    // The reset happens within the call, before any further step.
    hints.system->SetCompleted("copy");
    EXPECT_EQ(tasksTimer->CurrentTime(), 0);

    engine::Time::SetTimeScale(0);
    world.StepSeconds(10);
    EXPECT_EQ(tasksTimer->CurrentTime(), 0) << "game time stands still";
    engine::Time::SetTimeScale(1);
    // Even with the 0.1 s left over from before the hint this is 4.2 s, four ticks and 4000; the
    // next second brings the fifth.
    world.StepSeconds(4.1);
    EXPECT_EQ(tasksFired, 0);
    world.StepSeconds(1);
    EXPECT_EQ(tasksFired, 1);
    EXPECT_TRUE(timers->IsTasksTimeOver());
    world.StepSeconds(10);
    EXPECT_EQ(tasksTimer->CurrentTime(), 5000) << "the loop ended";

    // The next scene carries on from the timer: over, so no loop starts.
    timers->Dispose();
    // Assigning the new updater releases the disposed one, while tasksTimer keeps its 5000.
    Start();
    world.StepSeconds(3);
    EXPECT_EQ(tasksTimer->CurrentTime(), 5000);
}

TEST_F(GameplayTimers, TheTasksTimerStopsForGoodOnceEveryHintIsDone) {
    Start();
    world.StepSeconds(2.1);
    // The timer stood at 2000; completing the hints sets it to zero, and with none left open the
    // loop does not count on.
    CompleteAllHints();
    world.StepSeconds(10);
    EXPECT_EQ(tasksTimer->CurrentTime(), 0);
    EXPECT_EQ(tasksFired, 0);

    // A scene whose hints are all done at start never starts the loop.
    timers->Dispose();
    // A value set by hand tells two cases apart: a reset at the start would give 0, a running loop
    // more than 1000.
    tasksTimer->SetCurrentTime(1000);
    Start();
    world.StepSeconds(10);
    EXPECT_EQ(tasksTimer->CurrentTime(), 1000);
}

TEST_F(GameplayTimers, DisposeStopsBothLoopsAndEveryListener) {
    Start();
    // The pause also stops game time, which is why the tasks timer is still at 0 below while the
    // pause timer gets its one tick.
    pause->SetPause();
    world.StepSeconds(1.1);
    timers->Dispose();
    world.StepSeconds(5);
    EXPECT_EQ(pauseTimer->CurrentTime(), 1000);
    EXPECT_EQ(tasksTimer->CurrentTime(), 0);
    // A live listener would set the pause timer to zero here, as in the uninterrupted-pause test.
    pause->Unpause();
    EXPECT_EQ(pauseTimer->CurrentTime(), 1000) << "no longer listening";
    hints.system->SetCompleted("key");
    applicationPaused.Invoke(false);
    EXPECT_EQ(pauseFired + tasksFired, 0);
}

TEST_F(GameplayTimers, MissingServicesAreNamed) {
    EXPECT_THROW(GameplayTimersUpdate(nullptr, tasksTimer, pause, settings, hints.system, nullptr),
                 engine::ArgumentNullException);
    EXPECT_THROW(GameplayTimersUpdate(pauseTimer, tasksTimer, pause, settings, nullptr, nullptr),
                 engine::ArgumentNullException);
    // The application event may be null, and Dispose must work though Initialize never ran.
    GameplayTimersUpdate withoutStarter(pauseTimer, tasksTimer, pause, settings, hints.system, nullptr);
    withoutStarter.Dispose();
}

}  // namespace
}  // namespace gameplay_timers_test
