/*
 * Checks how one running interaction at a time owns the player's controls and what follows from
 * that. ContinuousControl keeps the current interaction, interrupts it when another enters, and
 * answers questions such as CanPause from its permission record. The fakes here supply such
 * records and count the calls they get, and the fixture writes the control's events into one list
 * so that their order can be compared. ContinuousCameraActivation is tested on the same control,
 * together with a Travel event that overrides it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/game_state/ContinuousCameraActivation.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/cutscenes/Travel.h"
#include "support/World.h"

using namespace MainGame;
using ::testing::ElementsAre;

namespace {

struct BackTarget final : IReturnable {
    int calls = 0;
    void Back() override { ++calls; }
};

// An interaction with a name for the event list. Interrupt raises OnInterrupted as well as
// counting, so the control can hear that the interruption has taken place.
struct Continuous final : IContinuous {
    explicit Continuous(std::string n) : name(std::move(n)) {}
    std::shared_ptr<ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {
        ++interrupts;
        OnInterrupted.Invoke();
    }
    std::string name;
    ContiniousPermissions::Data data;
    int interrupts = 0;
};

// Offers IDriving beside IContinuous. It has no name and is no Continuous, so it must not be
// entered into the fixture's control, whose handlers cast to that type.
struct Driving final : IContinuous, IDriving {
    std::shared_ptr<ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    // Answers false, yet the control is expected to report driving while this one is current. The
    // control goes by the interface being there, not by this answer.
    bool IsDriving() const override { return false; }
    ContiniousPermissions::Data data;
};

// Subscribes before the test body runs, so the list holds each start, change and end from the
// first entry on. The handlers cast without a check, which holds only as long as the tests enter
// nothing but Continuous objects here.
struct ControlTest : ::testing::Test {
    ControlTest() {
        (void)control.OnContiniousStart.Subscribe(
            [this](IPermissive& p) { events.push_back("start " + static_cast<Continuous&>(p).name); });
        (void)control.OnContiniousChanged.Subscribe(
            [this](IPermissive& p) { events.push_back("changed " + static_cast<Continuous&>(p).name); });
        (void)control.OnContiniousEnd.Subscribe([this] { events.push_back("end"); });
    }
    engine::LogCapture log;
    ContinuousControl control;
    Continuous a{"A"}, b{"B"};
    std::vector<std::string> events;
};

TEST_F(ControlTest, EnteringASecondInterruptsTheFirstAndOneEndClosesTheChain) {
    control.EnterContinious(a);
    control.EnterContinious(b);
    EXPECT_EQ(a.interrupts, 1);
    EXPECT_EQ(control.CurrentContinuous(), &b);

    control.ExitContinious(a);  // the replaced one's late exit
    EXPECT_TRUE(control.IsContinuous());
    control.ExitContinious(b);
    EXPECT_FALSE(control.IsContinuous());

    // No "end" stands between the two starts: a replacement passes control straight on, and
    // listeners hear one end for the whole chain. The late exit of the first adds nothing, since
    // it is no longer current.
    EXPECT_THAT(events, ElementsAre("start A", "start B", "end"));
    EXPECT_THAT(log.Messages(), ElementsAre("Interrupt continious", "Interrupted continious end"));
}

TEST_F(ControlTest, ReenteringTheCurrentInterruptsItAndStartsAgain) {
    control.EnterContinious(a);
    control.EnterContinious(a);
    EXPECT_EQ(a.interrupts, 1);
    // Entering the current one again is treated like a replacement: one interrupt and a second
    // start, with no end between.
    EXPECT_THAT(events, ElementsAre("start A", "start A"));
}

TEST_F(ControlTest, InterruptEndsTheCurrentAndIsQuietWhenIdle) {
    control.Interrupt();
    EXPECT_TRUE(events.empty());
    control.EnterContinious(a);
    control.Interrupt();
    EXPECT_EQ(a.interrupts, 1);
    EXPECT_FALSE(control.IsContinuous());
    EXPECT_THAT(events, ElementsAre("start A", "end"));
}

TEST_F(ControlTest, PermissionChangesReachOnlyTheCurrentInteraction) {
    control.EnterContinious(a);
    int bRecordChanged = 0;
    (void)b.Permessions()->OnChanged.Subscribe([&] { ++bRecordChanged; });
    // Each record raises its own OnChanged, so the counter moves for b alone, while the control's
    // list stays as it was.
    b.data.ChangeData();
    a.data.ChangeData(PlayerLock::Unlock);
    EXPECT_EQ(bRecordChanged, 1);
    EXPECT_THAT(events, ElementsAre("start A"));  // the updater forwards; the control is called directly here
    // The call for b is ignored because b is not current. Only the one for a is passed on.
    control.PermissionsChanged(b);
    control.PermissionsChanged(a);
    EXPECT_THAT(events, ElementsAre("start A", "changed A"));
}

TEST_F(ControlTest, ForwardsControlsOnlyWhileAnInteractionRuns) {
    BackTarget back;
    // The back target is set before the interaction enters. The first Back must still do nothing,
    // because the control uses a record only while its owner is current.
    a.data.ChangeData(PlayerLock::LockFull, &back);
    control.Back();
    EXPECT_EQ(back.calls, 0);
    EXPECT_FALSE(control.ContinuousReturnable());
    control.EnterContinious(a);
    control.Back();
    // The record names a target for Back alone, so Action and Move must cope with missing ones.
    control.Action();  // no acting target: nothing
    control.Move(1, 0);
    EXPECT_EQ(back.calls, 1);
    EXPECT_TRUE(control.ContinuousReturnable());
}

TEST_F(ControlTest, CanPauseAndIsDrivingFollowTheCurrentInteractionOnly) {
    EXPECT_TRUE(control.CanPause());
    EXPECT_FALSE(control.IsDriving());
    control.EnterContinious(a);
    EXPECT_FALSE(control.CanPause());
    control.ExitContinious(a);
    EXPECT_TRUE(control.CanPause());

    Driving driving;
    driving.data.ChangeData(PlayerLock::Unlock, nullptr, nullptr, nullptr, true, true, false, false, false,
                            false, true, false, /*canPause*/ true);
    // A control without the fixture's handlers, needed because they would cast Driving to the
    // wrong type.
    ContinuousControl plain;
    plain.EnterContinious(driving);
    EXPECT_TRUE(plain.IsDriving());
    EXPECT_TRUE(plain.CanPause());
}

TEST(ContiniousPermissions, DefaultsOfANewRecordAndOfChangeData) {
    ContiniousPermissions::Data data;
    const auto record = data.Permissions;
    EXPECT_FALSE(record->CanInteractItem());
    data.ChangeData();
    // The record object stays the same, so whoever holds the pointer or subscribed to OnChanged
    // sees later changes.
    EXPECT_EQ(data.Permissions, record);  // rewritten in place
    // Runs the same checks on an untouched record and on one rewritten with default arguments.
    // Only CanInteractItem differs: false at first, true after ChangeData().
    for (bool afterChange : {false, true}) {
        ContiniousPermissions::Data d;
        if (afterChange) d.ChangeData();
        const auto& p = *d.Permissions;
        EXPECT_EQ(p.CanInteractItem(), afterChange);
        EXPECT_EQ(p.PlayerLock(), PlayerLock::LockFull);
        EXPECT_TRUE(p.CanAntagonistWatch() && p.IsAntagonistEnabled() && p.ShowReturnButton());
        EXPECT_FALSE(p.CanInteract() || p.CanMoveCamera() || p.CanPause() || p.ShowCursor() || p.CanReturn());
    }
}

}  // namespace

namespace {

// The view camera is off while an interaction locks the player, and stays off after a travel.
TEST(ContinuousCameraActivationTest, TheViewCameraFollowsLockingInteractionsUntilATravel) {
    hush_test::World world;
    engine::GameObject& camera = world.Scene().CreateGameObject("ViewCamera");
    auto control = std::make_shared<ContinuousControl>();
    auto travel = std::make_shared<Travel>();
    ContinuousCameraActivation activation(engine::Ref<engine::GameObject>(&camera), control, travel);
    // The first keeps its default record, which locks the player fully. The second is unlocked on
    // the next line, before it enters.
    Continuous locking{"locking"}, free{"free"};
    free.data.ChangeData(PlayerLock::Unlock);

    control->EnterContinious(free);
    EXPECT_TRUE(camera.activeSelf()) << "an interaction that leaves the player free";
    control->ExitContinious(free);
    control->EnterContinious(locking);
    EXPECT_FALSE(camera.activeSelf());
    locking.data.ChangeData(PlayerLock::Unlock);
    control->PermissionsChanged(locking);
    EXPECT_FALSE(camera.activeSelf()) << "later permission changes are not followed";
    // The record says Unlock by now, but the exit must still bring the camera back, since it was
    // the entry that switched it off.
    control->ExitContinious(locking);
    EXPECT_TRUE(camera.activeSelf());

    travel->OnTravel.Invoke();
    EXPECT_FALSE(camera.activeSelf());
    // Locks again so that this entry and exit match the earlier pair that brought the camera back.
    // After the travel the exit must no longer do so.
    locking.data.ChangeData(PlayerLock::LockFull);
    control->EnterContinious(locking);
    control->ExitContinious(locking);
    EXPECT_FALSE(camera.activeSelf()) << "a travel switches it off for good";
    activation.Dispose();
}

}  // namespace
