/*
 * Drives the collision triggers with hand-built contact reports and checks what reaches the rig.
 * An event first has to pass a gate of enabled flag, cooldown and per-step limit; then the noise
 * is made, and then contacts are picked by mode and turned into records, which go to OnTriggered
 * subscribers before the manager. The custom surface path and the simple trigger skip parts of
 * this, which their tests pin down. The rig's received records and journal grow until cleared, and
 * the event count runs until NextStep, so the looped cases reset what they measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KnockTriggersRig.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "game/environment/SurfaceManager.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerWithCooldown.h"
#include "game/environment/collision_effects/triggers/KnockSimpleCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockVelocityCollisionTrigger.h"

namespace knock_triggers_test {

using engine::Vector3;
using Knock::Triggers::KnockCollisionTrigger3D;
using Knock::Triggers::KnockTriggerContactMode;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the tests a brick with a plain 3D trigger above a floor, with tags 1 and 2 on their
// materials so that a record shows whether a tag came from this side or the touched one.
class CollisionTriggers : public ::testing::Test {
protected:
    // Members are initialised in declaration order, not in the order of this list: the rig has to
    // exist before it can make materials, the materials before the bodies that take them, and the
    // brick before its trigger.
    CollisionTriggers()
        : brickMaterial(rig.Material("Brick", 1)),
          floorMaterial(rig.Material("Floor", 2)),
          brick(rig.Body("Brick", brickMaterial, {0, 1, 0})),
          floor(rig.Body("Floor", floorMaterial)),
          trigger(brick.AddComponent<KnockCollisionTrigger3D>()) {}

    // Declared first, so it is built first and destroyed last. The pointers and references below
    // refer to things obtained through it.
    KnockTriggersRig rig;
    const RecordingMaterial* brickMaterial;
    const RecordingMaterial* floorMaterial;
    engine::GameObject& brick;
    engine::GameObject& floor;
    KnockCollisionTrigger3D& trigger;
};

TEST_F(CollisionTriggers, ContactModesPickTheirContacts) {
    struct Case {
        // A plain integer, so that a value outside the enum, such as 3, can be cast and tried too.
        std::int32_t mode;
        std::vector<Vector3> points;
        std::vector<Vector3> normals;  // per contact; the expected records' points and normals below
        std::vector<Vector3> expectedPoints;
        std::vector<Vector3> expectedNormals;
    };
    const Vector3 up{0, 1, 0};
    const Vector3 down{0, -1, 0};
    const Case cases[] = {
        {0, {{1, 0, 0}, {3, 0, 0}}, {up, down}, {{1, 0, 0}}, {up}},
        // Opposite normals cancel: the zero vector at the midpoint.
        {1, {{1, 0, 0}, {3, 0, 0}}, {up, down}, {{2, 0, 0}}, {{0, 0, 0}}},
        {1, {{1, 0, 0}, {3, 0, 2}}, {up, {1, 0, 0}}, {{2, 0, 1}}, {engine::Vector::Normalized({1, 1, 0})}},
        // One contact averages to itself.
        {1, {{1, 0, 0}}, {up}, {{1, 0, 0}}, {up}},
        {2, {{1, 0, 0}, {3, 0, 0}}, {up, down}, {{1, 0, 0}, {3, 0, 0}}, {up, down}},
        {3, {{1, 0, 0}, {3, 0, 0}}, {up, down}, {}, {}},  // no member: nothing
        {2, {}, {}, {}, {}},                              // a report without contacts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        rig.received.clear();
        // A new step for each case keeps events counted in earlier cases from using up the limit
        // for this one.
        rig.NextStep();
        trigger.SetContactMode(static_cast<KnockTriggerContactMode>(c.mode));
        engine::Collision report = KnockTriggersRig::Report(brick, floor, c.points);
        // The contacts are built from points alone, so the normals are written over them one by
        // one before the report is sent.
        for (std::size_t i = 0; i < c.normals.size(); ++i) report.contacts[i].normal = c.normals[i];
        trigger.OnCollisionEnter(report);

        ASSERT_EQ(rig.received.size(), c.expectedPoints.size());
        for (std::size_t i = 0; i < c.expectedPoints.size(); ++i) {
            const InteractionData& data = rig.received[i].data;
            EXPECT_EQ(rig.received[i].material, brickMaterial);
            // Compared with a tolerance because averaging rounds: normals (0, 1, 0) and (1, 0, 0)
            // average to (0.5, 0.5, 0), which is then scaled to unit length, about (0.707, 0.707,
            // 0).
            EXPECT_TRUE(engine::Vector::Distance(data.Point, c.expectedPoints[i]) < 1e-5f) << i;
            EXPECT_TRUE(engine::Vector::Distance(data.Normal, c.expectedNormals[i]) < 1e-5f) << i;
            EXPECT_EQ(data.InteractionType, InteractionData::InteractionTypeCollision);
            EXPECT_EQ(data.ThisObject.Get(), &brick);
            EXPECT_EQ(data.OtherObject.Get(), &floor);
            EXPECT_EQ(data.TagMask, std::optional(KnockTagMask(2)));  // the floor's material
            EXPECT_EQ(data.CompositionValue, 1.0f);
            // The plain trigger leaves the priority unset on its records, which is different from
            // sending a default value.
            EXPECT_FALSE(data.PriorityOverride.has_value());
        }
    }
}

// With composition on, each contact is multiplied by the touched side's materials that have a
// share above zero. Three contacts and two such materials give six records, ordered by contact
// first and by material within a contact.
TEST_F(CollisionTriggers, CompositionSendsARecordPerMaterialInContactOrderAndTheEventCountsOnce) {
    const RecordingMaterial* wood = rig.Material("Wood", 4);
    const RecordingMaterial* moss = rig.Material("Moss", 8);
    auto& floorKnock = KnockTriggersRig::Knock(floor);
    floorKnock.composition = {
        {wood, 0.75f}, {floorMaterial, 0.0f}, {moss, 0.25f}};  // the empty share gives nothing
    floorKnock.velocity.LinearVelocity = {1, 0, 0};
    trigger.SetUseMaterialComposition(true);
    trigger.SetContactMode(KnockTriggerContactMode::Multiple);
    // Set this low on purpose: if records were counted instead of events, the first report alone
    // would go over the limit and the single event sent later would be dropped.
    rig.manager->SetPhysicsInteractionsLimit(1);  // two events a step

    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}}));
    ASSERT_EQ(rig.received.size(), 6u);
    const std::int32_t tags[] = {4, 8, 4, 8, 4, 8};
    const float shares[] = {0.75f, 0.25f, 0.75f, 0.25f, 0.75f, 0.25f};
    for (std::size_t i = 0; i < 6; ++i) {
        const InteractionData& data = rig.received[i].data;
        // Integer division pairs the records with contacts: i of 0 and 1 gives x = 1, 2 and 3 give
        // x = 2, 4 and 5 give x = 3.
        EXPECT_EQ(data.Point, Vector3(static_cast<float>(1 + i / 2), 0, 0)) << i;
        EXPECT_EQ(data.TagMask, std::optional(KnockTagMask(tags[i]))) << i;
        EXPECT_EQ(data.CompositionValue, shares[i]) << i;
        // The brick's (0, -3, 0) less the floor's (1, 0, 0) gives (-1, -3, 0), the same for all
        // six records because velocity belongs to the event and not to the contact.
        EXPECT_EQ(data.Velocity, Vector3(-1, -3, 0)) << i;  // this side's velocity less the floor's
    }

    // The six records were one event: the second of the step still passes, the third does not.
    trigger.SetUseMaterialComposition(false);
    // One record per event from here on, so the total counts events directly: 6 from before plus 1
    // that passes makes 7.
    trigger.SetContactMode(KnockTriggerContactMode::Single);
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    EXPECT_EQ(rig.received.size(), 7u);
}

TEST_F(CollisionTriggers, PerStepLimitLetsOneMoreThanTheLimitThrough) {
    struct Case {
        int limit;
        bool highPriority;
        int handled;  // of 5 events in a step
    };
    // Zero and negative limits switch the test off. A positive limit lets one event more than its
    // value through, so 2 handles 3 of the 5, and high priority gets all 5 through the same limit.
    const Case cases[] = {{0, false, 5}, {-1, false, 5}, {1, false, 2}, {2, false, 3}, {2, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "limit " << c.limit << " high " << c.highPriority);
        rig.manager->SetPhysicsInteractionsLimit(c.limit);
        trigger.SetHighPriority(c.highPriority);
        for (int step = 0; step < 2; ++step) {  // the count starts again each step
            // Stepping before the batch, not after it, also clears what the previous case counted.
            rig.NextStep();
            rig.received.clear();
            for (int i = 0; i < 5; ++i)
                trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
            EXPECT_EQ(static_cast<int>(rig.received.size()), c.handled) << "step " << step;
        }
    }

    // High-priority events count: after three of them a normal event is over the limit of 2.
    rig.NextStep();
    rig.received.clear();
    // The three high-priority events are all sent and bring the count to 3, so the normal one that
    // follows is refused and the total stays at 3.
    trigger.SetHighPriority(true);
    for (int i = 0; i < 3; ++i) trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    trigger.SetHighPriority(false);
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    EXPECT_EQ(rig.received.size(), 3u);

    // An event dropped by a later test still counts: three contact-less events use up the step.
    rig.NextStep();
    rig.received.clear();
    // These give no records, yet they raise the count to 3, and the event after them, which does
    // have a contact, is refused.
    for (int i = 0; i < 3; ++i) trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {}));
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    EXPECT_THAT(rig.received, IsEmpty());
}

// The touched object's own material wins over the mapping from its collider's physics material.
// The mapping is consulted when there is no own material, and with neither the mask is left empty
// instead of being set to zero.
TEST_F(CollisionTriggers, TouchedSurfaceTagsComeFromItsMaterialThenTheMappingElseNone) {
    auto physic = std::make_shared<engine::PhysicMaterial>("Planks");
    const RecordingMaterial* planks = rig.Material("Planks", 16);
    floor.GetComponent<engine::Collider>()->SetSharedMaterial(physic);
    rig.manager->SetMaterialMaps(
        {{physic, std::shared_ptr<const Knock::Materials::KnockMaterialBase>(rig.materials.back(), planks)}},
        {});
    rig.manager->Initialize();

    struct Case {
        bool floorHasMaterial;
        bool mapping;
        std::optional<KnockTagMask> tags;
    };
    // In the first case both sources could answer, with 2 from the floor and 16 from the mapping,
    // and 2 is expected.
    const Case cases[] = {
        {true, true, KnockTagMask(2)},
        {false, true, KnockTagMask(16)},
        {false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floorHasMaterial << c.mapping);
        rig.received.clear();
        rig.NextStep();
        KnockTriggersRig::Knock(floor).primary = c.floorHasMaterial ? floorMaterial : nullptr;
        rig.manager->SetUseMaterialMapping(c.mapping);
        trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
        // A record is sent even in the case without tags: failing to identify the surface does not
        // drop the event.
        ASSERT_EQ(rig.received.size(), 1u);
        EXPECT_EQ(rig.received[0].data.TagMask, c.tags);
    }
}

// The filter is inclusive at 0.1: a speed of exactly 0.1 is dropped and 0.11 is sent. A physics
// material on the touched collider lifts the filter, so even a body at zero velocity is reported.
TEST_F(CollisionTriggers, RestingContactsWithoutPhysicsMaterialAreDropped) {
    struct Case {
        bool physicsMaterial;
        Vector3 velocity;
        bool sent;
    };
    const Case cases[] = {
        {false, {0, -0.1f, 0}, false},
        {false, {0, 0, 0}, false},
        {false, {0, -0.11f, 0}, true},
        {true, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.physicsMaterial << " " << c.velocity.y);
        rig.received.clear();
        rig.NextStep();
        floor.GetComponent<engine::Collider>()->SetSharedMaterial(
            c.physicsMaterial ? std::make_shared<engine::PhysicMaterial>("Stone") : nullptr);
        KnockTriggersRig::Knock(brick).velocity.LinearVelocity = c.velocity;
        trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
        EXPECT_EQ(rig.received.size(), c.sent ? 1u : 0u);
    }
}

// A body made with a null material stands for an object without a Knock object. The two sides
// differ: the touched one may lack it, while the trigger's side has to have it or nothing can be
// sent.
TEST_F(CollisionTriggers, MissingCollisionEffectObjects) {
    // None on the touched side: still sent, the other side standing still, tags from nowhere.
    auto& wall = rig.Body("Wall", nullptr);
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, wall, {{0, 0, 0}}));
    ASSERT_EQ(rig.received.size(), 1u);
    EXPECT_EQ(rig.received[0].data.Velocity, Vector3(0, -3, 0));
    EXPECT_FALSE(rig.received[0].data.TagMask.has_value());

    // None on the trigger's side: an error naming the trigger's object for each contact, nothing sent.
    auto& stray = rig.Body("Stray", nullptr);
    auto& strayTrigger = stray.AddComponent<KnockCollisionTrigger3D>();
    strayTrigger.SetContactMode(KnockTriggerContactMode::Multiple);
    rig.received.clear();
    // Cleared so that the exact list of errors below holds messages from this one report.
    rig.world.log.Clear();
    strayTrigger.OnCollisionEnter(KnockTriggersRig::Report(stray, floor, {{0, 0, 0}, {1, 0, 0}}));
    EXPECT_THAT(rig.received, IsEmpty());
    EXPECT_THAT(rig.world.log.Messages(engine::LogType::Error),
                ElementsAre("Unable to find Knock Object on GameObject Stray",
                            "Unable to find Knock Object on GameObject Stray"));
}

// The object that speaks is looked up from the contact's own collider unless a main target is set.
// Setting the target back to null restores the lookup, so the three events give the handle, the
// brick and the handle again.
TEST_F(CollisionTriggers, MainTargetSpeaksForChildColliders) {
    auto& handle = rig.Body("Handle", rig.Material("Handle", 32), {0, 2, 0}, &brick.transform());
    auto& handleTrigger = handle.AddComponent<KnockCollisionTrigger3D>();
    handleTrigger.OnCollisionEnter(KnockTriggersRig::Report(handle, floor, {{0, 0, 0}}));
    handleTrigger.SetMainTarget(&KnockTriggersRig::Knock(brick));
    EXPECT_EQ(handleTrigger.MainTarget(), &KnockTriggersRig::Knock(brick));
    handleTrigger.OnCollisionEnter(KnockTriggersRig::Report(handle, floor, {{0, 0, 0}}));
    handleTrigger.SetMainTarget(nullptr);
    handleTrigger.OnCollisionEnter(KnockTriggersRig::Report(handle, floor, {{0, 0, 0}}));

    ASSERT_EQ(rig.received.size(), 3u);
    EXPECT_EQ(rig.received[0].material->MaterialTagsMask().Value, 32);
    EXPECT_EQ(rig.received[1].material, brickMaterial);
    EXPECT_EQ(rig.received[1].data.ThisObject.Get(),
              &handle);  // the record still names the contact's objects
    EXPECT_EQ(rig.received[2].material->MaterialTagsMask().Value, 32);
}

TEST_F(CollisionTriggers, OnTriggeredComesBeforeTheManagerWithTheSameRecord) {
    // Records are copied as they are raised, so they can be compared after the call has ended.
    std::vector<InteractionData> raised;
    trigger.OnTriggered.Subscribe([&](const InteractionData& data, Knock::Objects::IKnockObject& object) {
        rig.journal.push_back("triggered");
        raised.push_back(data);
        EXPECT_EQ(&object, &KnockTriggersRig::Knock(brick));
    });
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    EXPECT_THAT(rig.journal, ElementsAre("triggered", "record Brick"));
    ASSERT_EQ(raised.size(), 1u);
    // Comparing the text checks all that ToString prints at once, so the subscriber and the
    // manager have to be given matching records.
    EXPECT_EQ(raised[0].ToString(), rig.received[0].data.ToString());
}

// The noise is made once per event that passes the gate, before any record, whatever the contact gives.
TEST_F(CollisionTriggers, NoiseForEveryAcceptedEventBeforeItsRecords) {
    trigger.SetHearableSound(&rig.Noise(brick));
    struct Case {
        const char* what;
        bool enabled;
        int limitReached;  // events already counted this step, with a limit of 1
        Vector3 velocity;
        std::vector<std::string> journal;
    };
    // The resting case shows the order: the noise comes before the resting filter, so it is heard
    // although no record follows. Being disabled or over the limit stops the event before the
    // noise.
    const Case cases[] = {
        {"sent", true, 0, {0, -3, 0}, {"noise", "record Brick"}},
        {"resting", true, 0, {0, 0, 0}, {"noise"}},
        {"disabled", false, 0, {0, -3, 0}, {}},
        {"over the limit", true, 2, {0, -3, 0}, {}},
    };
    rig.manager->SetPhysicsInteractionsLimit(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rig.NextStep();
        // Raises the manager's count directly, so no records or noises from filler events get in
        // the way. With a limit of 1, two counted events make the next one the third, which is
        // refused.
        for (int i = 0; i < c.limitReached; ++i) rig.manager->IncrementPhysicsInteractionsLimit();
        rig.journal.clear();
        trigger.SetTriggerEnabled(c.enabled);
        KnockTriggersRig::Knock(brick).velocity.LinearVelocity = c.velocity;
        trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
        EXPECT_EQ(rig.journal, c.journal);
    }

    // A destroyed noise source is no noise.
    trigger.SetTriggerEnabled(true);
    rig.NextStep();
    rig.journal.clear();
    // The trigger is not told that its source is gone. The world step lets the destruction take
    // effect, after which the trigger has to notice by itself and still send its record.
    engine::Destroy(brick.GetComponent<NoiseProbe>());
    rig.world.Step();
    rig.NextStep();
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    EXPECT_THAT(rig.journal, ElementsAre("record Brick"));
}

// A touched body tagged CustomSurface takes a separate path: its tags come from the surface
// manager, one record is sent for the first contact whatever the contact mode and composition say,
// and OnTriggered is not raised.
TEST_F(CollisionTriggers, CustomSurfaceGivesOneRecordWithTheSurfaceTags) {
    auto cloth = std::make_shared<Knock::Materials::KnockMaterial>();
    cloth->SetName("Cloth");
    cloth->SetMaterialTagsMask(KnockTagMask(64));
    // No surface data or surface tags are given, so the answer comes from the cloth material
    // passed last, whose mask of 64 differs from the rug's own 2.
    trigger.SetSurfaceManager(std::make_shared<MainGame::Environment::SurfaceManager>(
        ~0, nullptr, std::vector<std::shared_ptr<const MainGame::Environment::SurfaceData>>{},
        std::vector<MainGame::Environment::SurfaceTag>{}, cloth));
    trigger.SetHearableSound(&rig.Noise(brick));
    trigger.SetContactMode(KnockTriggerContactMode::Multiple);
    trigger.SetUseMaterialComposition(true);
    int triggered = 0;
    trigger.OnTriggered.Subscribe(
        [&](const InteractionData&, Knock::Objects::IKnockObject&) { ++triggered; });
    auto& rug = rig.Body("Rug", floorMaterial);
    rug.SetTag("CustomSurface");
    KnockTriggersRig::Knock(rug).velocity.LinearVelocity = {5, 0, 0};
    auto& brickKnock = KnockTriggersRig::Knock(brick);
    // The second part of the velocity is set to (2, 0, 0) so that adding it in would show in the
    // record, which has to stay at (0, -0.05, 0).
    brickKnock.velocity = {{0, -0.05f, 0}, {2, 0, 0}};  // slow: no resting filter on this path

    trigger.OnCollisionEnter(KnockTriggersRig::Report(rug, rug, {}));  // no contact: only the noise
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, rug, {{1, 0, 0}, {2, 0, 0}}, {0, 0.6f, 0.8f}));
    EXPECT_THAT(rig.journal, ElementsAre("noise", "noise", "record Brick"));
    ASSERT_EQ(rig.received.size(), 1u);
    const InteractionData& data = rig.received[0].data;
    EXPECT_EQ(data.TagMask, std::optional(KnockTagMask(64)));
    EXPECT_EQ(data.CompositionValue, 1.0f);
    EXPECT_EQ(data.Velocity, Vector3(0, -0.05f, 0));  // the linear part only, the rug's motion not taken off
    EXPECT_EQ(data.Point, Vector3(1, 0, 0));
    EXPECT_EQ(data.Normal, Vector3(0, 0.6f, 0.8f));  // as the engine gave it
    EXPECT_EQ(data.ThisObject.Get(), &brick);
    EXPECT_EQ(data.OtherObject.Get(), &rug);
    EXPECT_EQ(triggered, 0);

    // The tag is read on the report's other body: a tagged child collider of an untagged body is no custom
    // surface. Without a surface lookup a custom surface sends nothing.
    auto& cart = rig.Body("Cart", floorMaterial);
    cart.AddComponent<engine::Rigidbody>();
    auto& seat = rig.Body("Seat", nullptr, {0, 0, 0}, &cart.transform());
    seat.SetTag("CustomSurface");
    rig.received.clear();
    engine::Collision seatReport = KnockTriggersRig::Report(brick, seat, {{0, 0, 0}});
    // The report names the seat's collider but the cart's body. As the cart is untagged, this
    // event takes the normal path, raises OnTriggered and names the seat as the other object.
    seatReport.rigidbody = cart.GetComponent<engine::Rigidbody>();
    // Speed is put back to 3 because the seat event goes through the resting filter, which the
    // slow value used above would not pass.
    brickKnock.velocity.LinearVelocity = {0, -3, 0};
    trigger.OnCollisionEnter(seatReport);
    trigger.SetSurfaceManager(nullptr);
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, rug, {{1, 0, 0}}));
    // The one record is the seat's. The rug event after it adds nothing, since its surface manager
    // has been removed.
    ASSERT_EQ(rig.received.size(), 1u);
    EXPECT_EQ(rig.received[0].data.OtherObject.Get(), &seat);
    EXPECT_EQ(triggered, 1);
}

// Two gates in a fixed order: an event that is still cooling down never reaches the limit's count,
// and an event refused by the limit does not restart the cooldown.
TEST_F(CollisionTriggers, CooldownTestsTheClockBeforeTheLimit) {
    auto& cooled = brick.AddComponent<Knock::Triggers::KnockCollisionTriggerWithCooldown3D>();
    cooled.SetCooldown(2);
    struct Case {
        double time;
        bool handled;
    };
    // With a cooldown of 2, time 1.0 is refused although nothing has been handled yet, so a fresh
    // trigger waits too. Time 2.5 is handled, 3.0 comes just 0.5 later and is refused, and 4.6
    // comes 2.1 later and is handled.
    const Case cases[] = {{1.0, false}, {2.5, true}, {3.0, false}, {4.6, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        rig.received.clear();
        rig.NextStep();
        rig.world.app.GetClock().time = c.time;
        cooled.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
        EXPECT_EQ(rig.received.size(), c.handled ? 1u : 0u);
    }
    EXPECT_FLOAT_EQ(cooled.LastCollisionTime(), 4.6f);

    // Dropped by the limit: the cooldown does not restart, and a cooled-down event is not counted.
    rig.manager->SetPhysicsInteractionsLimit(1);
    rig.NextStep();
    // Two events from the plain trigger use up the limit of 1 without touching the other trigger's
    // clock.
    for (int i = 0; i < 2; ++i) trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    rig.received.clear();
    // At 7.0 the cooldown has run out, 2.4 after 4.6, so the limit alone can be what refuses this
    // event.
    rig.world.app.GetClock().time = 7.0;
    cooled.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    EXPECT_FLOAT_EQ(cooled.LastCollisionTime(), 4.6f);
    rig.NextStep();
    rig.world.app.GetClock().time = 7.5;
    cooled.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    rig.world.app.GetClock().time = 8.0;
    cooled.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));  // cooling: not counted
    // The second counted event of the step, after the one at 7.5, so it passes and makes two
    // records. Had the cooling event at 8.0 been counted, this would be the third and the total
    // would stay at 1.
    trigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    EXPECT_EQ(rig.received.size(), 2u);
}

// The simple trigger ignores the report: the point is the brick's position and not the contact at
// (5, 5, 5), and normal, tags and objects stay empty. It needs an explicit main target, with no
// fallback to its own object, and does not raise OnTriggered.
TEST_F(CollisionTriggers, SimpleTriggerSendsItsOwnPlaceWithoutTheReport) {
    auto& simple = brick.AddComponent<Knock::Triggers::KnockSimpleCollisionTrigger3D>();
    int triggered = 0;
    simple.OnTriggered.Subscribe([&](const InteractionData&, Knock::Objects::IKnockObject&) { ++triggered; });
    simple.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{5, 5, 5}}));
    EXPECT_THAT(rig.received, IsEmpty());  // no target

    auto& brickKnock = KnockTriggersRig::Knock(brick);
    brickKnock.velocity = {{0, -3, 0}, {1, 0, 0}};
    simple.SetMainTarget(&brickKnock);
    simple.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{5, 5, 5}}));
    ASSERT_EQ(rig.received.size(), 1u);
    const InteractionData& data = rig.received[0].data;
    EXPECT_EQ(data.InteractionType, InteractionData::InteractionTypeCollision);
    EXPECT_EQ(data.Point, Vector3(0, 1, 0));
    EXPECT_EQ(data.Normal, Vector3(0, 0, 0));
    // Both parts of the velocity are added here: (0, -3, 0) and (1, 0, 0) make (1, -3, 0).
    EXPECT_EQ(data.Velocity, Vector3(1, -3, 0));
    EXPECT_FALSE(data.TagMask.has_value());
    EXPECT_FALSE(data.ThisObject);
    EXPECT_FALSE(data.OtherObject);
    EXPECT_EQ(triggered, 0);
}

// The record's velocity runs from the relative velocity at influence 0 to the velocity lost in the
// collision at influence 1.
TEST_F(CollisionTriggers, VelocityTriggerBlendsRelativeVelocityIntoTheVelocityLost) {
    auto& body = brick.AddComponent<engine::Rigidbody>();
    // The expected numbers rest on the body keeping its velocity of 1 upwards, which gravity would
    // change if physics ran.
    body.SetUseGravity(false);
    body.SetVelocity({0, 1, 0});  // after the collision
    auto& velocityTrigger = brick.AddComponent<Knock::Triggers::KnockVelocityCollisionTrigger3D>();
    auto& brickKnock = KnockTriggersRig::Knock(brick);
    brickKnock.velocity.LinearVelocity = {0, -5, 0};  // before it
    KnockTriggersRig::Knock(floor).velocity.LinearVelocity = {0, 0, 0};
    floor.GetComponent<engine::Collider>()->SetSharedMaterial(nullptr);

    struct Case {
        float influence;
        float y;
    };
    // relative -5, lost -6
    const Case cases[] = {{0, -5}, {1, -6}, {0.5f, -5.5f}, {1.5f, -6}, {-1, -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.influence);
        rig.received.clear();
        rig.NextStep();
        velocityTrigger.SetVelocityChangeInfluence(c.influence);
        velocityTrigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
        ASSERT_EQ(rig.received.size(), 1u);
        EXPECT_TRUE(engine::Vector::Distance(rig.received[0].data.Velocity, Vector3(0, c.y, 0)) < 1e-5f);
    }

    // No resting filter: a stopped body is still reported.
    rig.received.clear();
    // With the floor's physics material removed above, the plain trigger would drop a contact at
    // zero velocity, so a record here shows that the filter does not apply.
    brickKnock.velocity.LinearVelocity = {0, 0, 0};
    velocityTrigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    EXPECT_EQ(rig.received.size(), 1u);
}

// Instantiate carries plain settings over and redirects references within the copied object: the
// target and the noise source have to be the copy's own components, not those of the original
// brick.
TEST_F(CollisionTriggers, CopiesKeepTheirSettingsAndTargetTheirOwnObjects) {
    trigger.SetContactMode(KnockTriggerContactMode::Multiple);
    trigger.SetHighPriority(true);
    trigger.SetMainTarget(&KnockTriggersRig::Knock(brick));
    trigger.SetHearableSound(&rig.Noise(brick));
    // Fails the test if it is ever called, so a subscription carried over to the copy would show
    // when the copy handles its event.
    trigger.OnTriggered.Subscribe([](const InteractionData&, Knock::Objects::IKnockObject&) { FAIL(); });

    engine::GameObject& copy = engine::Instantiate(brick);
    auto& copied = *copy.GetComponent<KnockCollisionTrigger3D>();
    EXPECT_EQ(copied.ContactMode(), KnockTriggerContactMode::Multiple);
    EXPECT_TRUE(copied.HighPriority());
    EXPECT_EQ(copied.MainTarget(), copy.GetComponent<ScriptedKnockObject>());
    EXPECT_EQ(copied.HearableSound(), copy.GetComponent<NoiseProbe>());
    copied.OnCollisionEnter(KnockTriggersRig::Report(copy, floor, {{0, 0, 0}}));  // no subscriber copied
}

}  // namespace knock_triggers_test
