/*
 * Covers the player's speed arithmetic and the body component that other objects find on the
 * player. PlayerSpeedModel is tested alone: flags are set first and take effect when
 * CalculateSpeed runs. The PlayerBody tests step a simulated scene through PlayerRig and check
 * that calls on the body reach the movement, that position, velocity ratio and events come back
 * out, and that a trigger volume meets the body as a door agent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PlayerRig.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "game/interaction/DoorsAgentTrigger.h"
#include "game/interaction/ICharacter.h"
#include "game/player/PlayerSpeedModel.h"

namespace {

using MainGame::Character::PlayerSpeedModel;

// Multipliers do not stack: crouching with a heavy item gives 4 * 0.5 = 2, not 1. With crouch and
// trap together the smaller factor, 0.5, wins over 0.65, so the result is 2 and not 2.6.
TEST(PlayerSpeedModel, OnlyTheStrongestSlowDownCounts) {
    struct Case {
        bool crouch, heavy, slowZone, trap;
        float expected;
    };
    for (const Case c : {Case{false, false, false, false, 4}, Case{true, true, false, false, 2},
                         Case{false, false, false, true, 2.6f}, Case{true, false, false, true, 2},
                         Case{false, false, true, true, 2}}) {
        PlayerSpeedModel model(4, 4, 0.5f, 0.5f, 0.5f, 0.65f);
        model.SetCrouch(c.crouch);
        model.SetHeavyItem(c.heavy);
        model.SetSlowZone(c.slowZone);
        model.SetElectricTrap(c.trap);
        EXPECT_FLOAT_EQ(model.CurrentSpeed(), 4) << "a flag alone changes nothing";
        model.CalculateSpeed();
        EXPECT_FLOAT_EQ(model.CurrentSpeed(), c.expected);
    }
}

// All multipliers here exceed one, so crouching would give at least 4 * 1.5 = 6 if the result were
// not held at 4.
TEST(PlayerSpeedModel, MultiplierAboveOneNeverRaisesAndNegativeMaximumThrows) {
    PlayerSpeedModel fast(4, 4, 1.5f, 2, 2, 2);
    fast.SetCrouch(true);
    fast.CalculateSpeed();
    EXPECT_FLOAT_EQ(fast.CurrentSpeed(), 4);
    EXPECT_THROW(PlayerSpeedModel(4, -1, 1, 1, 1, 1), engine::ArgumentException);
}

class SmoothSpy final : public MainGame::Character::ISmoothFollow {
public:
    void ResetToTarget() override { ++resets; }
    int resets = 0;
};

TEST(PlayerBody, ForwardsSpeedRequestsAndTeleportsWithoutCameraGlide) {
    hush_test::PlayerRig rig;
    rig.PlaceAt({-10, 0, -10});
    rig.body->SetHeaviItem(true);
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 2);
    rig.body->SetElectricTrap(true);
    // Dropping the heavy item must leave the trap's slow-down in force: 4 * 0.65 = 2.6, not the
    // full 4.
    rig.body->SetHeaviItem(false);
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 2.6f);

    SmoothSpy position, rotation;
    rig.body->SetCameraSmoothing(&position, &rotation);
    rig.body->SetPositionAndRotation({3, 0, 3}, engine::Rotation::Euler(0, 90, 0));
    // Each camera follower is reset exactly once by the teleport, so it jumps to the new place
    // instead of gliding there.
    EXPECT_EQ(position.resets, 1);
    EXPECT_EQ(rotation.resets, 1);
    EXPECT_NEAR(rig.body->Position().x, 3, 1e-4f);
    // Stepping on after the teleport shows that the simulation does not pull the body back to its
    // old place.
    rig.StepSeconds(0.1);
    EXPECT_NEAR(rig.body->Position().x, 3, 1e-3f) << "the teleport sticks";
}

TEST(PlayerBody, VelocityMagnitudeIsRelativeAndZeroAtZeroSpeed) {
    hush_test::PlayerRig rig;
    rig.PlaceAt({-10, 0, -10});
    rig.Stick(1, 0);
    rig.StepSeconds(0.3);
    // The value is a ratio to the current speed: walking at the full 4 reads as about 1, not 4.
    EXPECT_NEAR(rig.body->VelocityMagnitude(), 1, 0.05f);

    // Crouch 0 stops the walk: the ratio's divisor is 0.
    rig.movement->SetElectricTrap(true);
    // The reference replaces the model inside the movement itself. The new model brings its own
    // flags, so the trap is set again before CalculateSpeed turns 4 * 0 into speed 0.
    auto& model = rig.movement->SpeedModel();
    model = PlayerSpeedModel(4, 4, 0, 0, 0, 0);
    model.SetElectricTrap(true);
    model.CalculateSpeed();
    EXPECT_FLOAT_EQ(rig.movement->CurrentSpeed(), 0);
    // Exactly 0, where a plain floating-point division by the zero speed would give NaN or
    // infinity.
    EXPECT_EQ(rig.body->VelocityMagnitude(), 0);
}

TEST(PlayerBody, ReRaisesCrouchAndFallOnlyWhileEnabled) {
    hush_test::PlayerRig rig;
    rig.PlaceAt({-10, 0, -10});
    int crouches = 0, standUps = 0;
    rig.body->OnCrouch.Subscribe([&] { ++crouches; });
    rig.body->OnStandUp.Subscribe([&] { ++standUps; });

    rig.body->Crouch();
    rig.body->StandUp();
    EXPECT_EQ(crouches, 1);
    EXPECT_EQ(standUps, 1);

    // Disabling silences only the body's events: the crouch request still goes through, as
    // IsCrouching shows.
    rig.body->SetEnabled(false);
    rig.body->Crouch();
    EXPECT_TRUE(rig.body->IsCrouching());
    EXPECT_EQ(crouches, 1) << "a disabled body hears nothing";
}

// What trigger volumes and doors find on the player's object is the body itself, and a door's volume hears
// the body walk in and out of it.
TEST(PlayerBody, IsTheCharacterAndTheDoorAgentThatVolumesMeet) {
    using MainGame::Interaction::IDoorsOpening;
    hush_test::PlayerRig rig;
    rig.PlaceAt({-10, 0, -10});
    engine::GameObject& player = rig.body->gameObject();
    EXPECT_EQ(player.GetComponent<MainGame::Character::ICharacter>(), rig.body);
    auto* agent = player.GetComponent<IDoorsOpening>();
    ASSERT_EQ(agent, rig.body);
    EXPECT_EQ(agent->Priority(), 2);
    EXPECT_FALSE(agent->AutoOpen());
    EXPECT_NEAR(engine::Vector::Distance(agent->Position(), player.transform().position()), 0, 1e-5f);
    EXPECT_NEAR(agent->Position().z, -10, 1e-3f);

    auto& doorway = rig.scenes.ActiveScene().CreateGameObject("Doorway");
    // The box is 2 deep around z = -7, so it spans z -8 to -6, ahead of the player at z = -10. It
    // has to be a trigger, or it would block the walk.
    doorway.transform().SetPosition({-10, 1, -7});
    auto& volume = doorway.AddComponent<engine::BoxCollider>();
    volume.SetSize({2, 2, 2});
    volume.SetIsTrigger(true);
    auto& trigger = doorway.AddComponent<MainGame::Interaction::DoorsAgentTrigger>();
    std::vector<IDoorsOpening*> entered, left;
    trigger.OnCharacterEnter.Subscribe([&](IDoorsOpening& a) { entered.push_back(&a); });
    trigger.OnCharacterExit.Subscribe([&](IDoorsOpening& a) { left.push_back(&a); });

    rig.Stick(1, 0);  // straight on (+Z) through the doorway
    // At speed 4, 0.7 s covers about 2.8, which puts the player near z = -7.2, inside the volume.
    rig.StepSeconds(0.7);
    ASSERT_EQ(entered, std::vector<IDoorsOpening*>{agent});
    EXPECT_TRUE(left.empty());
    // After 1.6 s in all the player has walked about 6.4, to around z = -3.6, clear of the far
    // side.
    rig.StepSeconds(0.9);
    EXPECT_GT(rig.Feet().z, -5);
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_EQ(left, std::vector<IDoorsOpening*>{agent});
}

}  // namespace
