/*
 * Checks the state machine behind hinged doors: which actions, change events, end events and leaf
 * poses follow from each move, use or restore. Tests build a door through the rig, whose
 * subscriptions fill the shared `log`, `changes` and `ended`, then advance simulated time and
 * compare. Clear separates the setup from the part under test, since setup moves write to the same
 * records. Later tests cover restoring a saved state, a door that can be used once, and doors
 * loaded and copied from content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DoorRig.h"
#include "engine/content/Content.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/UniqueId.h"
#include "game/interaction/DoorsContent.h"
#include "game/interaction/OpeningStates.h"
#include "game/interaction/SerializeState.h"
#include "game/interaction/SingleOpenDoor.h"
#include "game/interaction/StateContent.h"

namespace {

using MainGame::Interaction::OpenInteraction;
using MainGame::Interaction::SingleOpenDoor;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using OpeningState = MainGame::States::Opening::OpeningState;

// A door whose open and close states switch the navigation obstacle on its object.
class ObstacleDoor final : public OpenInteraction {
public:
    using OpenInteraction::OpenInteraction;

protected:
    // Fills the table from state to behaviour. The open and close states share the obstacle of
    // this object, so the component should be there before the door is added; AddDoor does it in
    // that order when withObstacle is true.
    void SetStates() override {
        engine::Ref<engine::NavMeshObstacle> obstacle = GetComponent<engine::NavMeshObstacle>();
        _states[OpeningState::Open] =
            std::make_shared<MainGame::States::Opening::OpenState>(Opening, obstacle);
        _states[OpeningState::Closed] =
            std::make_shared<MainGame::States::Opening::CloseState>(Opening, obstacle);
        // The locked state is given neither leaves nor an obstacle.
        _states[OpeningState::Locked] = std::make_shared<MainGame::States::Opening::LockState>();
    }
};

class DoorTest : public hush_test::DoorRig {
protected:
    // Puts a door made Closed into `state` and lets it settle.
    void Reach(OpenInteraction& door, OpeningState state) {
        door.MoveToState(state);
        // The step outlasts the 1 s swing, so the end event of this move is counted before Clear
        // wipes the records. A shorter step would let it leak into the caller's count.
        StepSeconds(1.2);
        Clear();
    }
};

TEST_F(DoorTest, MoveToStateFollowsTheTableForEveryPair) {
    struct Case {
        OpeningState from, to;
        std::vector<std::string> actions;  // door-level, then the leaf's own as it starts moving
        std::vector<OpeningState> changes;
        bool open;  // the pose and the leaf's Opened flag at the end
        int ended;
    };
    const OpeningState O = OpeningState::Open, C = OpeningState::Closed, L = OpeningState::Locked;
    // The rows are not symmetrical. Open to Locked swings the leaf shut and runs the close
    // actions, yet raises no end event. Closed to Locked moves nothing. Locked to Closed runs only
    // the leaf's action, without the door's, and also ends with a count of 0.
    const std::vector<Case> cases = {
        {O, O, {}, {}, true, 0},
        {O, C, {"door close", "Leaf close"}, {C}, false, 1},
        {O, L, {"door close", "Leaf close"}, {L}, false, 0},
        {C, O, {"door open", "Leaf open"}, {O}, true, 1},
        {C, C, {}, {}, false, 0},
        {C, L, {}, {L}, false, 0},
        {L, O, {"door open", "Leaf open"}, {O}, true, 1},
        {L, C, {"Leaf close"}, {C}, false, 0},
        {L, L, {}, {}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.from)) + " -> " + std::string(EnumName(c.to)));
        // Each door is made Closed and brought to its starting state by a real move, so the leaf's
        // pose and flag match that state. AddDoor also points `leaf` at the new door's leaf.
        auto& door = AddDoor(OpeningState::Closed);
        if (c.from != OpeningState::Closed) Reach(door, c.from);
        Clear();

        door.MoveToState(c.to);
        StepSeconds(1.2);
        EXPECT_EQ(door.StateTitle(), c.to);
        EXPECT_EQ(door.Locked(), c.to == OpeningState::Locked);
        EXPECT_EQ(log, c.actions);
        EXPECT_EQ(changes, c.changes);
        EXPECT_EQ(ended, c.ended);
        EXPECT_FALSE(door.Animating());
        EXPECT_NEAR(LeafAngle(), c.open ? 90 : 0, 0.01f);
        EXPECT_EQ(leaf->Opened(), c.open);
        // Removed before the next case, because each door's subscriptions write to the same shared
        // records. `leaf` must not be used again until AddDoor sets it.
        engine::DestroyImmediate(door.gameObject());
    }
}

TEST_F(DoorTest, UsingTheDoorTogglesItAndASecondUseReversesTheSwingWhereItStands) {
    auto& door = AddDoor(OpeningState::Closed);
    door.Interact(*player);
    EXPECT_EQ(door.StateTitle(), OpeningState::Open);
    EXPECT_TRUE(door.Animating());
    StepSeconds(0.4);
    const float stopped = LeafAngle();
    // The wide bounds only prove that the leaf is between its ends, so the test does not depend on
    // the exact easing of the swing.
    ASSERT_GT(stopped, 10);
    ASSERT_LT(stopped, 85);

    door.Interact(*player);
    EXPECT_EQ(door.StateTitle(), OpeningState::Closed);
    // A very short step, to catch a jump. If the leaf stood at 40 degrees, it must now be between
    // 30 and 40; a restart from the open end would read near 90 and a snap shut near 0.
    StepSeconds(0.02);
    EXPECT_LT(LeafAngle(), stopped);
    EXPECT_GT(LeafAngle(), stopped - 10);  // from where it stood, not from either end
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(door.Animating());

    StepSeconds(1.2);
    EXPECT_NEAR(LeafAngle(), 0, 0.01f);
    // Two swings were started but only one end is counted, since the reversed opening never
    // finished.
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(door.Animating());
    EXPECT_FALSE(leaf->Opened());
    EXPECT_THAT(changes, ElementsAre(OpeningState::Open, OpeningState::Closed));
    EXPECT_THAT(log, ElementsAre("door open", "Leaf open", "door close", "Leaf close"));
}

TEST_F(DoorTest, TheLatestChangeWinsAndOnlyItEnds) {
    auto& door = AddDoor(OpeningState::Closed);
    door.MoveToState(OpeningState::Open);
    // This wait and the next are both shorter than the 1 s swing, so each move is replaced while
    // its leaf is still turning.
    StepSeconds(0.2);
    door.MoveToState(OpeningState::Closed);
    StepSeconds(0.1);
    door.MoveToState(OpeningState::Open);
    StepSeconds(1.2);
    EXPECT_EQ(door.StateTitle(), OpeningState::Open);
    EXPECT_NEAR(LeafAngle(), 90, 0.01f);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(leaf->Opened());
    // Replaced moves still report their state change, so there are three changes against a single
    // end.
    EXPECT_THAT(changes, ElementsAre(OpeningState::Open, OpeningState::Closed, OpeningState::Open));
}

TEST_F(DoorTest, UsingALockedDoorKeepsItLockedStopsItsSwingAndEndsAtOnce) {
    auto& door = AddDoor(OpeningState::Closed);
    Reach(door, OpeningState::Open);
    door.MoveToState(OpeningState::Locked);  // swings shut under the new token
    StepSeconds(0.3);
    const float stopped = LeafAngle();
    ASSERT_GT(stopped, 5);

    // Using the door replaces the running swing, and the locked state moves nothing, so the leaf
    // stays where it was. The later 1.2 s step would have finished the close had it still been
    // running.
    door.Interact(*player);
    EXPECT_EQ(door.StateTitle(), OpeningState::Locked);
    EXPECT_EQ(ended, 1);  // LockState ends at once
    EXPECT_FALSE(door.Animating());
    StepSeconds(1.2);
    EXPECT_NEAR(LeafAngle(), stopped, 0.01f);
    EXPECT_TRUE(leaf->Opened());  // the stopped close did not finish
    // The use reports Locked a second time although the state is the same. MoveToState from Locked
    // to Locked reports nothing, as the table test shows.
    EXPECT_THAT(changes, ElementsAre(OpeningState::Locked, OpeningState::Locked));
    EXPECT_THAT(log, ElementsAre("door close", "Leaf close", "door locked"));
}

TEST_F(DoorTest, AnUnavailableDoorIgnoresUse) {
    auto& door = AddDoor(OpeningState::Closed);
    door.SetIsAvailable(false);
    door.Interact(*player);
    StepSeconds(1.2);
    EXPECT_EQ(door.StateTitle(), OpeningState::Closed);
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_THAT(log, IsEmpty());
    // Compared exactly and without a tolerance, because the leaf was never moved.
    EXPECT_EQ(LeafAngle(), 0);
}

TEST_F(DoorTest, TheObstacleBlocksFromAnOpenUntilACloseEndsUncancelled) {
    auto& door = AddDoor<ObstacleDoor>(OpeningState::Closed, true);
    auto* obstacle = door.GetComponent<engine::NavMeshObstacle>();
    door.MoveToState(OpeningState::Open);
    EXPECT_TRUE(obstacle->enabled());  // before anything moves
    StepSeconds(1.2);
    door.MoveToState(OpeningState::Closed);
    StepSeconds(0.3);
    // Still blocking 0.3 s into the close: only a finished close switches the obstacle off.
    EXPECT_TRUE(obstacle->enabled());
    door.MoveToState(OpeningState::Open);  // the replaced close leaves it on
    StepSeconds(0.3);
    EXPECT_TRUE(obstacle->enabled());
    // This close runs its full time, so it is the one that clears the obstacle.
    door.MoveToState(OpeningState::Closed);
    StepSeconds(1.2);
    EXPECT_FALSE(obstacle->enabled());
    EXPECT_NEAR(LeafAngle(), 0, 0.01f);
}

// What the scene loader does: MoveToState(saved) through the door's state component, then Initialize.
TEST_F(DoorTest, RestoringASavedStateThroughTheStateComponent) {
    auto& door = AddDoor(OpeningState::Closed);
    auto& uniqueId = door.gameObject().AddComponent<engine::UniqueId>("cellar-door");
    // The component takes its id from the UniqueId beside it and passes moves on to the door. The
    // recorded list shows up in the log when Locked is restored and not when Open is.
    auto& state = door.gameObject().AddComponent<MainGame::Serialization::SerializeOpenState>(
        MainGame::Serialization::SerializeOpenState::Settings{&uniqueId, nullptr, 0, &door},
        Record("chain shown"));
    EXPECT_EQ(state.Id(), "cellar-door");
    EXPECT_EQ(state.GetEnumState(), OpeningState::Closed);

    // Locked over Closed: nothing moves and no door-level action runs.
    state.MoveToState(OpeningState::Locked);
    state.Initialize();
    StepSeconds(1.2);
    EXPECT_EQ(state.GetEnumState(), OpeningState::Locked);
    EXPECT_THAT(changes, ElementsAre(OpeningState::Locked));
    EXPECT_THAT(log, ElementsAre("chain shown"));
    EXPECT_EQ(LeafAngle(), 0);

    // Open over Locked: the open actions run and the leaf swings over its default duration.
    Clear();
    state.MoveToState(OpeningState::Open);
    state.Initialize();
    // Stopped part-way to show that a restored opening is a real swing. A jump to the end pose
    // would read 90 here and fail the upper bound.
    StepSeconds(0.3);
    EXPECT_GT(LeafAngle(), 5);
    EXPECT_LT(LeafAngle(), 85);
    StepSeconds(1.0);
    EXPECT_NEAR(LeafAngle(), 90, 0.01f);
    EXPECT_THAT(log, ElementsAre("door open", "Leaf open"));
    EXPECT_EQ(ended, 1);
}

TEST_F(DoorTest, ADoorDestroyedMidSwingEndsQuietly) {
    auto& door = AddDoor(OpeningState::Closed);
    door.MoveToState(OpeningState::Open);
    StepSeconds(0.3);
    engine::Destroy(door.gameObject());
    StepSeconds(1.2);
    EXPECT_EQ(ended, 0);
    // `rig.log` is separate from the fixture's `log` of action names. Empty messages mean that the
    // interrupted swing reported nothing there.
    EXPECT_THAT(rig.log.Messages(), IsEmpty());
}

TEST_F(DoorTest, ASingleOpenDoorSwingsOnceAndFollowsItsStateOnRestore) {
    struct Case {
        bool openByDefault;
        std::string events;
    };
    // The two cases mirror each other. With openByDefault false the leaf goes from 0 to 90 and the
    // open events run; with true it goes from 90 to 0 and the close events run.
    for (const auto& c : {Case{false, "open events"}, Case{true, "close events"}}) {
        SCOPED_TRACE(c.openByDefault);
        Clear();
        auto& object = rig.scenes.ActiveScene().CreateGameObject("Shed");
        leaf = &AddLeaf(&object, "Leaf");
        auto& door = object.AddComponent<SingleOpenDoor>(leaf, c.openByDefault, Record("open events"),
                                                         Record("close events"));
        door.MoveToState(MainGame::Interaction::DisposableState::Available);
        // No step comes before this check, so the pose must be set within MoveToState. A use, in
        // contrast, takes the leaf's default duration.
        EXPECT_NEAR(LeafAngle(), c.openByDefault ? 90 : 0, 0.01f);  // at once
        EXPECT_TRUE(door.IsAvailable());
        Clear();

        door.Interact(*player);
        EXPECT_TRUE(door.IsDisposed());
        EXPECT_FALSE(door.IsAvailable());
        StepSeconds(0.3);
        EXPECT_GT(LeafAngle(), 5);  // over the default duration
        EXPECT_LT(LeafAngle(), 85);
        StepSeconds(1.0);
        EXPECT_NEAR(LeafAngle(), c.openByDefault ? 0 : 90, 0.01f);
        EXPECT_EQ(log.front(), c.events);
        door.Interact(*player);  // used up
        // Counts just the door's own action, since the log may also hold the leaf's. A second use
        // that ran again would make it 2.
        EXPECT_EQ(std::count(log.begin(), log.end(), c.events), 1);

        leaf->SetStartPosition();
        door.MoveToState(MainGame::Interaction::DisposableState::Disposed);
        // Restoring Disposed shows the used pose without a step, which is the opposite end from
        // the Available pose checked above.
        EXPECT_NEAR(LeafAngle(), c.openByDefault ? 0 : 90, 0.01f);
        engine::DestroyImmediate(object);
    }
}

TEST_F(DoorTest, DoorsComeFromContentAndCopiesMoveTheirOwnLeaves) {
    // HUSH_SOURCE_DIR must expand to a string literal, since it is joined to the path at compile
    // time.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    engine::Navigation::RegisterContent();
    MainGame::Interaction::RegisterDoorsContent();
    // Called twice on purpose: a repeated registration has to be accepted.
    MainGame::Interaction::RegisterDoorsContent();
    MainGame::Serialization::RegisterStateContent();
    // The registrations above must come first, so that the loader knows the component types named
    // in the scene.
    engine::Content::LoadSceneInto("doors/doors", rig.scenes.ActiveScene());
    auto* object = rig.scenes.ActiveScene().Find("CellarDoor");
    auto* door = object->GetComponent<OpenInteraction>();
    ASSERT_EQ(door->Opening.size(), 1u);
    EXPECT_EQ(door->StateTitle(), OpeningState::Closed);
    EXPECT_EQ(object->GetComponent<MainGame::Serialization::SerializeOpenState>()->Id(), "cellar-door");
    EXPECT_EQ(rig.scenes.ActiveScene().Find("PantryDoor")->GetComponent<OpenInteraction>()->StateTitle(),
              OpeningState::Open);
    EXPECT_TRUE(rig.scenes.ActiveScene().Find("VaultDoor")->GetComponent<OpenInteraction>()->Locked());

    auto& copy = engine::Instantiate(*object);
    auto* copyDoor = copy.GetComponent<OpenInteraction>();
    ASSERT_EQ(copyDoor->Opening.size(), 1u);
    // The copied door must refer to the leaf under the copy. If the reference still led to the
    // original's leaf, moving the copy would swing the wrong door.
    EXPECT_EQ(&copyDoor->Opening[0]->transform(), copy.transform().Find("Leaf"));
    copyDoor->MoveToState(OpeningState::Open);
    StepSeconds(1.2);
    EXPECT_TRUE(copyDoor->Opening[0]->Opened());
    EXPECT_FALSE(door->Opening[0]->Opened());
}

}  // namespace
