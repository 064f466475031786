/*
 * Drives a timer by hand with elapsed amounts and checks when its OnTimeOver event fires. Time
 * adds up through Update until it reaches the limit; after that, updates are ignored until
 * StartNewTimer sets a new limit and counts from zero.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Exception.h"
#include "game/core/Timer.h"

namespace timer_test {

using MainGame::Timer;

// Records each OnTimeOver with what the timer said at that moment.
struct TimeOverLog {
    // The handler keeps this and the timer by reference, so both must stay in place while updates
    // run. It stores -1 if the flag is not yet set when the event fires.
    explicit TimeOverLog(Timer& timer) {
        timer.OnTimeOver.Subscribe(
            [this, &timer] { seen.push_back(timer.TimeOver() ? timer.CurrentTime() : -1); });
    }
    std::vector<float> seen;
};

TEST(Timer, FiresOnceWhenTheTimeReachesTheLimitAndThenIgnoresUpdates) {
    Timer timer(3000);
    TimeOverLog log(timer);
    timer.Update(1000);
    timer.Update(1000);
    EXPECT_TRUE(log.seen.empty());
    EXPECT_FALSE(timer.TimeOver());
    timer.Update(1000);
    EXPECT_EQ(log.seen, std::vector<float>{3000});  // TimeOver already set when the event runs
    timer.Update(1000);
    EXPECT_EQ(log.seen.size(), 1u);
    EXPECT_EQ(timer.CurrentTime(), 3000);
}

TEST(Timer, ANewTimerCountsFromZeroToItsOwnLimit) {
    Timer timer(1);
    TimeOverLog log(timer);
    // The time is not cut to the limit: 2.5 against a limit of 1 is logged as 2.5.
    timer.Update(2.5f);
    timer.StartNewTimer(2);
    EXPECT_FALSE(timer.TimeOver());
    EXPECT_EQ(timer.CurrentTime(), 0);
    EXPECT_EQ(timer.MaxTime(), 2);
    timer.Update(1.5f);
    EXPECT_EQ(log.seen.size(), 1u);
    timer.Update(0.5f);
    EXPECT_EQ(log.seen, (std::vector<float>{2.5f, 2}));

    timer.StartNewTimer(0);  // a zero limit is over at the first update, even of nothing
    timer.Update(0);
    EXPECT_EQ(log.seen.size(), 3u);
}

TEST(Timer, ANegativeTimeIsRefusedAndChangesNothing) {
    // The inner catch checks the message, then rethrows so that EXPECT_THROW can check the type.
    EXPECT_THROW(
        {
            try {
                Timer timer(-1);
            } catch (const engine::ArgumentException& e) {
                EXPECT_STREQ(e.what(), "Invalid time");
                throw;
            }
        },
        engine::ArgumentException);
    Timer timer(5);
    timer.Update(2);
    // The refusal must come before any change, so the running limit and time survive it.
    EXPECT_THROW(timer.StartNewTimer(-0.5f), engine::ArgumentException);
    EXPECT_EQ(timer.MaxTime(), 5);
    EXPECT_EQ(timer.CurrentTime(), 2);
}

}  // namespace timer_test
