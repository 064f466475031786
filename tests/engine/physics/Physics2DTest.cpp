// The 2D records and their messages, delivered by hand (there is no 2D simulation).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PhysicsFixture.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"

namespace {

using engine::Collider2D;
using engine::Message2D;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::Vector2;
using ::testing::ElementsAre;

// Writes every 2D message it gets as "<object>: <message> <incoming>".
class Listener final : public engine::Behaviour {
public:
    // The incoming side is in collider, so the entry names the object that was met, while Note
    // adds the receiver's own name in front.
    void OnCollisionEnter2D(const engine::Collision2D& c) override { Note("CollisionEnter2D", *c.collider); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Note("CollisionStay2D", *c.collider); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Note("CollisionExit2D", *c.collider); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter2D", other); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay2D", other); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit2D", other); }
    void SetLog(std::vector<std::string>* log) { _log = log; }
    bool throws = false;

private:
    // Dereferences _log without a check, so SetLog has to run before the first message arrives.
    void Note(const char* what, Collider2D& other) {
        _log->push_back(gameObject().name() + ": " + what + " " + other.gameObject().name());
        // Throws after the entry is written, so a failing delivery can still be seen in the list.
        if (throws) throw engine::InvalidOperationException("listener fails");
    }
    std::vector<std::string>* _log = nullptr;
};

// Sets up one side with a body and one without. The crate's collider sits on the child Lid while
// its body sits on the parent, so finding the body means looking up the hierarchy, and messages
// have two objects to reach. The floor has a collider and no body, so a message to it has one
// receiver.
class Physics2DTest : public hush_test::PhysicsTest {
protected:
    Physics2DTest() {
        // A crate body with its collider on a child, and a static floor.
        crate = &Object("Crate", {1, 2, 0});
        body = &crate->AddComponent<Rigidbody2D>();
        crateLid = &Object("Lid", {1, 2.5f, 0});
        crateLid->transform().SetParent(&crate->transform());
        crateCollider = &crateLid->AddComponent<Collider2D>();
        floor = &Object("Floor", {0, 0, 0}).AddComponent<Collider2D>();
        // The three listeners share one list, so the order of its entries is the order of delivery
        // across objects.
        for (engine::GameObject* object : {crate, crateLid, &floor->gameObject()})
            object->AddComponent<Listener>().SetLog(&log2d);
    }

    engine::GameObject* crate;
    engine::GameObject* crateLid;
    Rigidbody2D* body;
    Collider2D* crateCollider;
    Collider2D* floor;
    // Holds the 2D messages; the inherited log captures engine log output, such as the exceptions
    // counted further down.
    std::vector<std::string> log2d;
};

TEST_F(Physics2DTest, ACollisionNamesTheIncomingSideAsColliderAndTheReceiverAsOtherCollider) {
    body->SetVelocity({0, -3});
    engine::ContactPoint2D contact;
    contact.point = {1, 0};
    contact.normal = {0, 1};
    // The receiver comes first and the incoming side second. The contact carries just a point and
    // a normal here, and its two colliders are expected to be filled in from these arguments.
    const engine::Collision2D collision = Physics2D::MakeCollision(*crateCollider, *floor, {contact});
    EXPECT_EQ(collision.collider, floor);
    EXPECT_EQ(collision.otherCollider, crateCollider);
    EXPECT_EQ(collision.rigidbody, nullptr);
    EXPECT_EQ(collision.otherRigidbody, body);
    // Incoming velocity minus the receiver's: the floor has no body and counts as (0, 0), so (0,
    // 0) - (0, -3) = (0, 3).
    EXPECT_EQ(collision.relativeVelocity, Vector2(0, 3));
    EXPECT_EQ(&collision.gameObject(), &floor->gameObject());
    ASSERT_EQ(collision.contactCount(), 1);
    EXPECT_EQ(collision.GetContact(0).collider, floor);
    EXPECT_EQ(collision.GetContact(0).otherCollider, crateCollider);
    EXPECT_EQ(collision.GetContact(0).point, Vector2(1, 0));
    // With one contact, index 1 is the first that is out of range.
    EXPECT_THROW((void)collision.GetContact(1), engine::ArgumentOutOfRangeException);

    // The floor's report names the crate's body as the side's object.
    EXPECT_EQ(&Physics2D::MakeCollision(*floor, *crateCollider).gameObject(), crate);
}

TEST_F(Physics2DTest, MessagesReachTheReceiversObjectThenItsBodysObjectEvenDisabledAndDespiteAThrow) {
    // The Lid is the first receiver, so disabling it and making it throw shows that neither keeps
    // the message from the Crate behind it.
    crateLid->GetComponent<Listener>()->SetEnabled(false);
    crateLid->GetComponent<Listener>()->throws = true;
    const engine::Collision2D collision = Physics2D::MakeCollision(*crateCollider, *floor);
    Physics2D::SendCollisionMessage(Message2D::CollisionEnter, collision);
    Physics2D::SendCollisionMessage(Message2D::CollisionStay, collision);
    // Here the floor receives. It has no body, so a single entry follows, and the incoming name is
    // the collider's own object, Lid, not the body's object.
    Physics2D::SendTriggerMessage(Message2D::TriggerExit, *floor, *crateCollider);
    EXPECT_THAT(log2d, ElementsAre("Lid: CollisionEnter2D Floor", "Crate: CollisionEnter2D Floor",
                                   "Lid: CollisionStay2D Floor", "Crate: CollisionStay2D Floor",
                                   "Floor: TriggerExit2D Lid"));
    // The Lid's listener throws for Enter and for Stay; the trigger message goes to the floor,
    // whose listener does not throw.
    EXPECT_EQ(log.Count(engine::LogType::Exception), 2u) << "each throw is logged";

    // A trigger kind is refused by the collision sender, and so is a collision without colliders
    // below. These errors reach the caller, unlike a listener's throw, which is logged.
    EXPECT_THROW(Physics2D::SendCollisionMessage(Message2D::TriggerEnter, collision),
                 engine::InvalidOperationException);
    EXPECT_THROW(Physics2D::SendCollisionMessage(Message2D::CollisionEnter, engine::Collision2D{}),
                 engine::InvalidOperationException);
}

TEST_F(Physics2DTest, BodiesKeepTheirValuesAndCollidersFindTheNearestEnabledBody) {
    body->SetCenterOfMass({0.5f, 0});
    body->SetAngularVelocity(90);
    // The centre of mass is set relative to the body: (1, 2) + (0.5, 0) = (1.5, 2).
    EXPECT_EQ(body->worldCenterOfMass(), Vector2(1.5f, 2));
    EXPECT_EQ(body->position(), Vector2(1, 2));
    StepSeconds(0.5);
    EXPECT_EQ(body->position(), Vector2(1, 2)) << "nothing simulates it";
    EXPECT_EQ(body->angularVelocity(), 90);

    EXPECT_EQ(crateCollider->attachedRigidbody(), body);
    body->SetEnabled(false);
    // The search skips a disabled body, and no other body sits above the Lid, so the result is
    // null.
    EXPECT_EQ(crateCollider->attachedRigidbody(), nullptr);

    engine::RaycastHit2D hit;
    // A hit converts to true once it has a collider; transform() must cope with an empty hit and
    // return null.
    EXPECT_FALSE(hit);
    EXPECT_EQ(hit.transform(), nullptr);
    hit.collider = floor;
    EXPECT_TRUE(hit);
    EXPECT_EQ(hit.transform(), &floor->transform());

    const auto a = std::make_shared<engine::PhysicsMaterial2D>();
    const engine::PhysicMaterial b;
    // The two materials are of different classes, a 2D and a 3D one, and still must not share an
    // instance id.
    EXPECT_NE(a->GetInstanceID(), b.GetInstanceID());
    EXPECT_GT(a->GetInstanceID(), 0);
}

TEST_F(Physics2DTest, TheRecordsComeFromContent) {
    // The path is joined to HUSH_SOURCE_DIR as adjacent literals, so that macro must expand to a
    // string literal.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/physics/content");
    engine::Physics::RegisterContent();
    engine::GameObject& puck = engine::Content::Instantiate(*engine::Content::LoadTemplate("Puck"));
    auto* collider = puck.GetComponent<Collider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_TRUE(collider->isTrigger());
    ASSERT_NE(collider->sharedMaterial(), nullptr);
    EXPECT_EQ(collider->sharedMaterial()->name(), "Ice");
    EXPECT_FLOAT_EQ(collider->sharedMaterial()->friction(), 0.05f);
    EXPECT_EQ(puck.GetComponent<Rigidbody2D>()->velocity(), Vector2(2, 0));
    // Collider and body are on the same object here, so the search has to begin at the collider's
    // own object, not at its parent.
    EXPECT_EQ(collider->attachedRigidbody(), puck.GetComponent<Rigidbody2D>());
}

}  // namespace
