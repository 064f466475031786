/*
 * Checks which trigger and collision messages the physics step sends, to whom and in what order.
 * Recorder components write each message they receive into one journal owned by the fixture, so
 * the order across objects can be compared as a single list. A test builds a small scene, steps it
 * and takes the journal, which empties it for the next check. Hooks on the recorder destroy
 * objects or throw in the middle of delivery, to show what happens to the remaining messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/physics/Collision.h"

namespace {

using engine::Collider;
using engine::Collision;
using engine::Vector3;
using ::testing::ElementsAre;

// Writes "<receiver>: <message> <other>" for every message its object receives.
class Recorder final : public engine::Behaviour {
public:
    // Not owned. While it is null, Note writes nothing.
    std::vector<std::string>* journal = nullptr;
    std::function<void(Collider&)> onTriggerEnter;
    std::vector<Collision> collisions;  // the enter messages, pointers valid only while all lives

    void OnTriggerEnter(Collider& other) override {
        // Noted before the hook runs, so the entry is there even when the hook throws or destroys
        // an object.
        Note("TriggerEnter", other);
        if (onTriggerEnter) onTriggerEnter(other);
    }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        // The collider in a collision is the other side's, so the entry names what was hit.
        Note("CollisionEnter", *collision.collider);
        collisions.push_back(collision);
    }
    void OnCollisionStay(const Collision& collision) override { Note("CollisionStay", *collision.collider); }
    void OnCollisionExit(const Collision& collision) override { Note("CollisionExit", *collision.collider); }

private:
    void Note(const char* what, Collider& other) {
        if (journal) journal->push_back(name() + ": " + what + " " + other.name());
    }
};

class MessagesTest : public hush_test::PhysicsTest {
protected:
    Recorder& Record(engine::GameObject& object) {
        auto& recorder = object.AddComponent<Recorder>();
        recorder.journal = &journal;
        return recorder;
    }
    // A sphere on a kinematic body, moved by its transform.
    engine::GameObject& Ball(const std::string& name, const Vector3& position) {
        engine::GameObject& object = Object(name, position);
        // Kinematic, so gravity and contacts leave the ball where the test puts it.
        object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        object.AddComponent<engine::SphereCollider>().SetRadius(0.5f);
        return object;
    }
    // Hands over the entries and leaves the journal empty, so each check sees just the messages
    // since the last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
};

TEST_F(MessagesTest, TriggerEnterStayExitAcrossFixedSteps) {
    // Spans -1 to 1 on each axis, so the balls start outside it at x = 5 and x = -5.
    auto& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, "Default", true);
    Record(zone.gameObject());
    auto& a = Ball("A", {5, 0, 0});
    Record(a);
    auto& b = Ball("B", {-5, 0, 0});
    Record(b);
    Record(Box("Rock", {0.5f, 0, 0}, {1, 1, 1}).gameObject());  // static in a static trigger: no messages

    Step();
    EXPECT_THAT(Take(), ElementsAre());

    a.transform().SetPosition({0, 0, 0});
    b.transform().SetPosition({0.3f, 0, 0});
    Step();
    // The zone's side is told before the ball's, pair by pair. A and B now overlap each other and
    // the rock as well, but no messages come from those pairs: none of them has a trigger or a
    // dynamic body.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter A", "A: TriggerEnter Zone", "Zone: TriggerEnter B",
                                    "B: TriggerEnter Zone"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerStay A", "A: TriggerStay Zone", "Zone: TriggerStay B",
                                    "B: TriggerStay Zone"));

    a.transform().SetPosition({5, 0, 0});
    Step();
    // Exits and stays can come from the same step; A's leaving does not disturb B's pair.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerExit A", "A: TriggerExit Zone", "Zone: TriggerStay B",
                                    "B: TriggerStay Zone"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerStay B", "B: TriggerStay Zone"));

    // Leaving by being switched off sends no exit; coming back is an enter again.
    b.GetComponent<engine::SphereCollider>()->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre());
    b.GetComponent<engine::SphereCollider>()->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter B", "B: TriggerEnter Zone"));

    // No fixed step, no messages.
    app.Step(0.005);
    // B is still in the zone, so a fixed step would have written two stay entries here.
    EXPECT_THAT(Take(), ElementsAre());
}

TEST_F(MessagesTest, FallingBodyLandsWithAContactNormalPerSide) {
    // The top is at y = 0. The crate is one unit high and starts at y = 1, so it drops half a unit
    // and comes to rest with its centre at 0.5.
    auto& floor = Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    Recorder& floorRecorder = Record(floor.gameObject());
    engine::GameObject& crate = Object("Crate", {0, 1, 0});
    auto& body = crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<engine::BoxCollider>();
    Recorder& crateRecorder = Record(crate);

    // Stops at the landing step, so the collisions looked at are the first ones. The asserts below
    // also protect the indexing.
    for (int i = 0; i < 100 && crateRecorder.collisions.empty(); ++i) Step();
    ASSERT_EQ(crateRecorder.collisions.size(), 1u);
    ASSERT_EQ(floorRecorder.collisions.size(), 1u);
    const Collision& onCrate = crateRecorder.collisions[0];
    EXPECT_EQ(onCrate.collider, &floor);
    // Null because the floor has no body; the collision the floor receives names the crate's body.
    EXPECT_EQ(onCrate.rigidbody, nullptr);
    EXPECT_EQ(&onCrate.gameObject(), &floor.gameObject());
    // Seen from the receiver: negative for the crate that falls onto the floor, positive in the
    // floor's copy. The normals mirror in the same way, pointing up for the crate and down for the
    // floor.
    EXPECT_LT(onCrate.relativeVelocity.y, -1);
    // Without a contact the loop below would pass without checking anything.
    ASSERT_GT(onCrate.contactCount(), 0);
    for (const auto& contact : onCrate.contacts) {
        EXPECT_NEAR(contact.normal.y, 1, 1e-3f);
        EXPECT_EQ(contact.otherCollider, &floor);
        EXPECT_NEAR(contact.point.y, 0, 0.05f);
    }
    const Collision& onFloor = floorRecorder.collisions[0];
    EXPECT_EQ(onFloor.rigidbody, &body);
    EXPECT_EQ(&onFloor.transform(), &crate.transform());
    EXPECT_GT(onFloor.relativeVelocity.y, 1);
    EXPECT_NEAR(onFloor.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_EQ(onFloor.GetContact(0).thisCollider, &floor);

    StepSeconds(2);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(body.velocity().y, 0, 0.05f);
    EXPECT_THAT(journal, ::testing::Contains("Crate: CollisionStay Floor"));
    // The journal has not been emptied since the drop, so this rules out an exit at any time while
    // the crate settled.
    EXPECT_THAT(journal, ::testing::Not(::testing::Contains("Crate: CollisionExit Floor")));

    // Lifted away: an exit, with no contacts.
    journal.clear();
    // A jump out of contact, with the velocity cleared. Two steps are run to show that the exit is
    // sent once and not repeated.
    body.SetPosition({0, 5, 0});
    body.SetVelocity({0, 0, 0});
    Step(2);
    EXPECT_THAT(journal, ElementsAre("Floor: CollisionExit Crate", "Crate: CollisionExit Floor"));
}

TEST_F(MessagesTest, CollidersBelowABodyReportToTheirObjectsAndTheBodys) {
    Box("Floor", {0, -0.5f, 0}, {10, 1, 10});
    engine::GameObject& cart = Object("Cart", {0, 1, 0});
    auto& body = cart.AddComponent<engine::Rigidbody>();
    // Keeps the cart level, so both wheels touch down in the same step and the loop below can stop
    // at the first entry.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    std::vector<engine::SphereCollider*> wheels;
    for (const char* name : {"Left", "Right"}) {
        // The wheels are children without a body of their own, so their colliders attach to the
        // cart's body.
        engine::GameObject& wheel = scenes.ActiveScene().CreateGameObject(name, &cart.transform());
        wheel.transform().SetLocalPosition({name[0] == 'L' ? -1.f : 1.f, 0, 0});
        wheels.push_back(&wheel.AddComponent<engine::SphereCollider>());
        wheels.back()->SetRadius(0.3f);
        Record(wheel);
    }
    Recorder& cartRecorder = Record(cart);
    EXPECT_EQ(wheels[0]->attachedRigidbody(), &body);

    for (int i = 0; i < 100 && journal.empty(); ++i) Step();
    // One contact gives two messages, first to the wheel's object and then to the one with the
    // body. The cart has no collider itself, yet it gets a separate collision for each wheel.
    EXPECT_THAT(journal, ElementsAre("Left: CollisionEnter Floor", "Cart: CollisionEnter Floor",
                                     "Right: CollisionEnter Floor", "Cart: CollisionEnter Floor"));
    // Each contact names the wheel it is on.
    ASSERT_EQ(cartRecorder.collisions.size(), 2u);
    EXPECT_EQ(cartRecorder.collisions[0].GetContact(0).thisCollider, wheels[0]);
    EXPECT_EQ(cartRecorder.collisions[1].GetContact(0).thisCollider, wheels[1]);
    EXPECT_NEAR(cartRecorder.collisions[1].GetContact(0).point.x, 1, 0.05f);
    // The wheels move with the cart.
    StepSeconds(1);
    // The wheel's radius is 0.3, so its centre rests that high above the floor.
    EXPECT_NEAR(wheels[1]->transform().position().y, 0.3f, 0.03f);
}

TEST_F(MessagesTest, CollidersOfAMoverAreItsPartsAndMoveWithIt) {
    engine::GameObject& player = Object("Player", {0, 0, 0});
    auto& mover = player.AddComponent<engine::CharacterMover>();
    mover.SetCenter({0, 1, 0});
    engine::GameObject& sensor = scenes.ActiveScene().CreateGameObject("Sensor", &player.transform());
    sensor.transform().SetLocalPosition({0, 1, 0});
    auto& sphere = sensor.AddComponent<engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    // Reaches to z = 1.2, short of the lever's near face at 1.5. After the move of 0.5 it reaches
    // to 1.7 and overlaps the lever.
    sphere.SetRadius(1.2f);
    Record(sensor);
    engine::GameObject& pack = scenes.ActiveScene().CreateGameObject("Pack", &player.transform());
    // Covers z from 0.3 to 0.7 now and from 0.8 to 1.2 after the move, so the ray at z = 1.15 at
    // the end hits it only if it went along. That ray ignores triggers because the sensor lies
    // above the pack there.
    pack.transform().SetLocalPosition({0, 1, 0.5f});
    pack.AddComponent<engine::BoxCollider>().SetSize({0.4f, 0.4f, 0.4f});
    Box("Lever", {0, 1, 1.6f}, {0.2f, 0.2f, 0.2f});

    Step();
    EXPECT_THAT(Take(), ElementsAre());  // neither the capsule nor the pack
    // Its own pack does not stop it; the sensor goes along and finds the lever.
    mover.Move({0, 0, 0.5f});
    EXPECT_NEAR(player.transform().position().z, 0.5f, 1e-4f);
    Step();
    // The lever has no body, and two static colliders would send nothing, so a mover's parts do
    // not count as static.
    EXPECT_THAT(Take(), ElementsAre("Sensor: TriggerEnter Lever"));
    // Queries still see the parts.
    EXPECT_EQ(
        hush_test::NameOf(engine::Physics::Raycast({0, 5, 1.15f}, {0, -1, 0}, 10, engine::Physics::AllLayers,
                                                   engine::QueryTriggerInteraction::Ignore)),
        "Pack");
}

TEST_F(MessagesTest, DestroyingInsideAMessageIsSafe) {
    auto& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, "Default", true);
    Recorder& zoneRecorder = Record(zone.gameObject());
    // DestroyImmediate takes A away while its pair is still being delivered, between the zone's
    // message and A's own.
    zoneRecorder.onTriggerEnter = [](Collider& other) {
        if (other.name() == "A") engine::DestroyImmediate(other.gameObject());
    };
    Record(Ball("A", {0, 0, 0}));
    Recorder& b = Record(Ball("B", {0.2f, 0, 0}));
    // Destroy waits for the end of the frame, so the zone is still alive while this message is
    // handled.
    b.onTriggerEnter = [&zone](Collider&) { engine::Destroy(zone.gameObject()); };

    Step();
    // A went inside the zone's message, so A's side was never told; B destroyed the zone at the frame's end.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter A", "Zone: TriggerEnter B", "B: TriggerEnter Zone"));
    Step(2);
    // No exits follow for either destroyed object, and B has no zone left to stay in.
    EXPECT_THAT(Take(), ElementsAre());
    // Leaves out the first letter to match both "Exception" and "exception".
    EXPECT_FALSE(log.Contains("xception"));
}

TEST_F(MessagesTest, AnExceptionInAMessageIsLoggedAndTheRestGoOn) {
    auto& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, "Default", true);
    // Throws after the recorder has noted the message, so the zone's entry is still expected
    // below. A's entry shows that delivery went on.
    Record(zone.gameObject()).onTriggerEnter = [](Collider&) { throw std::runtime_error("boom"); };
    Record(Ball("A", {0, 0, 0}));
    Step();
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter A", "A: TriggerEnter Zone"));
    EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
