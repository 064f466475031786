/*
 * Checks the small value types that carry a contact through the knock code: interaction data and
 * its text, velocities, tag masks, ranges, contact points and the rigidbody wrapper. Collisions
 * are filled in by hand instead of being simulated, so the expected points, sides and materials
 * are known exactly. 2D input is expected to come out in the same 3D form as 3D input, with z at 0
 * and spin in radians. The wrapper tests depend on call order, since cached values change only
 * when FixedUpdate is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/data/KnockContactPoint.h"
#include "game/environment/collision_effects/data/KnockDebugger.h"
#include "game/environment/collision_effects/data/KnockRigidbodyWrapper.h"
#include "game/environment/collision_effects/data/Range.h"
#include "game/environment/collision_effects/tags/KnockTag.h"
#include "support/World.h"

namespace knock_data_tests {

using Knock::Data::InteractionData;
using Knock::Data::KnockContactPoint;
using Knock::Data::PhysicsType;
using Knock::TagLibrary::KnockTagMask;

TEST(KnockInteractionData, TextNamesBothObjectsAndLeavesAbsentValuesEmpty) {
    hush_test::World world;
    auto& brick = world.Scene().CreateGameObject("Brick");
    auto& floor = world.Scene().CreateGameObject("Floor");
    // The interaction type is left at its default, which prints as Collision. Tag mask and
    // priority are unset too and print as nothing after their dash, instead of a 0 that could be
    // mistaken for a value.
    InteractionData data;
    data.Velocity = {0, -2, 0};
    data.Point = {1, 0, 0.5f};
    data.Normal = {0, 1, 0};
    data.CompositionValue = 0.5f;
    data.ThisObject = &brick;
    data.OtherObject = &floor;
    EXPECT_EQ(
        data.ToString(),
        "Brick >> Floor : Collision : Point - (1.00, 0.00, 0.50) : Velocity - (0.00, -2.00, 0.00) : Normal - "
        "(0.00, 1.00, 0.00) : Tag Mask -  : Composition Value - 0.5 : Priority - ");

    data.InteractionType = InteractionData::InteractionTypeSlide;
    data.TagMask = KnockTagMask(6);
    data.PriorityOverride = 3;
    // Vectors print with two decimals but this value does not: 0.5 stays "0.5" and 1 becomes "1".
    data.CompositionValue = 1;
    Knock::KnockDebugger::LogInteraction(data);
    EXPECT_EQ(
        world.log.Messages(engine::LogType::Log).back(),
        "[KNOCK] Brick >> Floor : Slide : Point - (1.00, 0.00, 0.50) : Velocity - (0.00, -2.00, 0.00) : "
        "Normal - (0.00, 1.00, 0.00) : Tag Mask - 6 : Composition Value - 1 : Priority - 3");

    // Copies through the interface keep every field.
    const auto boxed = data.Clone();
    const InteractionData copy = Knock::Data::InteractionDataUtilities::ToInteractionData(*boxed);
    // Comparing the texts covers all the fields set above at once, because each of them appears in
    // the text.
    EXPECT_EQ(copy.ToString(), data.ToString());
}

TEST(KnockInteractionData, TypeNames) {
    // Types outside 0 to 3, negative ones included, fall back to "Other".
    const std::pair<int, const char*> cases[] = {{0, "Collision"}, {1, "Slide"}, {2, "Roll"},
                                                 {3, "Simple"},    {4, "Other"}, {-1, "Other"}};
    for (const auto& [type, text] : cases)
        EXPECT_EQ(Knock::KnockDebugger::InteractionTypeToString(type), text);
}

TEST(KnockVelocityData, TotalIsLinearPlusTangentialAndTheTextShowsAllThree) {
    // The arguments are point, angular velocity and centre. The result is the cross product of the
    // spin with the offset from the centre: (0, 2, 0) x (1, 0, 0) = (0, 0, -2). Swapping the two
    // would flip the sign.
    const Knock::Data::VelocityData data{
        {1, 0, 0}, Knock::PhysicsUtilities::CalculateTangentialVelocity({1, 0, 0}, {0, 2, 0}, {0, 0, 0})};
    EXPECT_EQ(data.TangentialVelocity, (engine::Vector3{0, 0, -2}));
    EXPECT_EQ(
        data.ToString(),
        "[Linear Velocity=(1.00, 0.00, 0.00)] [TangentialVelocity=(0.00, 0.00, -2.00)] [Total=(1.00, 0.00, "
        "-2.00)]");
}

TEST(KnockTags, BitsWrapModulo32AndOnlyTheValueCompares) {
    // 33 modulo 32 is 1, and 1 shifted left by 1 is 2.
    EXPECT_EQ(Knock::TagLibrary::KnockTag(33).GetTagMask().Value, 2);
    // Bit 31 is the sign bit of the 32-bit value, so the expected mask is a negative number and is
    // written through an unsigned constant.
    EXPECT_EQ(Knock::TagLibrary::KnockTag(31).GetTagMask().Value, static_cast<std::int32_t>(0x80000000u));
    namespace bits = Knock::TagLibrary::Extensions;
    // 34 wraps to bit 2, worth 4. Below, 33 wraps to bit 1, so 6 loses 2 and leaves 4, and 66
    // wraps to bit 2, which is set in 4.
    EXPECT_EQ(bits::SetBit(0, 34), 4);
    EXPECT_EQ(bits::UnsetBit(6, 33), 4);
    EXPECT_TRUE(bits::IsBitSet(4, 66));
    EXPECT_FALSE(bits::IsBitSet(4, 1));

    auto library = std::make_shared<Knock::TagLibrary::KnockTagLibrary>();
    library->Set(3, "Wood");
    library->Set(35, "Cloth");  // wraps onto 3
    EXPECT_EQ((*library)[3], "Cloth");
    EXPECT_EQ(Knock::TagLibrary::IndexOf(library.get(), "Cloth"), 3);
    EXPECT_EQ(Knock::TagLibrary::IndexOf(library.get(), "Stone"), -1);
    // A null library gives the same -1 as a name that is not found, so callers need no separate
    // check.
    EXPECT_EQ(Knock::TagLibrary::IndexOf(nullptr, "Cloth"), -1);
    // One mask has a library and the other has none, yet they are equal, because the library takes
    // no part in the comparison.
    EXPECT_EQ(KnockTagMask(5, library), KnockTagMask(5));
    EXPECT_FALSE(KnockTagMask(5, library) == KnockTagMask(4, library));
}

TEST(KnockRange, NormalizeAndLerp) {
    using Knock::Utility::Range;
    struct Case {
        Range range;
        float value;
        float expected;
    };
    // The range {2, 2} has no width to divide by, so it acts as a step: 1 from the value 2
    // upwards, 0 below. In {0, 4} the value 1 gives 1 / 4 = 0.25, and -1 and 5 are clamped to 0
    // and 1.
    const Case cases[] = {
        {{2, 2}, 2, 1}, {{2, 2}, 1, 0}, {{2, 2}, 3, 1}, {{0, 4}, 1, 0.25f}, {{0, 4}, -1, 0}, {{0, 4}, 5, 1},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.range.Normalize(c.value), c.expected);
    // Not clamped: 6 / 4 = 1.5. Lerp does not clamp either: 1 + 2 * (3 - 1) = 5, which lies beyond
    // the maximum of 3.
    EXPECT_FLOAT_EQ((Range{0, 4}).NormalizeUnclamped(6), 1.5f);
    EXPECT_FLOAT_EQ((Range{1, 3}).Lerp(2), 5);
    EXPECT_FLOAT_EQ((Range{1, 3}).Clamp(7), 3);
    // The upper end belongs to the range.
    EXPECT_TRUE((Range{1, 3}).IsInRange(3));
    EXPECT_FLOAT_EQ((Range{1, 3}).Distance(), 2);
}

TEST(KnockRange, RandomIntegersStayInsideTheRangeAndReachBothEnds) {
    // A fixed seed makes the draws the same on each run, so the checks on random values cannot
    // fail now and then.
    engine::Random::InitState(11);
    const Knock::Utility::Range range{2, 4};
    bool seen[3] = {};
    for (int i = 0; i < 2000; ++i) {
        const int value = range.RandomInRangeInteger();
        ASSERT_GE(value, 2);
        ASSERT_LE(value, 4);  // a draw of exactly Max + 1 belongs to Max
        // Shifts the values 2 to 4 onto the indices 0 to 2.
        seen[value - 2] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
    EXPECT_EQ((Knock::Utility::Range{5, 5}).RandomInRangeInteger(), 5);

    // Below zero every integer is as likely as its neighbours (truncation would crowd them towards zero).
    int counts[3] = {};
    for (int i = 0; i < 3000; ++i) {
        // Draws run from -3 up to 0, one past the maximum, and must be rounded down: -2.4 belongs
        // to -3. Truncation would turn it into -2 and leave -3 almost without hits.
        const int value = Knock::Utility::Range{-3, -1}.RandomInRangeInteger();
        ASSERT_GE(value, -3);
        ASSERT_LE(value, -1);
        ++counts[value + 3];
    }
    // 3000 draws over three values give about 1000 each; the bound of 800 leaves room for chance
    // but would catch a value that is clearly starved.
    for (const int count : counts) EXPECT_GT(count, 800);
}

class ContactRig {
public:
    engine::Collider& Box(const std::string& name) {
        auto& object = world.Scene().CreateGameObject(name);
        return object.AddComponent<engine::BoxCollider>();
    }
    engine::Collider2D& Box2D(const std::string& name) {
        auto& object = world.Scene().CreateGameObject(name);
        return object.AddComponent<engine::Collider2D>();
    }

    hush_test::World world;
};

TEST(KnockContactPoints, A3DContactKeepsItsSidesAndNamesTheirPhysicsMaterials) {
    ContactRig rig;
    auto& bottle = rig.Box("Bottle");
    auto& floor = rig.Box("Floor");
    auto wood = std::make_shared<engine::PhysicMaterial>("Wood");
    floor.SetSharedMaterial(wood);
    engine::Collision collision;
    collision.collider = &floor;
    // The last two entries are this side's collider and the other side's, in that order.
    collision.contacts.push_back({{1, 0, 2}, {0, 1, 0}, &bottle, &floor});

    const Knock::Data::KnockCollisionWrapper wrapper(collision);
    ASSERT_EQ(wrapper.ContactCount(), 1);
    EXPECT_EQ(wrapper.GetPhysicsType(), PhysicsType::Physics3D);
    const KnockContactPoint contact = wrapper.GetContact(0);
    EXPECT_EQ(contact.Point, (engine::Vector3{1, 0, 2}));
    EXPECT_EQ(contact.Normal, (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(contact.ThisObject.Get(), &bottle.gameObject());
    EXPECT_EQ(contact.OtherObject.Get(), &floor.gameObject());
    // The bottle has no shared material, and a missing material is reported as id 0.
    EXPECT_EQ(contact.ThisPhysicsMaterialID, 0);
    EXPECT_EQ(contact.OtherPhysicsMaterialID, wood->GetInstanceID());
    EXPECT_EQ(contact.PhysicsType, PhysicsType::Physics3D);
}

TEST(KnockContactPoints, A2DContactFlattensAndSwapsItsCollidersAndCopiesStay2D) {
    ContactRig rig;
    auto& receiver = rig.Box2D("Receiver");
    auto& incoming = rig.Box2D("Incoming");
    auto felt = std::make_shared<engine::PhysicsMaterial2D>("Felt");
    receiver.SetSharedMaterial(felt);
    engine::Collision2D collision;
    // The 2D collision names its sides the other way round from the 3D case above: collider is the
    // incoming one and otherCollider is the receiver. ThisObject must therefore come from
    // otherCollider, and the felt set on the receiver must show up as this side's material.
    collision.collider = &incoming;
    collision.otherCollider = &receiver;
    engine::ContactPoint2D point;
    point.point = {3, 4};
    point.normal = {0, 1};
    point.collider = &incoming;
    point.otherCollider = &receiver;
    // Two entries, so that the contact at index 1 can be read below.
    collision.contacts = {point, point};

    const Knock::Data::KnockCollisionWrapper wrapper(collision);
    EXPECT_EQ(wrapper.ContactCount(), 2);
    EXPECT_EQ(wrapper.GetPhysicsType(), PhysicsType::Physics2D);
    const KnockContactPoint contact = wrapper.GetContact(1);
    EXPECT_EQ(contact.Point, (engine::Vector3{3, 4, 0}));
    EXPECT_EQ(contact.Normal, (engine::Vector3{0, 1, 0}));
    EXPECT_EQ(contact.ThisObject.Get(), &receiver.gameObject());
    EXPECT_EQ(contact.OtherObject.Get(), &incoming.gameObject());
    EXPECT_EQ(contact.ThisPhysicsMaterialID, felt->GetInstanceID());

    // Goes through the interface type so that the conversion from any contact point is used, not
    // the plain copy constructor.
    const Knock::Data::IKnockContactPoint& asInterface = contact;
    const KnockContactPoint copy(asInterface);
    EXPECT_EQ(copy.PhysicsType, PhysicsType::Physics2D);
    EXPECT_EQ(copy.ThisObject.Get(), &receiver.gameObject());
    EXPECT_EQ(copy.ThisPhysicsMaterialID, felt->GetInstanceID());

    const Knock::Data::KnockCollisionSingleContactWrapper single(copy, PhysicsType::Physics2D);
    EXPECT_EQ(single.ContactCount(), 1);
    // A wrapper around a single contact ignores the index and returns that contact even for 5.
    EXPECT_EQ(single.GetContact(5).Point, copy.Point);
}

TEST(KnockRigidbodyWrappers, CacheOnTheStepAndReadNowOnRequest) {
    hush_test::World world;
    auto& object = world.Scene().CreateGameObject("Crate");
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    auto& child = world.Scene().CreateGameObject("Handle", &object.transform());
    body.SetVelocity({1, 0, 0});
    body.SetAngularVelocity({0, 1, 0});

    Knock::Data::KnockRigidbodyWrapper wrapper(child);  // finds the parent's body
    ASSERT_EQ(wrapper.GetPhysicsType(), PhysicsType::Physics3D);
    // The body is already moving, but the cached velocity stays zero until the first FixedUpdate.
    EXPECT_EQ(wrapper.Velocity(), (engine::Vector3{0, 0, 0}));
    wrapper.FixedUpdate();
    // Changed after the caching step, so the two queries must differ: the cached one still says 1,
    // the current one says 5.
    body.SetVelocity({5, 0, 0});
    const auto cached = wrapper.GetVelocityData({1, 0, 0});
    EXPECT_EQ(cached.LinearVelocity, (engine::Vector3{1, 0, 0}));
    // Spin (0, 1, 0) at the offset (1, 0, 0) from the centre gives (0, 0, -1).
    EXPECT_EQ(cached.TangentialVelocity, (engine::Vector3{0, 0, -1}));
    EXPECT_EQ(wrapper.GetCurrentVelocityData({1, 0, 0}).LinearVelocity, (engine::Vector3{5, 0, 0}));
}

TEST(KnockRigidbodyWrappers, A2DBodyGivesFlatValuesAndItsSpinInRadians) {
    hush_test::World world;
    auto& object = world.Scene().CreateGameObject("Disc");
    auto& body = object.AddComponent<engine::Rigidbody2D>();
    body.SetVelocity({2, 3});
    // 2D spin is given in degrees per second; 180 degrees are pi radians, reported about the z
    // axis.
    body.SetAngularVelocity(180);

    Knock::Data::KnockRigidbodyWrapper wrapper(object);
    ASSERT_EQ(wrapper.GetPhysicsType(), PhysicsType::Physics2D);
    wrapper.FixedUpdate();
    EXPECT_EQ(wrapper.Velocity(), (engine::Vector3{2, 3, 0}));
    EXPECT_NEAR(wrapper.AngularVelocity().z, 3.14159265f, 1e-5f);
    EXPECT_EQ(wrapper.CurrentVelocity(), (engine::Vector3{2, 3, 0}));
    // With a 2D body present, neither the cached nor the current queries may log the missing-body
    // errors that the next test expects.
    EXPECT_EQ(world.log.Count(engine::LogType::Error), 0u);
}

TEST(KnockRigidbodyWrappers, WithoutABodyEveryQueryLogsAndAnswersZero) {
    hush_test::World world;
    auto& object = world.Scene().CreateGameObject("Ghost");
    Knock::Data::KnockRigidbodyWrapper wrapper(object);
    EXPECT_EQ(wrapper.GetPhysicsType(), PhysicsType::Unknown);
    wrapper.FixedUpdate();
    // This one call reads velocity, angular velocity and centre of mass in turn, and each read
    // logs its own error and counts as zero, so the total is zero as well.
    EXPECT_EQ(wrapper.GetCurrentVelocityData({1, 1, 1}).TotalPointVelocity(), (engine::Vector3{0, 0, 0}));
    const std::string hint =
        " in KnockRigidbodyWrapper. Please ensure that you have Rigidbody or Rigidbody2D components on your "
        "Knock "
        "Object Rigidbody objects.";
    // The whole list is compared, so the order and number of messages matter: one for the missing
    // component, then one for each of the three failed reads. A further message, for example from
    // FixedUpdate, would fail the test.
    EXPECT_EQ(
        world.log.Messages(engine::LogType::Error),
        (std::vector<std::string>{
            "Unable to find Rigidbody or Rigidbody2D component on game object: Ghost. Please ensure that you "
            "have Rigidbody or Rigidbody2D components on your Knock Object Rigidbody objects.",
            "Enable to get CurrentVelocity" + hint, "Enable to get CurrentAngularVelocity" + hint,
            "Enable to get CurrentWorldCenterOfMass" + hint}));
}

}  // namespace knock_data_tests
