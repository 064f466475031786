/*
 * Checks that a close timer waits one period after a door opens, asks it to close, and repeats
 * until the door agrees or is no longer open. The timing tests use SpyDoor, which raises state
 * events on demand and records each request. A real TwoSideDoor then runs against the same loop
 * while the player's presence holds it. The last test covers wrong setups: two are logged on
 * activation and one is thrown by Construct.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DoorsRig.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "game/environment/doors/SwitcherCloseTimer.h"
#include "game/interaction/DoorsAgentTrigger.h"
#include "game/interaction/TwoSideDoor.h"

namespace doors_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace MainGame::Interaction;

// A door that records what the timer asks of it and closes only when allowed.
class SpyDoor final : public engine::Behaviour, public IClosing, public IInteractableSwitcher<OpeningState> {
public:
    [[nodiscard]] engine::Event<OpeningState>& OnChangeState() override { return _onChangeState; }
    [[nodiscard]] OpeningState StateTitle() const override { return _state; }
    void Initialize() override {}
    bool TryClose(int priority) override {
        // Recorded before the refusal, so the list counts refused attempts too.
        asked.push_back(priority);
        if (!allowClose) return false;
        // The Closed event fires inside the timer's own call to TryClose, so the timer's loop is
        // ended while it is still asking.
        Enter(OpeningState::Closed);
        return true;
    }
    void Enter(OpeningState state) {
        // Set before the event, so a listener that reads StateTitle gets the new value. An
        // unchanged state is not filtered out: entering Open twice raises the event twice, which
        // the "reopened" case relies on.
        _state = state;
        _onChangeState.Invoke(state);
    }

    std::vector<int> asked;
    bool allowClose = false;

private:
    engine::Event<OpeningState> _onChangeState;
    OpeningState _state = OpeningState::Closed;
};

struct TimerRig : DoorsRig {
    TimerRig() {
        auto& object = Create("Door");
        door = &object.AddComponent<SpyDoor>();
        // The timer is handed only the IClosing side; the state and its event have to be found on
        // the same door.
        timer = &object.AddComponent<SwitcherCloseTimer>(engine::Ref<IClosing>(door), 1.0f);
        timer->Construct(SharedPlayer());
    }
    SpyDoor* door = nullptr;
    SwitcherCloseTimer* timer = nullptr;
};

TEST(DoorsAndLocks, ACloseTimerRetriesAHeldDoorEveryPeriodUntilItCloses) {
    TimerRig t;
    t.door->Enter(OpeningState::Open);
    t.StepSeconds(0.9);
    EXPECT_THAT(t.door->asked, IsEmpty());
    t.StepSeconds(0.2);
    EXPECT_THAT(t.door->asked, ElementsAre(1));  // one below the player: only a free door closes
    t.StepSeconds(1.0);
    EXPECT_THAT(t.door->asked, ElementsAre(1, 1));

    t.door->allowClose = true;
    // Reaches 3.1 s, so the third attempt, at 3 s, is the first one allowed.
    t.StepSeconds(1.0);
    EXPECT_THAT(t.door->asked, ElementsAre(1, 1, 1));
    EXPECT_EQ(t.door->StateTitle(), OpeningState::Closed);
    t.StepSeconds(3.0);  // the loop ended with the close
    EXPECT_EQ(t.door->asked.size(), 3u);
}

TEST(DoorsAndLocks, ACloseTimerEndsWhenTheDoorClosesOrLocksAndRestartsWhenItReopens) {
    struct Case {
        const char* name;
        OpeningState during;  // what the door does 0.5 s into the wait
        std::vector<int> askedAfter2s;
    };
    const Case cases[] = {
        {"closed by hand", OpeningState::Closed, {}},
        {"locked", OpeningState::Locked, {}},   // the state is no longer Open when the time is over
        {"reopened", OpeningState::Open, {1}},  // a fresh wait: asked at 1.5 s, not at 1 s and again
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TimerRig t;
        t.door->Enter(OpeningState::Open);
        t.StepSeconds(0.5);
        t.door->Enter(c.during);
        // 1.1 s after the first opening: a wait that outlived the change would have asked at 1 s.
        t.StepSeconds(0.6);
        EXPECT_THAT(t.door->asked, IsEmpty());
        // 2.0 s in all. Reopened at 0.5 s, the door is asked at 1.5 s and next at 2.5 s, so
        // exactly one request is due.
        t.StepSeconds(0.9);
        EXPECT_EQ(t.door->asked, c.askedAfter2s);
    }
}

TEST(DoorsAndLocks, ACloseTimerLeavesATwoSidedDoorOpenUntilThePlayerHasLeftIt) {
    DoorsRig rig;
    auto& scene = rig.rig.scenes.ActiveScene();
    auto& trigger = scene.CreateGameObject("Zone").AddComponent<DoorsAgentTrigger>();
    auto& object = rig.Create("Door");
    object.transform().SetPosition(rig.player->Position() + engine::Vector3(0, 0, -2));
    OpenInteraction::Settings settings;
    settings.opening = {&rig.AddLeaf(object)};
    settings.stateTitle = OpeningState::Closed;
    auto& door = object.AddComponent<TwoSideDoor>(std::move(settings), &trigger, nullptr, nullptr);
    door.Inject(rig.SharedPlayer());
    auto& timer = object.AddComponent<SwitcherCloseTimer>(engine::Ref<IClosing>(&door), 2.0f);
    timer.Construct(rig.SharedPlayer());

    // The zone's events are raised by hand, so the player counts as present without moving a body
    // through it.
    trigger.OnCharacterEnter.Invoke(*rig.rig.body);
    door.Interact(*rig.player);
    // With a 2 s period the attempts fall at 2 s and 4 s.
    rig.StepSeconds(4.5);  // two attempts refused: the player holds it
    EXPECT_EQ(door.StateTitle(), OpeningState::Open);
    trigger.OnCharacterExit.Invoke(*rig.rig.body);
    // 6.1 s after the opening, just past the attempt at 6 s.
    rig.StepSeconds(1.6);  // the third goes through
    EXPECT_EQ(door.StateTitle(), OpeningState::Closed);
    // The state turns Closed when the swing starts, so the leaf itself needs another second to get
    // back to 0.
    rig.StepSeconds(1.2);
    EXPECT_NEAR(rig.LeafTo(0), 0, 0.01f);
}

// Content faults, each a clear error: no door, a door that cannot report its state, a negative period.
TEST(DoorsAndLocks, ACloseTimerRejectsADoorItCannotFollowAndANegativePeriod) {
    // Can be asked to close but offers no state and no state event, so the timer could not tell
    // when to start or stop waiting.
    struct CloseOnly final : engine::Behaviour, IClosing {
        bool TryClose(int) override { return false; }
    };
    DoorsRig rig;
    auto& noDoor = rig.Create("NoDoor");
    // The component is added while its object is inactive, so the message is looked for after an
    // activation with the setup complete.
    noDoor.SetActive(false);
    noDoor.AddComponent<SwitcherCloseTimer>();
    noDoor.SetActive(true);
    EXPECT_TRUE(rig.rig.log.Contains("NoDoor: _switcher is not set"));

    auto& gate = rig.Create("Gate");
    gate.SetActive(false);
    auto& closeOnly = gate.AddComponent<CloseOnly>();
    auto& timer = gate.AddComponent<SwitcherCloseTimer>(engine::Ref<IClosing>(&closeOnly), -1.0f);
    gate.SetActive(true);
    EXPECT_TRUE(rig.rig.log.Contains("Gate: _switcher reports no door state"));
    // The period is judged here, apart from the door check on activation, and a bad one throws
    // instead of being logged.
    EXPECT_THROW(timer.Construct(rig.SharedPlayer()), engine::ArgumentException);
}

}  // namespace doors_tests
