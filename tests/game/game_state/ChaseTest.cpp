// The chase's own ways in and the order of its events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_state/Chase.h"

namespace chase_test {

struct ChaseRecorder {
    explicit ChaseRecorder(MainGame::Chase& chase) : _chase(chase) {
        _subscriptions.push_back(chase.OnChaseStarted.Connect([this] { Note("Started"); }));
        _subscriptions.push_back(chase.OnChaseEnding.Connect([this] { Note("Ending"); }));
        _subscriptions.push_back(chase.OnChaseEnded.Connect([this] { Note("Ended"); }));
        _subscriptions.push_back(chase.OnChaseResume.Connect([this] { Note("Resume"); }));
    }
    // Each event with IsChase as its handler saw it.
    void Note(const std::string& name) { events.push_back(name + (_chase.IsChase() ? " on" : " off")); }

    std::vector<std::string> events;

private:
    MainGame::Chase& _chase;
    std::vector<engine::Subscription> _subscriptions;
};

TEST(Chase, StartsAndStopsWithIsChaseSetFirst) {
    MainGame::Chase chase;
    ChaseRecorder recorder(chase);
    EXPECT_FALSE(chase.IsChase());
    chase.StartChase();
    EXPECT_TRUE(chase.IsChase());
    chase.StopChase();
    EXPECT_FALSE(chase.IsChase());
    chase.StopChase();  // also when none runs
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"Started on", "Ending off", "Ended off", "Ending off", "Ended off"}));
}

}  // namespace chase_test
