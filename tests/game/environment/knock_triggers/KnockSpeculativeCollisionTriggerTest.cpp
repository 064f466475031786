/*
 * Checks which contacts the speculative trigger passes on, how long it remembers them, and that
 * the 2D triggers send from the receiver's side. The 3D tests call the trigger's methods directly
 * with hand-made reports, while the 2D test sends a report through the engine's messages. Two
 * things are read back: the records that reached the rig, and the trigger's list of remembered
 * contacts with their lifetimes. The order within a step matters: the manager's step comes first,
 * then the trigger's ageing pass, then the report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KnockTriggersRig.h"
#include "engine/physics/Physics2D.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockCollisionTriggerWithCooldown.h"
#include "game/environment/collision_effects/triggers/KnockSimpleCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockSpeculativeCollisionTrigger.h"
#include "game/environment/collision_effects/triggers/KnockVelocityCollisionTrigger.h"

namespace knock_triggers_test {

using engine::Vector3;
using Knock::Triggers::KnockSpeculativeCollisionTrigger3D;
using ::testing::IsEmpty;

// Each step: the ageing pass, then the reports of that step (an empty list: not reported).
TEST(SpeculativeCollisionTrigger, SendsOnlyContactsNotSeenLately) {
    // `records` is the total over all steps of the case, while `remembered` is the size of the
    // list at the end. The two can differ: five new contacts in one step give two records but five
    // entries, and the three that were not sent are not made up for in the next step.
    struct Case {
        const char* what;
        std::vector<std::vector<Vector3>> steps;
        int records;
        int remembered;  // after the last step
    };
    // A reported contact has a lifetime of 2, and each ageing pass takes one off. Seen in step 0,
    // it outlasts the passes of steps 1 and 2 and is dropped by the pass of step 3, so a report in
    // step 2 is still a repeat and one in step 3 is new. The distance cases put the matching limit
    // between 0.03 and 0.032.
    const Case cases[] = {
        {"reported again next step", {{{1, 0, 0}}, {{1, 0, 0}}}, 1, 1},
        {"five new at once: two sent, all remembered",
         {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}},
          {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}},
         2,
         5},
        {"0.03 apart is the same", {{{1, 0, 0}}, {{1.03f, 0, 0}}}, 1, 1},
        {"0.032 apart is another", {{{1, 0, 0}}, {{1.032f, 0, 0}}}, 2, 2},
        {"gone for two steps: forgotten", {{{1, 0, 0}}, {}, {}, {{1, 0, 0}}}, 2, 1},
        {"back after one step: kept", {{{1, 0, 0}}, {}, {{1, 0, 0}}}, 1, 1},
        {"forgotten in the third step", {{{1, 0, 0}}, {}, {}, {}}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KnockTriggersRig rig;
        auto& brick = rig.Body("Brick", rig.Material("Brick", 1));
        auto& floor = rig.Body("Floor", rig.Material("Floor", 2));
        auto& trigger = brick.AddComponent<KnockSpeculativeCollisionTrigger3D>();
        for (std::size_t step = 0; step < c.steps.size(); ++step) {
            // Starts a new step for the manager, so that events counted in an earlier step do not
            // hold back the records of this one.
            rig.NextStep();
            trigger.FixedUpdate();
            // The ageing pass above has already run, so a step without a report still shortens the
            // lifetimes.
            if (c.steps[step].empty()) continue;
            const engine::Collision report = KnockTriggersRig::Report(brick, floor, c.steps[step]);
            // A contact that returns after a gap also arrives as a Stay here, so whether it is
            // sent depends on the remembered list and not on the kind of message.
            if (step == 0)
                trigger.OnCollisionEnter(report);
            else
                trigger.OnCollisionStay(report);
        }
        EXPECT_EQ(static_cast<int>(rig.received.size()), c.records);
        ASSERT_EQ(static_cast<int>(trigger.ContinousCollisionContacts().size()), c.remembered);
        // In the cases that end with one entry, the last step reported that contact, and a repeat
        // puts the lifetime back to 2 even when nothing is sent.
        if (c.remembered == 1) {
            EXPECT_EQ(trigger.ContinousCollisionContacts()[0].Lifetime, 2);
        }
    }
}

TEST(SpeculativeCollisionTrigger, ContactsWithoutACollisionEffectObjectAreSkippedSilently) {
    KnockTriggersRig rig;
    // Without a material the rig adds no collision-effect object, so the trigger has nothing to
    // send for. It must not remember the contacts either, and it logs no message.
    auto& stray = rig.Body("Stray", nullptr);
    auto& floor = rig.Body("Floor", rig.Material("Floor", 2));
    auto& trigger = stray.AddComponent<KnockSpeculativeCollisionTrigger3D>();
    trigger.OnCollisionEnter(KnockTriggersRig::Report(stray, floor, {{0, 0, 0}, {1, 0, 0}}));
    EXPECT_THAT(rig.received, IsEmpty());
    EXPECT_THAT(trigger.ContinousCollisionContacts(), IsEmpty());
    EXPECT_THAT(rig.world.log.Messages(), IsEmpty());

    // Disabled: nothing is sent, and what is remembered still ages.
    auto& brick = rig.Body("Brick", rig.Material("Brick", 1));
    auto& brickTrigger = brick.AddComponent<KnockSpeculativeCollisionTrigger3D>();
    // This contact is sent and remembered with lifetime 2. The report at x = 5 comes while the
    // trigger is disabled and leaves no entry, and the single ageing pass then brings the first
    // one down to 1.
    brickTrigger.OnCollisionEnter(KnockTriggersRig::Report(brick, floor, {{0, 0, 0}}));
    brickTrigger.SetTriggerEnabled(false);
    brickTrigger.OnCollisionStay(KnockTriggersRig::Report(brick, floor, {{5, 0, 0}}));
    brickTrigger.FixedUpdate();
    EXPECT_EQ(rig.received.size(), 1u);
    ASSERT_EQ(brickTrigger.ContinousCollisionContacts().size(), 1u);
    EXPECT_EQ(brickTrigger.ContinousCollisionContacts()[0].Lifetime, 1);
}

// The 2D triggers read the engine's 2D reports: the receiver is this side, points and normals lie in z = 0.
TEST(CollisionTriggers2D, EveryKindSendsFromTheReceiversSide) {
    KnockTriggersRig rig;
    // Both objects get the same falling velocity, so the relative velocity in the records below
    // comes out as zero.
    auto make = [&](const std::string& name, const RecordingMaterial* material,
                    float y) -> engine::GameObject& {
        auto& object = rig.world.Scene().CreateGameObject(name);
        object.transform().SetPosition({0, y, 0});
        object.AddComponent<engine::Collider2D>();
        auto& knock = object.AddComponent<ScriptedKnockObject>();
        knock.primary = material;
        knock.velocity.LinearVelocity = {0, -3, 0};
        return object;
    };
    auto& crate = make("Crate", rig.Material("Crate", 1), 1);
    auto& ground = make("Ground", rig.Material("Ground", 2), 0);
    rig.world.app.GetClock().time = 10;

    crate.AddComponent<engine::Rigidbody2D>();  // the velocity trigger's body
    // The records are checked by index in the order the triggers are added here, so moving the
    // simple trigger means changing the index tested in the loop.
    auto& plain = crate.AddComponent<Knock::Triggers::KnockCollisionTrigger2D>();
    auto& cooled = crate.AddComponent<Knock::Triggers::KnockCollisionTriggerWithCooldown2D>();
    auto& simple = crate.AddComponent<Knock::Triggers::KnockSimpleCollisionTrigger2D>();
    simple.SetMainTarget(crate.GetComponent<ScriptedKnockObject>());
    auto& velocity = crate.AddComponent<Knock::Triggers::KnockVelocityCollisionTrigger2D>();
    velocity.SetVelocityChangeInfluence(0);
    auto& speculative = crate.AddComponent<Knock::Triggers::KnockSpeculativeCollisionTrigger2D>();

    engine::ContactPoint2D contact;
    contact.point = {0.5f, 0.5f};
    contact.normal = {0, 1};
    const engine::Collision2D report = engine::Physics2D::MakeCollision(
        *crate.GetComponent<engine::Collider2D>(), *ground.GetComponent<engine::Collider2D>(), {contact});
    // The Enter gives one record per trigger, five in all. The Stay repeats the same point, which
    // the speculative trigger already remembers, so it adds no sixth.
    engine::Physics2D::SendCollisionMessage(engine::Message2D::CollisionEnter, report);
    engine::Physics2D::SendCollisionMessage(engine::Message2D::CollisionStay,
                                            report);  // only the speculative hears it

    ASSERT_EQ(rig.received.size(), 5u);  // plain, cooldown, simple, velocity, speculative
    for (std::size_t i = 0; i < rig.received.size(); ++i) {
        SCOPED_TRACE(i);
        const InteractionData& data = rig.received[i].data;
        EXPECT_EQ(rig.received[i].material->MaterialTagsMask().Value, 1);
        // The crate stands at y = 1, so the simple trigger reports (0, 1, 0) and not the contact
        // point (0.5, 0.5, 0).
        if (i == 2) {  // the simple trigger: its own place
            EXPECT_EQ(data.Point, Vector3(0, 1, 0));
            continue;
        }
        EXPECT_EQ(data.Point, Vector3(0.5f, 0.5f, 0));
        EXPECT_EQ(data.Normal, Vector3(0, 1, 0));
        EXPECT_EQ(data.ThisObject.Get(), &crate);
        EXPECT_EQ(data.OtherObject.Get(), &ground);
        EXPECT_EQ(data.Velocity, Vector3(0, 0, 0));  // both sides fall alike
    }
    EXPECT_EQ(speculative.ContinousCollisionContacts().size(), 1u);
    (void)plain;
    (void)cooled;
}

}  // namespace knock_triggers_test
