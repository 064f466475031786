// The backpack's items tilt away (60 degrees about x, in 1 s) while a continuous interaction holds the
// player and turn back from wherever the tilt got to when it ends.

#include <gtest/gtest.h>

#include <memory>

#include "engine/math/Math.h"
#include "game/game_state/ContinuousControl.h"
#include "game/player/HideBackpack.h"
#include "support/CameraRig.h"

namespace {

using MainGame::Character::HideBackpack;

// Checks that HideBackpack follows the start and end of a continuous interaction. The control
// announces both, and the tilt then runs over the stepped frames, so a test enters or exits, steps
// the world and measures the backpack's angle. Full turns are given 1.1 s, a little more than they
// take. The interaction here just supplies permissions and ignores being interrupted.
struct Holding final : MainGame::IContinuous {
    std::shared_ptr<MainGame::ContiniousPermissions> Permessions() override { return data.Permissions; }
    void Interrupt() override {}
    MainGame::ContiniousPermissions::Data data;
};

struct BackpackRig : hush_test::CameraRig {
    BackpackRig() {
        // Starts under the look target; the HideBackpack constructor moves it to the rig, so the
        // pose is set before that.
        backpack = &world.Scene().CreateGameObject("BackpackPoint", cameraPoint).transform();
        backpack->SetLocalPosition({0.3f, -0.4f, 0.2f});
        backpack->SetLocalRotation(engine::Rotation::Euler(0, 0, 0));
        hide = std::make_unique<HideBackpack>(*motion, control, *backpack);
    }
    // An angle without sign or axis, which is why the direction of the tilt is checked separately.
    [[nodiscard]] float Tilt() const {
        return engine::Rotation::Angle(backpack->localRotation(), engine::Rotation::identity);
    }

    // Declared before hide, which refers to it and is therefore destroyed first.
    MainGame::ContinuousControl control;
    Holding holding;
    engine::Transform* backpack = nullptr;
    std::unique_ptr<HideBackpack> hide;
};

TEST(HideBackpack, MovesUnderTheRotationRigKeepingItsLocalPose) {
    BackpackRig r;
    EXPECT_EQ(r.backpack->parent(), r.rig);
    const engine::Vector3 local = r.backpack->localPosition();
    EXPECT_NEAR(local.x, 0.3f, 1e-5f);
    EXPECT_NEAR(local.y, -0.4f, 1e-5f);
    EXPECT_NEAR(local.z, 0.2f, 1e-5f);
    EXPECT_NEAR(r.Tilt(), 0, 1e-3f);
}

TEST(HideBackpack, TiltsAwayDuringAContinuousInteractionAndTurnsBackFromHalfWay) {
    BackpackRig r;
    r.control.EnterContinious(r.holding);
    r.world.StepSeconds(1.1);
    EXPECT_NEAR(r.Tilt(), 60, 0.05f);
    const engine::Vector3 euler = engine::Rotation::EulerAngles(r.backpack->localRotation());
    EXPECT_NEAR(euler.x, 60, 0.05f) << "about the x axis";
    r.control.ExitContinious(r.holding);
    r.world.StepSeconds(1.1);
    EXPECT_NEAR(r.Tilt(), 0, 0.05f);

    r.control.EnterContinious(r.holding);
    r.world.StepSeconds(0.5);
    r.control.ExitContinious(r.holding);  // half a second in
    const float halfWay = r.Tilt();
    EXPECT_GT(halfWay, 1);
    EXPECT_LT(halfWay, 59);
    // A single frame is enough: a return that began at the full 60 degrees would show a larger
    // angle here.
    r.world.Step();
    EXPECT_LT(r.Tilt(), halfWay) << "the way back starts from where the tilt had got to";
    r.world.StepSeconds(1.1);
    EXPECT_NEAR(r.Tilt(), 0, 0.05f);
    EXPECT_FALSE(r.hide->IsTurning());
}

TEST(HideBackpack, OnceDisposedItNoLongerFollowsTheInteractions) {
    BackpackRig r;
    r.control.EnterContinious(r.holding);
    r.world.StepSeconds(0.3);
    r.hide->Dispose();
    // Disposing in mid-turn leaves the tilt where it stands, neither finished nor put back.
    const float stopped = r.Tilt();
    EXPECT_FALSE(r.hide->IsTurning());
    r.control.ExitContinious(r.holding);
    // Would start a new tilt if the subscription were still there.
    r.control.EnterContinious(r.holding);
    r.world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(r.Tilt(), stopped);
}

}  // namespace
