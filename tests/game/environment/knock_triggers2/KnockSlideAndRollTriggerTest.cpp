/*
 * Checks which slide and roll records the 3D and 2D triggers make from stay contacts, and with
 * what velocity, tags and objects. The scripted tests set velocities on a ball and sometimes a
 * floor, hand the trigger a collision directly and read the rig's log. That log mixes OnTriggered
 * copies, which have no material, with the records that reached the manager; Sent() keeps just the
 * latter. A second rig puts a custom surface under the ball, and the last test lets the physics
 * engine send the messages. Velocities must be in place before the contact is reported, as the
 * trigger works on them during that call.
 */
#include <gtest/gtest.h>

#include <memory>

#include "KnockTriggerRig.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "game/environment/collision_effects/triggers/KnockSlideAndRollTrigger.h"

namespace knock_slide_tests {

using Knock::Triggers::KnockSlideAndRollTrigger2D;
using Knock::Triggers::KnockSlideAndRollTrigger3D;
using Knock::Triggers::KnockTriggerContactMode;
using Knock::Triggers::RollMode;
using Knock::Triggers::SlideMode;
using namespace knock_trigger_rig;

// A different bit from the ball's `1 << 1`, so the tag mask in a record shows which of the two
// objects it was taken from.
constexpr std::int32_t kFloorTags = 1 << 5;

// A ball on a floor: the trigger and a collision-effect object on the ball, another on the floor.
struct SlideRig : KnockTriggerRig {
    // KnockObject() takes a raw material pointer, so the shared owners are kept as members for as
    // long as the rig lives.
    SlideRig() {
        ballMaterial = Material("Ball", 1 << 1);
        floorMaterial = Material("Floor", kFloorTags);
        ball = &KnockObject("Ball", ballMaterial.get());
        ballCollider = &ball->gameObject().AddComponent<engine::SphereCollider>();
        trigger = &ball->gameObject().AddComponent<KnockSlideAndRollTrigger3D>();
        floor = &KnockObject("Floor", floorMaterial.get());
        floorCollider = &floor->gameObject().AddComponent<engine::BoxCollider>();
        // From here on each record that OnTriggered raises is logged with a null material, next to
        // the one the manager gets.
        Watch(*trigger);
    }

    // Builds the message as the ball sees it: thisCollider is the ball's, otherCollider the
    // floor's, and the normals point up out of the floor. Contact i lies at x = i, so three
    // contacts sit at 0, 1 and 2 and the point in a record tells which one was used.
    engine::Collision Contact(int contacts = 1) {
        engine::Collision collision;
        collision.collider = floorCollider;
        for (int i = 0; i < contacts; ++i) {
            engine::ContactPoint contact;
            contact.point = {static_cast<float>(i), 0, 0};
            contact.normal = {0, 1, 0};
            contact.thisCollider = ballCollider;
            contact.otherCollider = floorCollider;
            collision.contacts.push_back(contact);
        }
        return collision;
    }

    // Calls the handler directly, without a physics step, so the log can be read as soon as this
    // returns.
    void Stay(int contacts = 1) { trigger->OnCollisionStay(Contact(contacts)); }

    std::shared_ptr<RecordingMaterial> ballMaterial, floorMaterial;
    // These pointers do not own anything; the scene does. A test that destroys the ball component
    // must not use `ball` after the next step.
    ScriptedKnockObject* ball = nullptr;
    ScriptedKnockObject* floor = nullptr;
    engine::Collider* ballCollider = nullptr;
    engine::Collider* floorCollider = nullptr;
    KnockSlideAndRollTrigger3D* trigger = nullptr;
};

TEST(KnockSlideAndRollTrigger, ASlideThenARollWeighedByTheRelativeSpeed) {
    SlideRig rig;
    rig.ball->velocity = {{2, 0, 0}, {2, 0, 0}};  // relative speed 4, turning at 2 at the contact

    rig.Stay();

    // Each record goes to OnTriggered first, then to the ball's material.
    ASSERT_EQ(rig.received.size(), 4u);
    EXPECT_EQ(rig.received[0].material, nullptr);
    EXPECT_EQ(rig.received[1].material, rig.ballMaterial.get());
    EXPECT_EQ(rig.received[2].material, nullptr);
    EXPECT_EQ(rig.received[3].material, rig.ballMaterial.get());
    const InteractionData& slide = rig.received[1].data;
    EXPECT_EQ(slide.InteractionType, InteractionData::InteractionTypeSlide);
    // The floor stands still and takes nothing off, so the linear and turning parts add up: 2 + 2
    // = 4 along x.
    EXPECT_EQ(slide.Velocity, engine::Vector3(4, 0, 0));
    EXPECT_EQ(slide.Normal, engine::Vector3(0, 1, 0));
    ASSERT_TRUE(slide.TagMask.has_value());
    // The tags are the floor's, although the record goes to the ball's material.
    EXPECT_EQ(slide.TagMask->Value, kFloorTags);
    EXPECT_EQ(slide.CompositionValue, 1.0f);
    EXPECT_EQ(slide.ThisObject.Get(), &rig.ball->gameObject());
    EXPECT_EQ(slide.OtherObject.Get(), &rig.floor->gameObject());
    const InteractionData& roll = rig.received[3].data;
    EXPECT_EQ(roll.InteractionType, InteractionData::InteractionTypeRoll);
    // At relative speed 4 the weight is 1 - 4 / 10 = 0.6, and the turning velocity 2 times 0.6
    // gives 1.2.
    EXPECT_NEAR(roll.Velocity.x, 1.2f, 1e-5f);
    EXPECT_EQ(roll.OtherObject.Get(), &rig.floor->gameObject());
    // Listeners of OnTriggered see the velocity already weighted, not the plain 2.
    EXPECT_EQ(rig.received[2].data.Velocity, roll.Velocity);
}

// The weight falls in a straight line from 1 at relative speed 0 to 0 at 10. The ball moves at 1
// at the contact, so a floor at -3 gives speed 4 and weight 0.6, and one at -8.9 gives 9.9 and
// 0.01. At -9 the speed is exactly 10 and the roll is left out, not sent with a zero velocity.
TEST(KnockSlideAndRollTrigger, TheRollFadesWithTheRelativeSpeedAndEndsAtTen) {
    struct Case {
        float floorSpeed;  // under a ball moving at 1 at the contact, half of it from turning
        std::size_t records;
        float rollWeight;
    };
    // In the first row ball and floor move alike, so the slide has velocity 0. It is still sent: a
    // relative speed of 0 does not silence a ball that is moving.
    const Case cases[] = {{1, 2, 1.0f}, {-3, 2, 0.6f}, {-8.9f, 2, 0.01f}, {-9, 1, 0}, {-12, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floorSpeed);
        SlideRig rig;
        rig.ball->velocity = {{0.5f, 0, 0}, {0.5f, 0, 0}};
        rig.floor->velocity = {{c.floorSpeed, 0, 0}, {0, 0, 0}};

        rig.Stay();

        const auto sent = rig.Sent();
        ASSERT_EQ(sent.size(), c.records);
        EXPECT_EQ(sent[0].data.InteractionType, InteractionData::InteractionTypeSlide);
        // The slide is not faded. It carries the full 0.5 + 0.5 less the floor's speed, even past
        // 10.
        EXPECT_NEAR(sent[0].data.Velocity.x, 1.0f - c.floorSpeed, 1e-5f);
        if (c.records == 2) {
            EXPECT_EQ(sent[1].data.InteractionType, InteractionData::InteractionTypeRoll);
            // The weight applies to the turning part alone: for the floor at -3 that is 0.5 * 0.6
            // = 0.3.
            EXPECT_NEAR(sent[1].data.Velocity.x, 0.5f * c.rollWeight, 1e-4f);
        }
    }
}

// In the expected lists 1 is a slide and 2 a roll. Each mode switches off its own type and leaves
// the other alone; with both on, the slide comes first.
TEST(KnockSlideAndRollTrigger, TheModesLeaveOutSlidesOrRolls) {
    struct Case {
        SlideMode slide;
        RollMode roll;
        std::vector<std::int32_t> types;
    };
    const Case cases[] = {
        {SlideMode::Normal, RollMode::Normal, {1, 2}},
        {SlideMode::None, RollMode::Normal, {2}},
        {SlideMode::Normal, RollMode::None, {1}},
        {SlideMode::None, RollMode::None, {}},
    };
    for (const auto& c : cases) {
        SlideRig rig;
        rig.trigger->SetSlideMode(c.slide);
        rig.trigger->SetRollMode(c.roll);
        // The relative speed is 2, far below 10, so a roll missing here is due to the mode and not
        // to fading.
        rig.ball->velocity = {{1, 0, 0}, {1, 0, 0}};

        rig.Stay();

        std::vector<std::int32_t> types;
        for (const auto& r : rig.Sent()) types.push_back(r.data.InteractionType);
        EXPECT_EQ(types, c.types);
    }
}

TEST(KnockSlideAndRollTrigger, ARestingBodyIsQuietUnlessTheFloorHasAPhysicsMaterial) {
    for (const bool physicMaterial : {false, true}) {
        SCOPED_TRACE(physicMaterial);
        SlideRig rig;
        if (physicMaterial)
            rig.floorCollider->SetSharedMaterial(std::make_shared<engine::PhysicMaterial>("Planks"));
        // Slow enough to count as resting on a collider without a physics material. With one set,
        // the same speed gives both records, the roll too, although nothing turns.
        rig.ball->velocity = {{0.05f, 0, 0}, {0, 0, 0}};

        rig.Stay();

        EXPECT_EQ(rig.Sent().size(), physicMaterial ? 2u : 0u);
    }
}

TEST(KnockSlideAndRollTrigger, TheEventGateComesFirst) {
    SlideRig rig;
    rig.ball->velocity = {{1, 0, 0}, {0, 0, 0}};
    rig.trigger->SetTriggerEnabled(false);
    rig.Stay();
    // Switched off, the trigger does not raise OnTriggered either, so the whole log is checked and
    // not just Sent().
    EXPECT_TRUE(rig.received.empty());

    rig.trigger->SetTriggerEnabled(true);
    // The count now equals the limit. The next message still passes and takes the count beyond it,
    // and the one after that is stopped.
    rig.CountOneEvent();
    rig.Stay();  // counted: the step's limit of 1 lets two events through
    // The slide and roll of one message pass the gate together; the limit does not cut between
    // them.
    EXPECT_EQ(rig.Sent().size(), 2u);
    rig.received.clear();
    rig.Stay();
    EXPECT_TRUE(rig.received.empty());
}

// A "CustomSurface" floor: the surface lookup gives the tags, one contact whatever the mode, composition 1.
struct CustomSurfaceRig : SlideRig {
    // The base constructor has run, so the floor and the trigger exist. Several contacts and
    // composition are switched on, so one contact with composition 1 in the results shows that a
    // custom surface ignores both settings.
    CustomSurfaceRig() {
        floor->gameObject().SetTag("CustomSurface");
        cloth = std::make_shared<Knock::Materials::KnockMaterial>();
        cloth->SetMaterialTagsMask(KnockTagMask(kClothTags));
        // The surface and tag lists are empty, which leaves `cloth` as the material the lookup can
        // answer with. Its bit differs from kFloorTags, so the floor's own tags would be noticed.
        surfaces = std::make_shared<MainGame::Environment::SurfaceManager>(
            1, nullptr, std::vector<std::shared_ptr<const MainGame::Environment::SurfaceData>>{},
            std::vector<MainGame::Environment::SurfaceTag>{}, cloth);
        trigger->SetSurfaceManager(surfaces);
        trigger->SetContactMode(KnockTriggerContactMode::Multiple);
        trigger->SetUseMaterialComposition(true);
    }
    static constexpr std::int32_t kClothTags = 1 << 9;
    std::shared_ptr<Knock::Materials::KnockMaterial> cloth;
    std::shared_ptr<MainGame::Environment::SurfaceManager> surfaces;
};

TEST(KnockSlideAndRollTrigger, ACustomSurfaceGivesOneSlideAndRollFromTheFirstContact) {
    CustomSurfaceRig rig;
    rig.ball->velocity = {{3, 0, 0}, {0, 0, 2}};
    rig.floor->velocity = {{50, 0, 0}, {0, 0, 0}};  // not subtracted on this path

    rig.Stay(3);

    ASSERT_EQ(rig.received.size(), 4u);  // both raise OnTriggered
    EXPECT_EQ(rig.received[0].material, nullptr);
    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& r : sent) {
        EXPECT_EQ(r.material, rig.ballMaterial.get());
        // Contact 0 is at x = 0. The contacts at 1 and 2 leave no records.
        EXPECT_EQ(r.data.Point, engine::Vector3(0, 0, 0));
        EXPECT_EQ(r.data.Normal, engine::Vector3(0, 1, 0));
        ASSERT_TRUE(r.data.TagMask.has_value());
        EXPECT_EQ(r.data.TagMask->Value, CustomSurfaceRig::kClothTags);
        EXPECT_EQ(r.data.CompositionValue, 1.0f);
        EXPECT_EQ(r.data.ThisObject.Get(), &rig.ball->gameObject());
        EXPECT_EQ(r.data.OtherObject.Get(), &rig.floor->gameObject());
    }
    // Just the linear part: neither the turning velocity 2 along z nor the floor's 50 is in it.
    EXPECT_EQ(sent[0].data.Velocity, engine::Vector3(3, 0, 0));
    EXPECT_EQ(sent[1].data.InteractionType, InteractionData::InteractionTypeRoll);
    // The speed 3 gives the weight 1 - 3 / 10 = 0.7, so 2 becomes 1.4. With the floor's 50 taken
    // off, the speed would be beyond 10 and there would be no roll.
    EXPECT_NEAR(sent[1].data.Velocity.z, 2 * 0.7f, 1e-5f);
    // Two queries for the whole message, although it has three contacts.
    EXPECT_EQ(rig.ball->velocityQueries, 2);
}

TEST(KnockSlideAndRollTrigger, ACustomSurfaceSendsNothingWithoutALookupOrAnObject) {
    {
        CustomSurfaceRig rig;
        rig.trigger->SetSurfaceManager(nullptr);
        rig.ball->velocity = {{3, 0, 0}, {0, 0, 0}};
        rig.CountOneEvent();
        rig.Stay();
        EXPECT_TRUE(rig.received.empty());
        // The event is counted even though no surface was found, so a message that sends nothing
        // still uses up part of the step's limit.
        EXPECT_TRUE(rig.CountedAnother());
    }
    {
        CustomSurfaceRig rig;
        // Removes the collision-effect component alone. The game object keeps its trigger, so the
        // handler can still be called once the step has carried out the destruction.
        engine::Destroy(*rig.ball);
        rig.world.Step();
        rig.Stay();
        EXPECT_TRUE(rig.received.empty());
    }
}

TEST(KnockSlideAndRollTrigger, The2DTriggerReportsItsContacts) {
    KnockTriggerRig rig;
    auto ballMaterial = rig.Material("Ball", 1);
    auto& ball = rig.KnockObject("Ball", ballMaterial.get());
    ball.velocity = {{1, 2, 0}, {0, 0, 0}};
    auto& ballCollider = ball.gameObject().AddComponent<engine::Collider2D>();
    auto& trigger = ball.gameObject().AddComponent<KnockSlideAndRollTrigger2D>();
    // This floor has a collider but no collision-effect object, and it is still reported as
    // OtherObject.
    auto& floor = rig.world.Scene().CreateGameObject("Floor");
    auto& floorCollider = floor.AddComponent<engine::Collider2D>();
    engine::ContactPoint2D contact;
    contact.point = {1, 0};
    contact.normal = {0, 1};

    trigger.OnCollisionStay2D(engine::Physics2D::MakeCollision(ballCollider, floorCollider, {contact}));

    const auto sent = rig.Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].data.InteractionType, InteractionData::InteractionTypeSlide);
    // The velocity is passed on whole, including the 2 along the contact normal.
    EXPECT_EQ(sent[0].data.Velocity, engine::Vector3(1, 2, 0));
    EXPECT_EQ(sent[0].data.Point, engine::Vector3(1, 0, 0));
    EXPECT_EQ(sent[0].data.OtherObject.Get(), &floor);
    EXPECT_EQ(sent[1].data.InteractionType, InteractionData::InteractionTypeRoll);
}

}  // namespace knock_slide_tests

namespace knock_slide_physics_tests {

using namespace knock_trigger_rig;

// The engine's own messages: a crate pushed along a floor reports a slide on every step it touches it.
TEST(KnockSlideAndRollTrigger, ACrateSlidingOnAFloorReportsEveryStep) {
    // The settings are applied through a static call, so starting from the defaults keeps values
    // applied by another test out of this one.
    engine::Physics::ApplySettings(engine::PhysicsSettings{});
    KnockTriggerRig rig;
    auto crateMaterial = rig.Material("Crate", 1);
    auto floorMaterial = rig.Material("Floor", 1 << 2);

    auto& floor = rig.world.Scene().CreateGameObject("Floor");
    floor.AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
    floor.AddComponent<Knock::Objects::KnockObjectSingleMaterial>().SetMaterial(floorMaterial);
    auto& crate = rig.world.Scene().CreateGameObject("Crate");
    // The floor's top is at 0.5 and the crate is 0.5 high, so a centre at 0.75 puts it exactly on
    // the floor.
    crate.transform().SetPosition({0, 0.75f, 0});
    crate.AddComponent<engine::BoxCollider>().SetSize({0.5f, 0.5f, 0.5f});
    auto& body = crate.AddComponent<engine::Rigidbody>();
    crate.AddComponent<Knock::Objects::KnockObjectRigidbody>().SetMaterial(crateMaterial);
    auto& trigger = crate.AddComponent<Knock::Triggers::KnockSlideAndRollTrigger3D>();
    trigger.SetRollMode(Knock::Triggers::RollMode::None);
    rig.world.Step(10);  // settled
    // Drops what was logged while the crate settled, so the count below covers the five pushed
    // steps.
    rig.received.clear();

    for (int step = 0; step < 5; ++step) {
        // The x speed is set again before each step because friction can slow the crate. The y
        // speed is kept, so gravity and the contact go on acting as before.
        body.SetVelocity({3, body.velocity().y, 0});
        rig.world.Step();
    }

    const auto sent = rig.Sent();
    // Leaves room for one of the five steps to pass without a record.
    ASSERT_GE(sent.size(), 4u);
    for (const auto& r : sent) {
        EXPECT_EQ(r.material, crateMaterial.get());
        EXPECT_EQ(r.data.InteractionType, InteractionData::InteractionTypeSlide);
        EXPECT_EQ(r.data.ThisObject.Get(), &crate);
        EXPECT_EQ(r.data.OtherObject.Get(), &floor);
        EXPECT_NEAR(r.data.Normal.y, 1.0f, 1e-3f);
        // A wide margin below the 3 that was set, since friction may take some of it within the
        // step.
        EXPECT_GT(r.data.Velocity.x, 1.0f);
        EXPECT_EQ(r.data.TagMask->Value, 1 << 2);
    }
}

}  // namespace knock_slide_physics_tests
