#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../engine/physics/PhysicsFixture.h"
#include "../player/PlayerRig.h"
#include "engine/scene/Transform.h"
#include "game/interaction/PlayerTrigger.h"
#include "game/player/PlayerBody.h"

namespace triggers_test {

using MainGame::Character::PlayerBody;
using MainGame::Interaction::PlayerTrigger;

// A 2 m trigger cube at the origin that writes down what its player trigger reports.
class PlayerTriggerTest : public hush_test::PhysicsTest {
protected:
    PlayerTriggerTest() { trigger = &Zone({0, 0, 0}); }

    PlayerTrigger& Zone(const engine::Vector3& position) {
        auto& zone =
            Box("Zone", position, {2, 2, 2}, "Default", true).gameObject().AddComponent<PlayerTrigger>();
        zone.OnEnter.Subscribe([this, &zone](PlayerBody& body) {
            events.push_back("enter " + body.name() + (zone.IsPlayerInTrigger() ? " (in)" : " (out)"));
        });
        zone.OnExit.Subscribe([this, &zone](PlayerBody& body) {
            events.push_back("exit " + body.name() + (zone.IsPlayerInTrigger() ? " (in)" : " (out)"));
        });
        return zone;
    }

    // A player far from the zones: a body on a kinematic rigid body with two colliders below it.
    PlayerBody& Player(const std::string& name = "Player") {
        engine::GameObject& object = Object(name, {0, 0, 50});
        object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        for (const char* part : {"Legs", "Head"}) {
            auto& child = scenes.ActiveScene().CreateGameObject(part, &object.transform());
            child.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
        }
        return object.AddComponent<PlayerBody>();
    }
    engine::Collider& Part(PlayerBody& body, const char* part) {
        return *body.transform().Find(part)->gameObject().GetComponent<engine::Collider>();
    }

    PlayerTrigger* trigger = nullptr;
    std::vector<std::string> events;
};

TEST_F(PlayerTriggerTest, OnlyABodyOnTheAttachedRigidBodyCounts) {
    struct Case {
        const char* what;
        std::function<engine::Transform&()> make;  // what moves into the zone
        bool counts;
    };
    const std::vector<Case> cases = {
        {"a collider below the body's rigid body",
         [&]() -> engine::Transform& { return Player().transform(); }, true},
        {"a body on its collider's object without a rigid body",
         [&]() -> engine::Transform& {
             engine::BoxCollider& box = Box("Statue", {0, 0, 50}, {0.5f, 0.5f, 0.5f});
             box.gameObject().AddComponent<PlayerBody>();
             return box.transform();
         },
         false},
        {"a rigid body without a player's body",
         [&]() -> engine::Transform& {
             engine::BoxCollider& box = Box("Crate", {0, 0, 50}, {0.5f, 0.5f, 0.5f});
             box.gameObject().AddComponent<engine::Rigidbody>().SetIsKinematic(true);
             return box.transform();
         },
         false},
    };
    float x = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        PlayerTrigger& zone = Zone({x, 0, 0});
        engine::Transform& mover = c.make();
        Step();
        mover.SetPosition({x, 0, 0});
        Step(2);
        EXPECT_EQ(zone.IsPlayerInTrigger(), c.counts);
        EXPECT_EQ(events.size(), c.counts ? 1u : 0u);
        x += 10;
    }
}

// The player's several colliders make one enter; the flag is set before OnEnter and cleared before OnExit.
TEST_F(PlayerTriggerTest, WalkingThroughRaisesOneEnterAndOneExit) {
    PlayerBody& body = Player();
    Step();
    body.transform().SetPosition({0, 0, 0});  // both parts inside at once
    Step(2);
    EXPECT_THAT(events, ::testing::ElementsAre("enter Player (in)"));
    body.transform().SetPosition({-10, 0, 0});
    Step(2);
    EXPECT_THAT(events, ::testing::ElementsAre("enter Player (in)", "exit Player (out)"));
    EXPECT_FALSE(trigger->IsPlayerInTrigger());
}

// The messages one part at a time: a second enter while inside and an exit while outside raise nothing.
TEST_F(PlayerTriggerTest, EntersCountOnlyFromOutsideAndExitsOnlyFromInside) {
    PlayerBody& body = Player();
    engine::Collider& legs = Part(body, "Legs");
    engine::Collider& head = Part(body, "Head");

    trigger->OnTriggerExit(legs);
    EXPECT_TRUE(events.empty());
    trigger->OnTriggerEnter(legs);
    trigger->OnTriggerEnter(head);
    EXPECT_THAT(events, ::testing::ElementsAre("enter Player (in)"));
    trigger->OnTriggerExit(head);  // the first part out counts as the player out
    trigger->OnTriggerExit(legs);
    EXPECT_THAT(events, ::testing::ElementsAre("enter Player (in)", "exit Player (out)"));
    trigger->OnTriggerEnter(legs);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_TRUE(trigger->IsPlayerInTrigger());
}

// A 2 m volume at (-10, 1, -7) in the rig's scene.
PlayerTrigger& CatchArea(hush_test::PlayerRig& rig) {
    auto& zone = rig.scenes.ActiveScene().CreateGameObject("CatchArea");
    zone.transform().SetPosition({-10, 1, -7});
    auto& volume = zone.AddComponent<engine::BoxCollider>();
    volume.SetSize({2, 2, 2});
    volume.SetIsTrigger(true);
    return zone.AddComponent<PlayerTrigger>();
}

// The player's rig as the locations build it (a mover and a kinematic rigid body) walks into a volume.
TEST(PlayerTriggerRig, ThePlayerWalkingInIsInside) {
    hush_test::PlayerRig rig;
    rig.body->gameObject().AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    rig.PlaceAt({-10, 0, -10});
    PlayerTrigger& trigger = CatchArea(rig);
    std::vector<PlayerBody*> entered;
    trigger.OnEnter.Subscribe([&](PlayerBody& body) { entered.push_back(&body); });

    rig.Stick(1, 0);  // straight on (+Z) into the volume
    rig.StepSeconds(0.7);
    EXPECT_TRUE(trigger.IsPlayerInTrigger());
    EXPECT_EQ(entered, std::vector<PlayerBody*>{rig.body});
    rig.StepSeconds(0.9);
    EXPECT_FALSE(trigger.IsPlayerInTrigger());
}

// A locked player's mover leaves the world without an exit message; carried off meanwhile (a death and its
// restore), the player must not still count as inside, and coming back in is an enter again.
TEST(PlayerTriggerRig, APlayerWhoseMoverWasSwitchedOffInsideIsNoLongerInside) {
    hush_test::PlayerRig rig;
    rig.body->gameObject().AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    rig.PlaceAt({-10, 0, -7});
    PlayerTrigger& trigger = CatchArea(rig);
    int entered = 0;
    trigger.OnEnter.Subscribe([&](PlayerBody&) { ++entered; });
    rig.StepSeconds(0.1);
    ASSERT_TRUE(trigger.IsPlayerInTrigger());

    rig.body->SetMovementEnabled(false);
    rig.StepSeconds(0.1);
    EXPECT_FALSE(trigger.IsPlayerInTrigger());
    rig.body->SetPosition({10, 0, 10});
    rig.body->SetMovementEnabled(true);
    rig.StepSeconds(0.1);
    EXPECT_FALSE(trigger.IsPlayerInTrigger());

    rig.body->SetPosition({-10, 0, -7});
    rig.StepSeconds(0.1);
    EXPECT_TRUE(trigger.IsPlayerInTrigger());
    EXPECT_EQ(entered, 2);
}

}  // namespace triggers_test
