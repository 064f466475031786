/*
 * Drives openings over stepped time and checks the pose, the Opened flag and the order of events
 * and actions together. The rig supplies the scene, the clock, the log and the leaf pointer, which
 * a test sets before it asks for LeafAngle. Open and Close on a moving opening return tasks, so a
 * test can look at a move halfway, cancel it, replace it or read its failure. The mesh variant
 * switches objects instead of moving them, and a set drives several openings at once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "DoorRig.h"
#include "engine/async/Cancellation.h"
#include "game/interaction/MeshActiveOpening.h"
#include "game/interaction/OpeningSet.h"

namespace {

using MainGame::Interaction::MeshActiveOpening;
using MainGame::Interaction::Opening;
using MainGame::Interaction::OpeningSet;
using ::testing::ElementsAre;

class Throwing final : public MainGame::Events::IEvent {
public:
    bool TryInvoke() override { throw std::runtime_error("action failed"); }
};

// Watch writes to the same log that receives the leaf's own "Lid open" and "Lid close" entries, so
// one list shows events and actions in order.
class OpeningTest : public hush_test::DoorRig {
protected:
    // Records each event with the Opened flag its listeners read.
    void Watch(MainGame::Interaction::IOpening& opening, const std::string& name) {
        // The name is copied because the parameter may be gone when the event fires; the opening
        // is held by reference, so Opened is read at that moment.
        opening.OnOpening().Subscribe([this, &opening, name] {
            log.push_back(name + " OnOpening " + (opening.Opened() ? "open" : "closed"));
        });
        opening.OnClosed().Subscribe([this, &opening, name] {
            log.push_back(name + " OnClosed " + (opening.Opened() ? "open" : "closed"));
        });
    }
};

// Without a target the opening moves its own transform.
TEST_F(OpeningTest, OpenAndCloseMoveThePartAndRaiseTheirEventsAroundTheFlag) {
    leaf = &AddLeaf(nullptr, "Lid");
    Watch(*leaf, "Lid");
    auto open = leaf->Open(1.0f, {});
    // No time has been stepped yet: the flag means that opening has begun, not that the part has
    // arrived.
    EXPECT_TRUE(leaf->Opened());
    StepSeconds(0.5);
    EXPECT_GT(LeafAngle(), 5);
    EXPECT_LT(LeafAngle(), 85);
    EXPECT_FALSE(open.IsCompleted());
    StepSeconds(0.6);
    EXPECT_TRUE(open.IsCompleted());
    EXPECT_NEAR(LeafAngle(), 90, 0.01f);

    auto close = leaf->Close(0.0f, {});  // at once
    EXPECT_TRUE(close.IsCompleted());
    EXPECT_EQ(LeafAngle(), 0);
    EXPECT_FALSE(leaf->Opened());
    leaf->Open(0.0f, {}).GetResult();
    EXPECT_NEAR(LeafAngle(), 90, 0.01f);
    // In this log OnOpening comes before the flag rises and OnClosed before it falls, so the
    // listeners still read the old state.
    EXPECT_THAT(log, ElementsAre("Lid OnOpening closed", "Lid open", "Lid close", "Lid OnClosed open",
                                 "Lid OnOpening closed", "Lid open"));
}

TEST_F(OpeningTest, CancellingTheTokenStopsTheMoveWhereItStands) {
    for (const bool closing : {false, true}) {
        SCOPED_TRACE(closing ? "close" : "open");
        leaf = &AddLeaf(nullptr, "Lid");
        // A close needs an open part to start from; Watch is subscribed only afterwards, so this
        // first opening leaves no event in the log.
        if (closing) leaf->Open(0.0f, {}).GetResult();
        Clear();
        Watch(*leaf, "Lid");
        engine::CancellationTokenSource cts;
        auto move = closing ? leaf->Close(cts.Token()) : leaf->Open(cts.Token());
        StepSeconds(0.4);
        cts.Cancel();
        EXPECT_TRUE(move.IsCompleted());
        EXPECT_FALSE(move.IsFaulted());
        const float stopped = LeafAngle();
        EXPECT_GT(stopped, 5);
        EXPECT_LT(stopped, 85);
        StepSeconds(1.0);
        EXPECT_NEAR(LeafAngle(), stopped, 0.01f);
        // True for both directions: opening sets the flag at its start, and a cancelled close
        // never reaches the step that clears it.
        EXPECT_TRUE(leaf->Opened());
        EXPECT_EQ(std::count(log.begin(), log.end(), "Lid OnClosed open"), 0);
        engine::DestroyImmediate(leaf->gameObject());
    }
}

TEST_F(OpeningTest, TheBackwardSwingMirrorsTheRotationOnlyUntilTheStartPose) {
    auto& object = rig.scenes.ActiveScene().CreateGameObject("Hatch");
    object.transform().SetLocalPosition({1, 2, 3});
    Opening::Settings settings;
    settings.localPosition = {0.5f, 0, 0};
    settings.localRotation = {0, 90, 0};
    auto& hatch = object.AddComponent<Opening>(std::move(settings));
    const engine::Vector3 openPosition{1.5f, 2, 3};
    // The angle between two rotations has no sign, so the reference tells the direction: a part at
    // -90 measures 0 against -90 but 180 against 90.
    auto angleTo = [&](float yaw) {
        return engine::Rotation::Angle(object.transform().localRotation(),
                                       engine::Rotation::Euler(0, yaw, 0));
    };

    hatch.SetBackwardRotation();
    hatch.Open(0.0f, {}).GetResult();
    EXPECT_NEAR(angleTo(-90), 0, 0.01f);
    EXPECT_TRUE(engine::Vector::Equal(object.transform().localPosition(), openPosition));

    hatch.SetStartPosition();
    EXPECT_FALSE(hatch.Opened());
    EXPECT_NEAR(angleTo(0), 0, 0.01f);
    EXPECT_TRUE(engine::Vector::Equal(object.transform().localPosition(), {1, 2, 3}));
    hatch.Open(0.0f, {}).GetResult();
    EXPECT_NEAR(angleTo(90), 0, 0.01f);  // forward again
    EXPECT_TRUE(engine::Vector::Equal(object.transform().localPosition(), openPosition));
}

// Without a cancelled token, the interrupted call still finishes its bookkeeping.
TEST_F(OpeningTest, ALaterMoveWinsThePoseAndTheInterruptedCloseStillEnds) {
    leaf = &AddLeaf(nullptr, "Lid");
    leaf->Open(0.0f, {}).GetResult();
    Watch(*leaf, "Lid");
    Clear();
    auto close = leaf->Close({});
    StepSeconds(0.3);
    const float stopped = LeafAngle();
    auto open = leaf->Open({});
    EXPECT_TRUE(close.IsCompleted());
    // OnClosed comes last because the close ends only when the new opening takes over the pose,
    // after that call's own event and action. OnOpening reads open since the interrupted close had
    // not cleared the flag.
    EXPECT_THAT(log, ElementsAre("Lid close", "Lid OnOpening open", "Lid open", "Lid OnClosed open"));
    StepSeconds(0.02);
    EXPECT_GT(LeafAngle(), stopped);
    StepSeconds(1.2);
    EXPECT_NEAR(LeafAngle(), 90, 0.01f);
    EXPECT_TRUE(open.IsCompleted());
}

TEST_F(OpeningTest, AFailingActionEndsTheCallBeforeAnythingMoves) {
    auto& object = rig.scenes.ActiveScene().CreateGameObject("Lid");
    Opening::Settings settings;
    settings.localRotation = {0, 90, 0};
    settings.defaultDuration = 1;
    settings.openInteraction = {std::make_shared<Throwing>()};
    leaf = &object.AddComponent<Opening>(std::move(settings));
    auto open = leaf->Open({});
    ASSERT_TRUE(open.IsFaulted());
    EXPECT_THROW(open.GetResult(), std::runtime_error);
    // Longer than the default duration of 1 second, so a move that had started would be at 90
    // degrees by now.
    StepSeconds(1.2);
    EXPECT_EQ(LeafAngle(), 0);
    EXPECT_FALSE(leaf->Opened());
}

TEST_F(OpeningTest, AMeshOpeningSwitchesItsSetsAndRaisesEveryCall) {
    auto& scene = rig.scenes.ActiveScene();
    auto& up = scene.CreateGameObject("Up");
    auto& down = scene.CreateGameObject("Down");
    auto& gate = scene.CreateGameObject("Gate").AddComponent<MeshActiveOpening>(
        std::vector<engine::Ref<engine::GameObject>>{&up},
        std::vector<engine::Ref<engine::GameObject>>{&down});
    Watch(gate, "Gate");
    gate.Open(true);
    EXPECT_TRUE(up.activeSelf());
    EXPECT_FALSE(down.activeSelf());
    EXPECT_TRUE(gate.Opened());
    gate.Open(false);
    // An unchanged state isn't skipped: the second call raises OnClosed again, this time with the
    // flag already down.
    gate.Open(false);
    EXPECT_FALSE(up.activeSelf());
    EXPECT_TRUE(down.activeSelf());
    EXPECT_THAT(log, ElementsAre("Gate OnOpening closed", "Gate OnClosed open", "Gate OnClosed closed"));
}

TEST_F(OpeningTest, AnOpeningSetsCloseStopsItsOpensAndClosesFromThere) {
    auto& left = AddLeaf(nullptr, "Left");
    leaf = &AddLeaf(nullptr, "Right");
    auto& set = rig.scenes.ActiveScene().CreateGameObject("Set").AddComponent<OpeningSet>(
        std::vector<engine::Ref<Opening>>{&left, leaf});
    Watch(left, "Left");
    Watch(*leaf, "Right");
    set.Open(1.0f);
    StepSeconds(0.4);
    const float stopped = LeafAngle();
    set.Close(1.0f);
    StepSeconds(0.02);
    EXPECT_LT(LeafAngle(), stopped);
    // After 0.02 seconds the angle is still within 10 degrees of where the opening stopped, so the
    // close picks up from the angle reached.
    EXPECT_GT(LeafAngle(), stopped - 10);
    StepSeconds(1.2);
    EXPECT_NEAR(LeafAngle(), 0, 0.01f);
    EXPECT_FALSE(left.Opened());
    EXPECT_FALSE(leaf->Opened());
    EXPECT_EQ(std::count(log.begin(), log.end(), "Left OnClosed open"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Right OnClosed open"), 1);

    // Destroying the set stops what it started.
    set.Open(1.0f);
    StepSeconds(0.3);
    const float held = LeafAngle();
    engine::DestroyImmediate(set.gameObject());
    // 0.3 + 1.0 seconds is more than the 1-second opening, so the leaf would have reached 90 had
    // the move outlived the set.
    StepSeconds(1.0);
    EXPECT_NEAR(LeafAngle(), held, 0.01f);
}

}  // namespace
