// The chase's grace period over the antagonist's state machine: a chase starts with Chase, survives Linking
// and a return within ChaseEndDuration, and ends only after that long out of Chase (Linking not counted).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "game/game_state/Chase.h"
#include "game/game_state/IEnemyStateSource.h"
#include "game/game_state/data/OtherGameSettings.h"

namespace chase_grace_test {

using MainGame::AntagonistBrain::States::EnemyState;

// The machine as the chase sees it: a state and the change event.
class FakeMachine final : public MainGame::AntagonistBrain::States::IEnemyStateSource {
public:
    engine::Event<>& StateChangedEvent() override { return changed; }
    [[nodiscard]] EnemyState CurrentStateType() const override { return state; }
    // The state is set before the event is raised, because a listener reads CurrentStateType from
    // inside its handler and would otherwise see the old one. Moving to the current state raises
    // the event as well.
    void MoveTo(EnemyState next) {
        state = next;
        changed.Invoke();
    }

    engine::Event<> changed;
    EnemyState state = EnemyState::Disabled;
};

// A chase over a fake machine, ChaseEndDuration 5 s (the settings' default), stepped at 0.1 s; each event
// noted with IsChase as its handler saw it.
class ChaseRig {
public:
    static constexpr double kFrame = 0.1;

    ChaseRig() {
        auto settings = std::make_shared<MainGame::Data::OtherGameSettings>();
        chase = std::make_shared<MainGame::Chase>(machine, settings);
        // The four events share one kind of handler, which adds " on" or " off" from IsChase as it
        // is during the event. That tells the Ending at the start of the grace period ("Ending
        // on") from the one at its end ("Ending off").
        for (auto [event, name] :
             {std::pair{&chase->OnChaseStarted, "Started"}, std::pair{&chase->OnChaseEnding, "Ending"},
              std::pair{&chase->OnChaseEnded, "Ended"}, std::pair{&chase->OnChaseResume, "Resume"}}) {
            subscriptions.push_back(event->Connect([this, name = std::string(name)] {
                events.push_back(name + (chase->IsChase() ? " on" : " off"));
            }));
        }
    }
    // A test may already have disposed the chase, so Dispose has to bear a second call.
    ~ChaseRig() { chase->Dispose(); }

    void Seconds(double seconds) { app.StepSeconds(seconds, kFrame); }

    // Declared first, so the application exists before the chase is made and is destroyed after
    // it.
    engine::Application app;
    std::shared_ptr<FakeMachine> machine = std::make_shared<FakeMachine>();
    std::shared_ptr<MainGame::Chase> chase;
    // The connections are kept for as long as the rig lives.
    std::vector<engine::Subscription> subscriptions;
    std::vector<std::string> events;
};

TEST(ChaseGrace, AChaseThatEndsByItselfRaisesEndingTwiceAfterTheGracePeriod) {
    ChaseRig rig;
    rig.machine->MoveTo(EnemyState::Chase);
    rig.machine->MoveTo(EnemyState::LookAround);
    // Moving between two states outside the chase leaves the running period as it is, so no second
    // "Ending on" appears.
    rig.machine->MoveTo(EnemyState::MoveToPoint);  // no second grace period
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started on", "Ending on"}));

    // 4.8 s lies under the 5 s and 4.8 + 0.5 = 5.3 s over it. The checks keep some frames away
    // from the limit, so they do not hang on which 0.1 s frame reaches it.
    rig.Seconds(4.8);
    EXPECT_TRUE(rig.chase->IsChase()) << "within the grace period";
    rig.Seconds(0.5);

    EXPECT_FALSE(rig.chase->IsChase());
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started on", "Ending on", "Ending off", "Ended off"}));
}

TEST(ChaseGrace, ReturningWithinTheGracePeriodResumesTheChase) {
    ChaseRig rig;
    rig.machine->MoveTo(EnemyState::Chase);
    rig.machine->MoveTo(EnemyState::LookAround);
    // One second of the period is left. The 10 s after the return would use it up if the return
    // did not cancel it.
    rig.Seconds(4);
    rig.machine->MoveTo(EnemyState::Chase);
    // This is answered with a second "Resume on", not with "Started".
    rig.machine->MoveTo(EnemyState::Chase);  // a chase already on
    rig.Seconds(10);

    EXPECT_TRUE(rig.chase->IsChase());
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started on", "Ending on", "Resume on", "Resume on"}));
}

TEST(ChaseGrace, LinkingNeitherStartsNorCountsTowardsTheGracePeriod) {
    ChaseRig rig;
    rig.machine->MoveTo(EnemyState::Chase);
    rig.machine->MoveTo(EnemyState::Linking);
    // Twice the grace period: if leaving Chase for Linking started the clock, the chase would be
    // over by now.
    rig.Seconds(10);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started on"})) << "a climb is no escape";

    rig.machine->MoveTo(EnemyState::MoveToPoint);
    // The first counted second. The sum below is 1 + 3.8 = 4.8 s, still a chase, then 5.3 s, which
    // ends it. A period begun anew after Linking would have reached only 4.3 s and the last check
    // would fail.
    rig.Seconds(1);
    rig.machine->MoveTo(EnemyState::Linking);
    rig.Seconds(10);
    EXPECT_TRUE(rig.chase->IsChase()) << "the clock stands still while Linking";
    rig.machine->MoveTo(EnemyState::MoveToPoint);  // the grace period runs on, not restarted
    rig.Seconds(3.8);
    EXPECT_TRUE(rig.chase->IsChase());
    rig.Seconds(0.5);
    EXPECT_FALSE(rig.chase->IsChase());
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started on", "Ending on", "Ending off", "Ended off"}));
}

TEST(ChaseGrace, StopChaseCancelsTheGracePeriodAndEndsOnce) {
    ChaseRig rig;
    // Stopping is not tied to a running chase: both events are raised, with IsChase false.
    rig.chase->StopChase();
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Ending off", "Ended off"})) << "also without a chase";

    rig.events.clear();
    rig.machine->MoveTo(EnemyState::Chase);
    rig.machine->MoveTo(EnemyState::LookAround);
    rig.chase->StopChase();
    // Long enough for the cancelled period to have run out. A surviving one would add a second
    // "Ending off" and "Ended off".
    rig.Seconds(10);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started on", "Ending on", "Ending off", "Ended off"}));

    // A new chase starts afresh.
    rig.events.clear();
    rig.machine->MoveTo(EnemyState::Chase);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started on"}));
}

TEST(ChaseGrace, DisposeEndsTheGracePeriodSilentlyAndStopsListening) {
    ChaseRig rig;
    rig.machine->MoveTo(EnemyState::Chase);
    rig.machine->MoveTo(EnemyState::LookAround);
    rig.chase->Dispose();
    rig.Seconds(10);
    // Would be noted as "Resume on" if the chase still listened to the machine.
    rig.machine->MoveTo(EnemyState::Chase);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"Started on", "Ending on"}));
    // Dispose leaves the flag as it was. It stops the clock and does not count as the end of the
    // chase.
    EXPECT_TRUE(rig.chase->IsChase());
}

}  // namespace chase_grace_test
