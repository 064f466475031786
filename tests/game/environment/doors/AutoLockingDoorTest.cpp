/*
 * Drives a self-locking door through opening, closing and its latch animation, and checks the
 * state, the leaf angle, availability and the exact order of events. LatchRig builds the door on
 * top of DoorsRig; its recorded actions and its two subscriptions append to one log, so action
 * order can be compared with state changes. Time moves through StepSeconds, in amounts that land
 * clearly before or after a phase boundary: in the rig the leaf swings for 1 s and the latch runs
 * for 0.5 s. The last test takes a latched door and a timed door from scene content instead of
 * building them in code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DoorsRig.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/content/Content.h"
#include "engine/core/Format.h"
#include "game/environment/EnvironmentContent.h"
#include "game/environment/doors/AutoLockingDoor.h"
#include "game/environment/doors/SwitcherCloseTimer.h"
#include "game/interaction/DoorsContent.h"
#include "game/interaction/TwoSideDoor.h"

namespace doors_tests {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace MainGame::Interaction;

// A latched door 2 m in front (-Z) of the player; its latch side faces the player or looks away.
struct LatchRig : DoorsRig {
    explicit LatchRig(bool latchSideTowardsPlayer) {
        auto& object = Create("Door");
        object.transform().SetPosition(player->Position() + engine::Vector3(0, 0, -2));
        auto& marker = Create("LatchSide");
        marker.transform().SetParent(&object.transform(), false);
        // Seen from the door the player stands at +2 on Z, so a marker at local +1 is on the
        // player's side and one at -1 is behind the door.
        marker.transform().SetLocalPosition({0, 0, latchSideTowardsPlayer ? 1.0f : -1.0f});
        animator = &Create("Latch").AddComponent<engine::Animator>();
        animator->SetController(LatchController());

        OpenInteraction::Settings settings;
        settings.opening = {&AddLeaf(object)};
        settings.stateTitle = OpeningState::Closed;
        settings.openInteraction = Record("door open");
        settings.closeInteraction = Record("door close");
        settings.lockedInteraction = Record("door locked");
        AutoLockingDoor::Latch latch;
        latch.animator = animator;
        latch.forward = &marker.transform();
        // Equal to the state length in LatchController, so the clip and the latch phase take the
        // same time.
        latch.lockAnimationDuration = 0.5f;
        // Two different eases let the half-time angle show which one is in use: half of the swing
        // for Linear, a quarter for InQuad.
        latch.openEase = engine::Ease::Linear;
        latch.closeEase = engine::Ease::InQuad;
        latch.openEvents = Record("open events");
        latch.closeEvents = Record("close events");
        latch.lockAnimationEvents = Record("latch");
        door = &object.AddComponent<AutoLockingDoor>(std::move(settings), std::move(latch));
        door->Construct(SharedPlayer());
        // Both callbacks capture this, which stays valid because DoorsRig can be neither copied
        // nor moved.
        door->OnChangeState().Subscribe(
            [this](OpeningState s) { log.push_back(engine::Format("state {0}", EnumName(s))); });
        door->OnAnimationEnded.Subscribe([this] { log.push_back("ended"); });
    }

    static std::shared_ptr<const engine::AnimatorController> LatchController() {
        auto controller = std::make_shared<engine::AnimatorController>();
        engine::AnimatorControllerLayer layer;
        layer.name = "Base";
        for (const char* name : {"Idle", "Open", "Close"}) {
            engine::AnimatorState state;
            state.name = name;
            state.length = 0.5f;
            layer.states.push_back(state);
        }
        controller->layers.push_back(layer);
        return controller;
    }
    // Compares only the name of the current state on layer 0, the controller's single layer, so it
    // also holds for a clip that has already reached its end.
    [[nodiscard]] bool LatchPlays(const char* state) const {
        return animator->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    void Use() { door->Interact(*player); }

    engine::Animator* animator = nullptr;
    AutoLockingDoor* door = nullptr;
};

TEST(DoorsAndLocks, ClosedFromItsLatchSideTheDoorLocksItselfAndTheLatchEndsTheCloseTransition) {
    struct Case {
        const char* name;
        bool latchSide;
        float openYaw;  // away from the player
        std::vector<std::string> closeLog;
        OpeningState end;
    };
    // Closing from the latch side adds a phase: "ended" comes after "state Locked", about 1.5 s
    // after the use. From the other side it comes as soon as the leaf is shut, after about 1 s.
    const Case cases[] = {
        {"latch side",
         true,
         -90,
         {"door close", "state Closed", "close events", "latch", "state Locked", "ended"},
         OpeningState::Locked},
        {"other side",
         false,
         90,
         {"door close", "state Closed", "close events", "ended"},
         OpeningState::Closed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LatchRig t(c.latchSide);
        t.Use();
        EXPECT_FALSE(t.door->IsAvailable());
        t.StepSeconds(0.5);
        EXPECT_NEAR(t.LeafTo(c.openYaw * 0.5f), 0, 2.0f);  // the opening ease is linear
        t.Use();                                           // ignored during the swing
        // 1.2 s in total, past the 1 s swing. The exact log below also proves that the second use
        // did nothing, since a close would have added entries.
        t.StepSeconds(0.7);
        EXPECT_EQ(t.door->StateTitle(), OpeningState::Open);
        EXPECT_THAT(t.log, ElementsAre("door open", "state Open", "open events", "ended"));
        EXPECT_NEAR(t.LeafTo(c.openYaw), 0, 0.01f);

        t.log.clear();
        t.Use();
        // Closing runs from the open yaw back to 0: 0.5 squared is 0.25, so 90 * 0.75 = 67.5
        // degrees are left.
        t.StepSeconds(0.5);
        EXPECT_NEAR(t.LeafTo(c.openYaw * 0.75f), 0, 2.5f);  // InQuad: a quarter of the way at half time
        // 1.1 s after the use the leaf has been shut for about 0.1 s, and the latch, if it runs,
        // has about 0.4 s to go.
        t.StepSeconds(0.6);
        EXPECT_NEAR(t.LeafTo(0), 0, 0.01f);
        EXPECT_EQ(t.LatchPlays("Close"), c.latchSide);
        EXPECT_EQ(t.door->IsAvailable(), !c.latchSide);  // the latch animation still runs
        // From the other side the door is already free here, so a use would open it again and
        // spoil closeLog.
        if (c.latchSide) t.Use();                        // ignored while it does
        t.StepSeconds(0.5);
        EXPECT_EQ(t.door->StateTitle(), c.end);
        EXPECT_TRUE(t.door->IsAvailable());
        EXPECT_FALSE(t.door->Animating());
        EXPECT_EQ(t.log, c.closeLog);
    }
}

TEST(DoorsAndLocks, ALatchedDoorUsedPlaysTheLatchBackThenOpensAwayFromThePlayer) {
    LatchRig t(true);
    // Puts the door straight into its final locked pose: the latch is at the end of "Close"
    // (normalized time 1) and neither an action nor a state event fires.
    t.door->InitLocked();
    EXPECT_EQ(t.door->StateTitle(), OpeningState::Locked);
    EXPECT_TRUE(t.LatchPlays("Close"));
    EXPECT_FLOAT_EQ(t.animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1);
    EXPECT_THAT(t.log, IsEmpty());

    // Using a locked door does not swing the leaf yet. It runs the locked action, reports Locked
    // again although the state is unchanged, and starts the latch; the opening follows by itself
    // once the latch's 0.5 s are over.
    t.Use();
    EXPECT_THAT(t.log, ElementsAre("door locked", "state Locked", "latch"));
    EXPECT_TRUE(t.LatchPlays("Open"));
    t.StepSeconds(0.3);
    t.Use();  // ignored during the latch animation
    EXPECT_EQ(t.door->StateTitle(), OpeningState::Locked);
    t.StepSeconds(0.3);
    EXPECT_EQ(t.door->StateTitle(), OpeningState::Open);
    // 1.8 s after the use: the swing began at about 0.5 s and ended at about 1.5 s.
    t.StepSeconds(1.2);
    EXPECT_NEAR(t.LeafTo(-90), 0, 0.01f);
    EXPECT_TRUE(t.door->IsAvailable());
    EXPECT_THAT(t.log, ElementsAre("door locked", "state Locked", "latch", "door open", "state Open",
                                   "open events", "ended"));

    t.log.clear();
    t.door->IniOpened();
    EXPECT_TRUE(t.LatchPlays("Open"));
    EXPECT_EQ(t.door->StateTitle(), OpeningState::Open);
    EXPECT_THAT(t.log, IsEmpty());
}

TEST(DoorsAndLocks, AStateChangeByCodeDuringTheLatchAnimationStopsTheLatch) {
    LatchRig t(true);
    // IniOpened ignores where the player stands: the leaf goes to +90, while a use from this side
    // turns it to -90.
    t.door->IniOpened();
    EXPECT_NEAR(t.LeafTo(90), 0, 0.01f);  // set at once, forward
    t.Use();
    // The leaf shuts at about 1 s and the door would lock at about 1.5 s, so the change below
    // falls between the two.
    t.StepSeconds(1.2);  // shut; the latch animation runs
    t.door->MoveToState(OpeningState::Open);
    // Long enough for both the abandoned latch phase and the new 1 s swing. No "state Locked" and
    // a single "ended" in the log show that the interrupted close never completes.
    t.StepSeconds(2.0);
    EXPECT_EQ(t.door->StateTitle(), OpeningState::Open);
    EXPECT_TRUE(t.door->IsAvailable());
    EXPECT_THAT(t.log, ElementsAre("door close", "state Closed", "close events", "latch", "door open",
                                   "state Open", "open events", "ended"));
}

// Both types as a scene file writes them, with their editor fields.
TEST(DoorsAndLocks, ALatchedDoorAndACloseTimerLoadFromAScene) {
    DoorsRig rig;
    engine::RegisterAnimationContent();
    MainGame::Interaction::RegisterDoorsContent();
    MainGame::Environment::RegisterEnvironmentContent();
    // The content root is shared by the whole process, so a scoped object switches it and puts the
    // common test folder back even if the load throws.
    struct Root {
        Root() { engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/environment/doors/content"); }
        ~Root() { engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content"); }
    };
    auto& scene = rig.rig.scenes.ActiveScene();
    {
        Root root;
        engine::Content::LoadSceneInto("Doors", scene);
    }

    auto* latched = scene.Find("CellarDoor")->GetComponent<AutoLockingDoor>();
    ASSERT_NE(latched, nullptr);
    latched->Construct(rig.SharedPlayer());
    EXPECT_FLOAT_EQ(latched->LockAnimationDuration(), 0.4f);
    latched->InitLocked();
    EXPECT_TRUE(scene.Find("CellarDoor")
                    ->transform()
                    .Find("Latch")
                    ->gameObject()
                    .GetComponent<engine::Animator>()
                    ->GetCurrentAnimatorStateInfo(0)
                    .IsName("Close"));

    auto* pantry = scene.Find("PantryDoor");
    auto* door = pantry->GetComponent<TwoSideDoor>();
    // Constructed while the door is still closed, so the timer sees the change to Open and counts
    // from there.
    pantry->GetComponent<SwitcherCloseTimer>()->Construct(rig.SharedPlayer());
    door->MoveToState(OpeningState::Open);
    // Open at 1.4 s and closed at 1.6 s pins the period read from the scene between those two
    // times.
    rig.StepSeconds(1.4);
    EXPECT_EQ(door->StateTitle(), OpeningState::Open);
    rig.StepSeconds(0.2);
    EXPECT_EQ(door->StateTitle(), OpeningState::Closed);
}

}  // namespace doors_tests
