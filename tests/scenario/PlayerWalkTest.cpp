// The player walks the test scene on a scripted stick: camera-relative walking, sliding along a wall,
// the step climbed and the block not, a fall reported, and the strongest slow-down alone counting.

#include <gtest/gtest.h>

#include <memory>

#include "../game/player/PlayerRig.h"
#include "engine/input/InputManager.h"
#include "engine/input/InputMapping.h"
#include "engine/input/InputScript.h"

namespace {

using engine::Vector3;

class PlayerWalk : public ::testing::Test {
protected:
    PlayerWalk() {
        auto mapping = std::make_shared<engine::InputMapping>();
        mapping->actions = {{"MovementForward", engine::InputActionType::Axis, 0, 1},
                            {"MovementSide", engine::InputActionType::Axis, 0, 1}};
        input.Configure(mapping);
        rig.driver->move = [this] {
            engine::Player& stick = input.GetPlayer(0);
            rig.body->Move(stick.GetAxis("MovementForward"), stick.GetAxis("MovementSide"));
        };
    }
    // Holds the stick from the next frame on (the stick stays held through the PlaceAt that follows).
    void Hold(float forward, float side) {
        input.Play(
            engine::InputScript().SetAxis(0, "MovementForward", forward).SetAxis(0, "MovementSide", side));
    }

    hush_test::PlayerRig rig;
    engine::InputManager input{rig.app};
};

TEST_F(PlayerWalk, WalksTheTestScene) {
    int falls = 0;
    rig.body->OnFall.Subscribe([&] { ++falls; });

    // Camera-relative: with the camera turned right, forward walks along +X.
    rig.PlaceAt({-10, 0, -10});
    rig.camera->SetRotation(engine::Rotation::Euler(0, 90, 0));
    Hold(1, 0);
    rig.StepSeconds(1.0);
    EXPECT_NEAR(rig.Feet().x, -6, 0.2f);
    EXPECT_NEAR(rig.Feet().z, -10, 0.05f);

    // Into the wall at 45 degrees: stopped at its face, sliding on along it.
    rig.camera->SetRotation(engine::Rotation::Euler(0, 45, 0));
    rig.PlaceAt({3, 0, -10});
    Hold(1, 0);
    rig.StepSeconds(1.5);
    EXPECT_LT(rig.Feet().x, 4.75f - 0.39f);
    EXPECT_GT(rig.Feet().z, -10 + 2.0f) << "slides along the wall";

    // Up the 0.2 m step, but not onto the 0.5 m block.
    rig.camera->SetRotation(engine::Rotation::Euler(0, 0, 0));
    rig.PlaceAt({0, 0, 3});
    Hold(1, 0);
    rig.StepSeconds(0.5);
    EXPECT_NEAR(rig.Feet().y, 0.2f, 0.05f);
    rig.PlaceAt({-3, 0, 0});
    Hold(0, -1);
    rig.StepSeconds(1.5);
    EXPECT_GT(rig.Feet().x, -5 + 0.39f);
    EXPECT_LT(rig.Feet().y, 0.05f);
    EXPECT_EQ(falls, 0);

    // Off the 3 m ledge: the landing is a fall.
    rig.PlaceAt({-20, 3, 0});
    Hold(0, 1);
    rig.StepSeconds(1.5);
    EXPECT_EQ(falls, 1);
    EXPECT_LT(rig.Feet().y, 0.05f);

    // Crouched with a heavy item: half speed, not a quarter.
    rig.PlaceAt({-10, 0, 10});
    rig.body->Crouch();
    rig.body->SetHeaviItem(true);
    const Vector3 start = rig.Feet();
    Hold(1, 0);
    rig.StepSeconds(1.0);
    EXPECT_NEAR(rig.Feet().z - start.z, 2, 0.15f);
}

}  // namespace
