// The antagonist's trigger volume and the teleport trigger with its switch, on the death road's rig (its
// abduction announces the end of the wake-up): which colliders count, what arms and disarms the teleport,
// and where the armed teleport puts the antagonist.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/antagonist/death/DeathRig.h"
#include "game/antagonist/zones/AntagonistTrigger.h"
#include "game/antagonist/zones/EnableTeleport.h"
#include "game/antagonist/zones/TeleportAntagonist.h"

namespace zones_test {

using MainGame::AntagonistBrain::AntagonistBody;
using MainGame::AntagonistBrain::EnableTeleport;
using MainGame::AntagonistBrain::TeleportAntagonist;
using MainGame::Interaction::AntagonistTrigger;

// Wires two antagonist volumes, the abduction and a player gate to one teleport. The switch
// listens to the volumes and the abduction and enables or disables the teleport, which acts on the
// gate only while enabled. Tests call the trigger methods and events directly, so no physics
// contact is needed.
class TeleportZonesTest : public ::testing::Test {
protected:
    TeleportZonesTest() {
        engine::Scene& scene = world.rig.Scene();
        engine::GameObject& floor = scene.CreateGameObject("Floor");
        floor.transform().SetPosition({0, -0.5f, 0});
        floor.SetActive(false);
        floor.AddComponent<engine::BoxCollider>().SetSize({40, 1, 40});
        floor.SetActive(true);
        // The bake needs the active floor and comes before the agent is placed on it. The floor
        // reaches 20 to each side of the origin, which makes (-6, 0, 8) a reachable point.
        engine::NavMesh::Bake(scene);
        world.rig.parts.PlaceAgent({0, 0, 5});

        // Two colliders on the antagonist's own object, one on a child.
        engine::GameObject& antagonist = world.rig.parts.body->gameObject();
        // Two colliders on the same object let a test enter and leave with each one separately;
        // the child's collider is the one that must be ignored.
        bodyColliders = {&antagonist.AddComponent<engine::SphereCollider>(),
                         &antagonist.AddComponent<engine::BoxCollider>()};
        childCollider =
            &scene.CreateGameObject("Hand", &antagonist.transform()).AddComponent<engine::SphereCollider>();

        playerTrigger = &scene.CreateGameObject("Gate").AddComponent<MainGame::Interaction::PlayerTrigger>();
        point = &scene.CreateGameObject("GatePoint").transform();
        point->SetPositionAndRotation({-6, 0, 8}, engine::Rotation::Euler(0, 90, 0));
        enableTrigger = &scene.CreateGameObject("Arm").AddComponent<AntagonistTrigger>();
        disableTrigger = &scene.CreateGameObject("Disarm").AddComponent<AntagonistTrigger>();
        engine::GameObject& teleportObject = scene.CreateGameObject("Teleport");
        // The object stays inactive until both components have been given what they need. The
        // switch has to know the abduction before it starts listening, so activation comes last.
        teleportObject.SetActive(false);
        teleport = &teleportObject.AddComponent<TeleportAntagonist>(playerTrigger, point);
        teleport->Construct(*world.rig.parts.body);
        teleport->SetEnabled(false);  // starts disarmed
        // The order matters: the first volume arms and the second disarms. Both have the same
        // type, so swapping them would still compile.
        teleportSwitch =
            &teleportObject.AddComponent<EnableTeleport>(enableTrigger, disableTrigger, teleport);
        teleportSwitch->Construct(world.death->abduction);
        teleportObject.SetActive(true);
    }

    // The player walks into the teleport's volume.
    void PlayerEnters() { playerTrigger->OnEnter.Invoke(*world.rig.parts.playerBody); }
    // Compares the position only; tests check the rotation themselves. The agent starts at (0, 0,
    // 5), about 6.7 away from the point, so the 0.1 tolerance cannot mistake the starting place
    // for the target.
    [[nodiscard]] bool Teleported() const {
        return engine::Vector::Distance(world.antagonist->Position(), point->position()) < 0.1f;
    }

    death_test::DeathRig world;
    std::vector<engine::Collider*> bodyColliders;
    engine::Collider* childCollider = nullptr;
    MainGame::Interaction::PlayerTrigger* playerTrigger = nullptr;
    engine::Transform* point = nullptr;
    AntagonistTrigger* enableTrigger = nullptr;
    AntagonistTrigger* disableTrigger = nullptr;
    TeleportAntagonist* teleport = nullptr;
    EnableTeleport* teleportSwitch = nullptr;
};

// Each of the body's own colliders raises its own enter event, but the volume keeps a single flag
// and no count. After two enters, one exit makes it report empty although the second collider
// never left.
TEST_F(TeleportZonesTest, TheAntagonistTriggerCountsEachColliderOnTheBodysOwnObject) {
    AntagonistTrigger& trigger =
        world.rig.Scene().CreateGameObject("Volume").AddComponent<AntagonistTrigger>();
    std::vector<std::string> events;
    (void)trigger.OnEnter.Subscribe([&](AntagonistBody&) { events.push_back("enter"); });
    (void)trigger.OnExit.Subscribe([&](AntagonistBody&) { events.push_back("exit"); });
    // Raises no event either: the list at the end holds only what the body's own colliders caused.
    trigger.OnTriggerEnter(*childCollider);
    EXPECT_FALSE(trigger.StayInTrigger()) << "a child's collider is not the antagonist's";
    trigger.OnTriggerEnter(*bodyColliders[0]);
    trigger.OnTriggerEnter(*bodyColliders[1]);
    EXPECT_TRUE(trigger.StayInTrigger());
    trigger.OnTriggerExit(*bodyColliders[0]);
    EXPECT_FALSE(trigger.StayInTrigger()) << "no count: the first exit clears it";
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "enter", "exit"}));
}

// The same player entry is tried twice, and only the event in between differs. This shows that the
// teleport reacts to the gate at the moment of entry and does not save up an entry made while it
// was disarmed.
TEST_F(TeleportZonesTest, ADisarmedTeleportDoesNothingAndTheEndOfTheWakeUpArmsIt) {
    const engine::Vector3 before = world.antagonist->Position();
    PlayerEnters();
    EXPECT_LT(engine::Vector::Distance(world.antagonist->Position(), before), 1e-3f);

    world.death->abduction->OnAbductAnimationEnd.Invoke();
    EXPECT_TRUE(teleport->enabled());
    PlayerEnters();
    EXPECT_TRUE(Teleported());
    // The point is turned by 90 degrees, so a teleport has to set the facing as well as the place.
    EXPECT_LT(engine::Rotation::Angle(world.antagonist->Rotation(), point->rotation()), 0.5f);
}

// The two volumes react to opposite edges: the first arms on enter, the second disarms on exit.
// The antagonist can therefore stand inside the second volume with the teleport still armed.
TEST_F(TeleportZonesTest, TheAntagonistArmsItByEnteringOneVolumeAndDisarmsItOnlyByLeavingTheOther) {
    enableTrigger->OnTriggerEnter(*bodyColliders[0]);
    EXPECT_TRUE(teleport->enabled());
    disableTrigger->OnTriggerEnter(*bodyColliders[0]);
    EXPECT_TRUE(teleport->enabled()) << "entering the disarming volume does not disarm";
    disableTrigger->OnTriggerExit(*bodyColliders[0]);
    EXPECT_FALSE(teleport->enabled());
    // Checks the effect as well as the flag: after disarming, an entry by the player moves
    // nothing.
    PlayerEnters();
    EXPECT_FALSE(Teleported());
}

// Switching it off must end both ways of arming, the abduction's event and the arming volume, so
// both are tried before the check. The teleport stays in its disarmed starting state.
TEST_F(TeleportZonesTest, ASwitchedOffSwitchNoLongerListens) {
    teleportSwitch->SetEnabled(false);
    world.death->abduction->OnAbductAnimationEnd.Invoke();
    enableTrigger->OnTriggerEnter(*bodyColliders[0]);
    EXPECT_FALSE(teleport->enabled());
}

TEST_F(TeleportZonesTest, WithoutANavigationMeshOnlyTheRotationChanges) {
    // The baked floor ends at 20, so this point has no mesh near it. The move is refused with a
    // log message, yet the rotation is still applied, so a failed teleport is not a complete
    // no-op.
    point->SetPosition({100, 0, 100});
    const engine::Vector3 before = world.antagonist->Position();
    // Armed directly, without the switch, since only the teleport itself is under test here.
    teleport->SetEnabled(true);
    world.rig.log.Clear();
    PlayerEnters();
    EXPECT_TRUE(world.rig.log.Contains("Cant move agent"));
    EXPECT_LT(engine::Vector::Distance(world.antagonist->Position(), before), 1e-3f);
    EXPECT_LT(engine::Rotation::Angle(world.antagonist->Rotation(), point->rotation()), 0.5f);
}

}  // namespace zones_test
