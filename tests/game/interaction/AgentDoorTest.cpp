/*
 * Raises the zone trigger's enter and exit events by hand and checks how doors that follow nearby
 * characters answer. The fixture owns one trigger and one navigation obstacle, and the doors a
 * test builds are wired to both. State changes and recorded action names collect in the rig's
 * `changes` and `log`, so a test can compare their exact order. Door state switches inside the
 * call, while a leaf needs simulated time for its turn, so pose checks come after StepSeconds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DoorRig.h"
#include "engine/core/Exception.h"
#include "engine/physics/Collider.h"
#include "game/antagonist/interest/WayPoint.h"
#include "game/interaction/DoorsAgentTrigger.h"
#include "game/interaction/MeshActiveOpening.h"
#include "game/interaction/SlidingDoor.h"
#include "game/interaction/TwoSideDoor.h"

namespace {

using ::testing::ElementsAre;
using namespace MainGame::Interaction;
using OpeningState = MainGame::States::Opening::OpeningState;

// A character that doors react to, standing where its object is.
class Agent final : public engine::Behaviour, public IDoorsOpening {
public:
    Agent(int priority, bool autoOpen) : _priority(priority), _autoOpen(autoOpen) {}
    [[nodiscard]] int Priority() const override { return _priority; }
    [[nodiscard]] bool AutoOpen() const override { return _autoOpen; }
    // Read from the transform on each call, so an agent whose object is moved later reports the
    // new place.
    [[nodiscard]] engine::Vector3 Position() const override { return transform().position(); }

private:
    int _priority;
    bool _autoOpen;
};

class AgentDoorTest : public hush_test::DoorRig {
protected:
    AgentDoorTest() {
        auto& scene = rig.scenes.ActiveScene();
        trigger = &scene.CreateGameObject("Zone").AddComponent<DoorsAgentTrigger>();
        obstacle = &scene.CreateGameObject("Obstacle").AddComponent<engine::NavMeshObstacle>();
        // Starts disabled, so a test that later finds it enabled knows that something done in the
        // test switched it on.
        obstacle->SetEnabled(false);
    }

    Agent& AddAgent(const std::string& name, int priority, bool autoOpen, const engine::Vector3& position) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject(name);
        object.transform().SetPosition(position);
        return object.AddComponent<Agent>(priority, autoOpen);
    }

    // A two-sided door placed 2 m in front (-Z) of the player, its forward marker on the player's side.
    TwoSideDoor& AddTwoSideDoor(OpeningState state) {
        auto& object = rig.scenes.ActiveScene().CreateGameObject("Door");
        object.transform().SetPosition(player->Position() + engine::Vector3(0, 0, -2));
        auto& marker = rig.scenes.ActiveScene().CreateGameObject("Front");
        // Parented with its local pose kept, then moved 1 m along local Z. With the door at player
        // + (0, 0, -2), the marker ends up at player + (0, 0, -1), between the door and the
        // player.
        marker.transform().SetParent(&object.transform(), false);
        marker.transform().SetLocalPosition({0, 0, 1});
        leaf = &AddLeaf(&object, "Leaf");
        OpenInteraction::Settings settings;
        settings.opening = {leaf};
        settings.stateTitle = state;
        auto& door =
            object.AddComponent<TwoSideDoor>(std::move(settings), trigger, obstacle, &marker.transform());
        // The aliasing constructor with an empty owner yields a pointer without a control block,
        // so dropping it cannot delete the Player that the fixture's unique_ptr deletes. In return
        // the door does not keep the player alive.
        door.Inject(std::shared_ptr<IDoorsOpening>(std::shared_ptr<void>(), player.get()));  // not owned
        door.OnChangeState().Subscribe([this](OpeningState s) { changes.push_back(s); });
        return door;
    }
    // Needs `leaf`, so call it only after AddTwoSideDoor. The leaf sits at its parent's origin, so
    // this is also the door's position.
    engine::Vector3 DoorPosition() const { return leaf->transform().position(); }
    // Degrees from the leaf's pose to a turn of `yaw` about Y.
    float LeafTo(float yaw) const {
        // The angle between two rotations has no sign, so LeafAngle reads 90 for a swing either
        // way. Measuring against a chosen yaw tells them apart: a leaf at +90 gives 0 for
        // LeafTo(90) and 180 for LeafTo(-90).
        return engine::Rotation::Angle(leaf->transform().localRotation(), engine::Rotation::Euler(0, yaw, 0));
    }

    DoorsAgentTrigger* trigger = nullptr;
    engine::NavMeshObstacle* obstacle = nullptr;
};

TEST_F(AgentDoorTest, TheAntagonistOpensAndHoldsATwoSidedDoorAgainstThePlayer) {
    auto& door = AddTwoSideDoor(OpeningState::Closed);
    // Placed 3 m beyond the door. Along Z from the player, the door is at -2 and the antagonist at
    // -5, so the two characters stand on opposite sides.
    auto& antagonist = AddAgent("Antagonist", 3, true, DoorPosition() + engine::Vector3(0, 0, -3));
    auto& playerBody = AddAgent("PlayerBody", 2, false, player->Position());

    trigger->OnCharacterEnter.Invoke(antagonist);
    EXPECT_EQ(door.StateTitle(), OpeningState::Open);
    EXPECT_TRUE(obstacle->enabled());
    // Longer than the leaf's 1 s turn, so the swing has ended when the pose is read.
    StepSeconds(1.2);
    EXPECT_NEAR(LeafTo(90), 0, 0.01f);  // forward, towards the marker, away from the antagonist

    // This agent does not open doors by itself and has the lower priority, 2 against 3, so its
    // arrival must not take the hold from the antagonist.
    trigger->OnCharacterEnter.Invoke(playerBody);
    door.Interact(*player);  // refused: the antagonist holds it
    EXPECT_FALSE(door.TryClose(1));
    EXPECT_EQ(door.StateTitle(), OpeningState::Open);

    trigger->OnCharacterExit.Invoke(antagonist);  // the player holds it now
    EXPECT_FALSE(door.TryClose(1));
    trigger->OnCharacterExit.Invoke(playerBody);
    // The request is accepted at once, but the leaf still has to turn back, so the obstacle is
    // checked only after the step.
    EXPECT_TRUE(door.TryClose(1));
    StepSeconds(1.2);
    EXPECT_EQ(door.StateTitle(), OpeningState::Closed);
    EXPECT_FALSE(obstacle->enabled());
    // Exactly two entries: the refused use and the two refused closes reported no change.
    EXPECT_THAT(changes, ElementsAre(OpeningState::Open, OpeningState::Closed));
}

TEST_F(AgentDoorTest, ThePlayerOpensATwoSidedDoorByHandAndItSwingsAwayFromThePlayer) {
    auto& door = AddTwoSideDoor(OpeningState::Closed);
    auto& playerBody = AddAgent("PlayerBody", 2, false, player->Position());
    trigger->OnCharacterEnter.Invoke(playerBody);
    EXPECT_EQ(door.StateTitle(), OpeningState::Closed);  // the player does not open doors automatically

    door.Interact(*player);
    StepSeconds(1.2);
    EXPECT_EQ(door.StateTitle(), OpeningState::Open);
    // The opposite sign to the antagonist's case, because here the opener is on the marker's side
    // and the leaf turns away from it.
    EXPECT_NEAR(LeafTo(-90), 0, 0.01f);  // the player stands on the marker's side
}

TEST_F(AgentDoorTest, ALockedTwoSidedDoorListsAgentsButFollowsNone) {
    auto& door = AddTwoSideDoor(OpeningState::Locked);
    // Creating the door locked is enough to enable the obstacle, which the fixture had switched
    // off. No event or move has happened yet.
    EXPECT_TRUE(obstacle->enabled());
    auto& antagonist = AddAgent("Antagonist", 3, true, DoorPosition() + engine::Vector3(0, 0, -3));
    trigger->OnCharacterEnter.Invoke(antagonist);
    EXPECT_EQ(door.StateTitle(), OpeningState::Locked);
    EXPECT_TRUE(changes.empty());

    // Unlocked with the antagonist still inside: nobody holds it, so a close timer's request goes through.
    door.MoveToState(OpeningState::Open);
    StepSeconds(1.2);
    EXPECT_TRUE(door.TryClose(1));
}

TEST_F(AgentDoorTest, ASlidingDoorStaysOpenUntilTheLastAgentHasLeft) {
    leaf = &AddLeaf(nullptr, "Panel");
    AgentDoor::Settings settings{trigger, obstacle, OpeningState::Closed, Record("opening"),
                                 Record("closing")};
    auto& door = rig.scenes.ActiveScene().CreateGameObject("Gate").AddComponent<SlidingDoor>(
        std::move(settings), std::vector<engine::Ref<Opening>>{leaf});
    // This agent has autoOpen false, yet it opens the sliding door, while a two-sided door stays
    // closed for such an agent.
    auto& a = AddAgent("A", 2, false, {});
    auto& b = AddAgent("B", 3, true, {});

    trigger->OnCharacterEnter.Invoke(a);  // every agent opens it
    trigger->OnCharacterEnter.Invoke(b);
    // The first to arrive leaves while the second is still inside, so the door must go by who
    // remains and not by who opened it.
    trigger->OnCharacterExit.Invoke(a);
    StepSeconds(1.2);
    EXPECT_TRUE(door.Opened());
    EXPECT_NEAR(LeafAngle(), 90, 0.01f);
    trigger->OnCharacterExit.Invoke(b);
    // The state is Closed as soon as the last agent leaves. The panel is still open then and turns
    // back during the next step.
    EXPECT_TRUE(door.Closed());
    StepSeconds(1.2);
    EXPECT_NEAR(LeafAngle(), 0, 0.01f);
    EXPECT_FALSE(obstacle->enabled());
    // Each action appears once, so the second arrival and the first departure replayed nothing.
    EXPECT_THAT(log, ElementsAre("opening", "Panel open", "closing", "Panel close"));
}

TEST_F(AgentDoorTest, ASlidingDoorLockedWhileOpenStaysOpenBlocksAndIgnoresAgents) {
    leaf = &AddLeaf(nullptr, "Panel");
    AgentDoor::Settings settings{trigger, obstacle, OpeningState::Closed, Record("opening"),
                                 Record("closing")};
    auto& door = rig.scenes.ActiveScene().CreateGameObject("Gate").AddComponent<SlidingDoor>(
        std::move(settings), std::vector<engine::Ref<Opening>>{leaf});
    auto& a = AddAgent("A", 2, false, {});
    door.MoveToState(OpeningState::Open);
    StepSeconds(1.2);
    // Locking keeps the panel at 90 degrees here. A plain OpenInteraction locked while open swings
    // shut instead, so the two kinds of door must not be assumed to lock alike.
    door.MoveToState(OpeningState::Locked);
    EXPECT_TRUE(obstacle->enabled());
    trigger->OnCharacterEnter.Invoke(a);
    trigger->OnCharacterExit.Invoke(a);
    EXPECT_FALSE(door.TryClose(5));
    StepSeconds(1.2);
    EXPECT_EQ(door.StateTitle(), OpeningState::Locked);
    EXPECT_NEAR(LeafAngle(), 90, 0.01f);

    // Drops the records of the first opening, so the log below holds only what the two repeated
    // moves add.
    Clear();
    door.MoveToState(OpeningState::Open);
    door.MoveToState(OpeningState::Open);  // no check of the current state
    EXPECT_FALSE(obstacle->enabled());
    // The actions of the door and of the panel both run twice, although the second move asks for
    // the state the door already has.
    EXPECT_THAT(log, ElementsAre("opening", "Panel open", "opening", "Panel open"));
    // An unknown state value throws, and the state set before stays in place.
    EXPECT_THROW(door.InitState(static_cast<OpeningState>(7)), engine::ArgumentOutOfRangeException);
    EXPECT_EQ(door.StateTitle(), OpeningState::Open);
}

TEST_F(AgentDoorTest, ClownTeethSwitchTheWayPointsAndAMeshDoorShowsItsClosedSetWhenLocked) {
    auto& scene = rig.scenes.ActiveScene();
    auto& wayPoint = scene.CreateGameObject("Patrol").AddComponent<MainGame::AntagonistBrain::WayPoint>();
    leaf = &AddLeaf(nullptr, "Teeth");
    auto& teeth = scene.CreateGameObject("Mouth").AddComponent<ClownTeeth>(
        AgentDoor::Settings{trigger, obstacle, OpeningState::Closed, {}, {}},
        std::vector<engine::Ref<Opening>>{leaf}, std::vector<engine::Ref<ISwitchableWayPoint>>{&wayPoint});
    teeth.MoveToState(OpeningState::Locked);
    EXPECT_FALSE(wayPoint.Active());
    EXPECT_TRUE(obstacle->enabled());
    // InitState applies the effects of a state too: after the lock it turns the waypoint back on
    // and the obstacle off.
    teeth.InitState(OpeningState::Closed);
    EXPECT_TRUE(wayPoint.Active());
    EXPECT_FALSE(obstacle->enabled());

    auto& up = scene.CreateGameObject("Up");
    auto& down = scene.CreateGameObject("Down");
    auto& mesh = scene.CreateGameObject("Bars").AddComponent<MeshActiveOpening>(
        std::vector<engine::Ref<engine::GameObject>>{&up},
        std::vector<engine::Ref<engine::GameObject>>{&down});
    // Shares the trigger and the obstacle with the mouth above. No agent event is raised in this
    // test, so the doors change only through the direct calls.
    auto& gate = scene.CreateGameObject("Gate").AddComponent<ActivateMeshDoor>(
        AgentDoor::Settings{trigger, obstacle, OpeningState::Open, {}, {}}, &mesh);
    gate.InitState(OpeningState::Open);
    EXPECT_TRUE(up.activeSelf());
    gate.MoveToState(OpeningState::Locked);
    // Locked counts as closed for the meshes: the first set is hidden and the second shown, with
    // no time step needed.
    EXPECT_FALSE(up.activeSelf());
    EXPECT_TRUE(down.activeSelf());
    EXPECT_TRUE(obstacle->enabled());
}

// The trigger reports a collider whose own object is an agent, and nothing else.
TEST_F(AgentDoorTest, TheTriggerReportsOnlyAgents) {
    auto& agent = AddAgent("Antagonist", 3, true, {});
    auto& body = agent.gameObject().AddComponent<engine::SphereCollider>();
    auto& crate = rig.scenes.ActiveScene().CreateGameObject("Crate").AddComponent<engine::BoxCollider>();
    std::vector<int> seen;
    trigger->OnCharacterEnter.Subscribe([&](IDoorsOpening& a) { seen.push_back(a.Priority()); });
    // Exits are stored as negative priorities, so one list shows both the kind and the order of
    // events. The agent gives 3 on entry and -3 on exit, and a crate event would appear as an
    // extra entry.
    trigger->OnCharacterExit.Subscribe([&](IDoorsOpening& a) { seen.push_back(-a.Priority()); });
    trigger->OnTriggerEnter(crate);
    trigger->OnTriggerEnter(body);
    trigger->OnTriggerExit(crate);
    trigger->OnTriggerExit(body);
    EXPECT_THAT(seen, ElementsAre(3, -3));
}

}  // namespace
