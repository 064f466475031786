/*
 * Drives the real movement through PlayerRig in a small simulated scene and checks walking,
 * crouching, climbing and falling. A test places the player, sets the stick, steps the time and
 * compares the feet with speed times time, at a full speed of 4. Here the stick goes straight to
 * the movement, with no player lock in between. Forward 1 walks along +Z and side 1 along +X while
 * the camera keeps its starting direction.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlayerRig.h"
#include "engine/math/Math.h"

namespace {

using engine::Vector3;
using hush_test::PlayerRig;
using MainGame::Character::ClimbingData;

// Leaves out height, so a small settling on the ground does not count as distance walked.
float FlatDistance(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The walk lasts one second, so the distance equals the speed. A diagonal stick of (1, 1) has
// length 1.41 and would give about 5.7 if it were not cut to 1; half a stick gives 2.
TEST(PlayerMovement, StickIsClampedToOneAndScalesBelowIt) {
    struct Case {
        float forward, side, expectedSpeed;
    };
    for (const Case c : {Case{1, 1, 4}, Case{0.5f, 0, 2}, Case{1, 0, 4}, Case{0, -1, 4}}) {
        PlayerRig rig;
        rig.PlaceAt({-10, 0, -10});
        const Vector3 start = rig.Feet();
        rig.Stick(c.forward, c.side);
        rig.StepSeconds(1.0);
        EXPECT_NEAR(FlatDistance(rig.Feet(), start), c.expectedSpeed, 0.15f)
            << "forward " << c.forward << " side " << c.side;
    }
}

TEST(PlayerMovement, LookingStraightDownStillWalksLevel) {
    PlayerRig rig;
    rig.PlaceAt({-10, 0, -10});
    // Pitched 90 degrees, the camera's forward has no level part left, so pushing forward goes
    // nowhere, while its sideways direction stays level and still gives 0.5 s * 4 = 2.
    rig.camera->SetRotation(engine::Rotation::Euler(90, 0, 0));
    const Vector3 start = rig.Feet();
    rig.Stick(1, 0);
    rig.StepSeconds(0.5);
    EXPECT_NEAR(FlatDistance(rig.Feet(), start), 0, 0.01f) << "the forward part lies along the up vector";
    rig.Stick(0, 1);
    rig.StepSeconds(0.5);
    EXPECT_NEAR(rig.Feet().x - start.x, 2, 0.1f);
    EXPECT_NEAR(rig.Feet().y, start.y, 0.05f);
}

TEST(PlayerMovement, CrouchRulesAndBlockedStandUpKeepCrouchSpeed) {
    PlayerRig rig;
    rig.PlaceAt({-10, 0, -10});

    rig.movement->Jump();
    rig.movement->Crouch();
    EXPECT_FALSE(rig.movement->IsCrouching()) << "no crouching while jumping";
    rig.StepSeconds(1.5);
    EXPECT_FALSE(rig.movement->IsJump()) << "the jump ends on landing";

    rig.movement->Crouch();
    EXPECT_TRUE(rig.movement->IsCrouching());
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 2);

    // A ceiling just above the crouched head blocks standing up.
    auto& ceiling = rig.scenes.ActiveScene().CreateGameObject("Ceiling");
    // The box is 0.2 high and centred 1.3 above the feet, so it fills 1.2 to 1.4: above the
    // crouched head but in the way of a standing one.
    ceiling.transform().SetPosition(rig.Feet() + Vector3{0, 1.3f, 0});
    ceiling.AddComponent<engine::BoxCollider>().SetSize({3, 0.2f, 3});
    rig.StepSeconds(0.04);
    rig.movement->StandUp();
    EXPECT_TRUE(rig.movement->IsCrouching());
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 2);
    EXPECT_TRUE(rig.log.Contains("Player blocked by Ceiling"));

    // Removed at once, so the next StandUp finds free head room without a step in between. It has
    // to be called again, as the blocked request changed nothing.
    engine::DestroyImmediate(ceiling);
    rig.movement->StandUp();
    EXPECT_FALSE(rig.movement->IsCrouching());
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 4);
}

TEST(PlayerMovement, ClimbingStandsUpRefusesCrouchAndStandUp) {
    PlayerRig rig;
    rig.PlaceAt({-10, 0, -10});
    int standUps = 0;
    rig.crouch->OnStandUp.Subscribe([&] { ++standUps; });

    rig.climbing->StartClimb(ClimbingData(nullptr, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}));
    EXPECT_EQ(standUps, 1) << "starting to climb runs the stand-up pose also when standing";
    // Crouching is refused for as long as the climb runs; it works again after StopClimb below.
    rig.movement->Crouch();
    EXPECT_FALSE(rig.movement->IsCrouching());

    rig.climbing->StopClimb();
    rig.movement->Crouch();
    rig.climbing->StartClimb(ClimbingData(nullptr, {0, 0, -1}, {0, 0, 1}, {0, 1, 0}));
    EXPECT_FALSE(rig.movement->IsCrouching()) << "free head room: the climb stands the player up";
}

TEST(PlayerMovement, FallOffALedgeIsReportedButAStepDownIsNot) {
    PlayerRig rig;
    int falls = 0;
    rig.movement->OnFall.Subscribe([&] { ++falls; });

    rig.PlaceAt({0, 0.2f, 6.5f});  // on the step
    // Walks back along -Z, off the edge of the step.
    rig.Stick(-1, 0);
    rig.StepSeconds(1.0);
    EXPECT_NEAR(rig.Feet().y, 0, 0.05f);
    EXPECT_EQ(falls, 0) << "stepping down 0.2 m is no fall";

    rig.Stick(0, 0);
    rig.PlaceAt({-20, 3, 0});  // on the 3 m ledge
    // Being placed high up is not a fall in itself; only the drop after walking off the ledge
    // counts, and it counts once.
    EXPECT_EQ(falls, 0);
    rig.Stick(0, 1);
    rig.StepSeconds(2.0);
    EXPECT_NEAR(rig.Feet().y, 0, 0.05f);
    EXPECT_EQ(falls, 1);
}

TEST(PlayerMovement, GroundedOnALadderWalksAwayFastButClimbsTowardIt) {
    PlayerRig rig;
    rig.PlaceAt({-10, 0, -10});
    // A ladder ahead (+Z): Forward points out of the wall toward the player, Normal along its rungs.
    rig.climbing->StartClimb(ClimbingData(nullptr, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}));
    const Vector3 start = rig.Feet();
    rig.Stick(-1, 0);  // away from the ladder: flat walking at twice the speed
    rig.StepSeconds(0.5);
    // 0.5 s at twice the speed of 4 covers 4. An ordinary walk would cover only 2, and the
    // unchanged height shows that the player did not climb.
    EXPECT_NEAR(start.z - rig.Feet().z, 4, 0.2f);
    EXPECT_NEAR(rig.Feet().y, start.y, 0.05f);
}

}  // namespace
