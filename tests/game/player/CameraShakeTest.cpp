// The camera shake's "drunk" sway and its one-shot animations, over a head-bob animator whose "Shock" and
// "Fall" states each play once (half a second and a third of one).

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "game/core/animation/AnimatorExtension.h"
#include "game/player/CameraShake.h"
#include "support/World.h"

namespace {

using MainGame::Animations::AnimatorExtension;
using MainGame::Character::CameraShake;

struct ShakeRig {
    ShakeRig() {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->parameters = {{"MoveSpeed", engine::AnimatorControllerParameterType::Float, 0},
                                  {"Drunk", engine::AnimatorControllerParameterType::Float, 0}};
        engine::AnimatorState idle;
        idle.name = "Idle";
        idle.loop = true;
        engine::AnimatorState shock;
        shock.name = "Shock";
        shock.length = 0.5f;
        engine::AnimatorState fall;
        fall.name = "Fall";
        fall.length = 0.3f;
        controller->layers = {{"Base", 1, false, "Idle", {idle, shock, fall}}};
        engine::GameObject& object = world.Scene().CreateGameObject("Rig");
        animator = &object.AddComponent<engine::Animator>();
        animator->SetController(controller);
        extra = &object.AddComponent<AnimatorExtension>(engine::Ref<engine::Animator>(animator));
        shake = &object.AddComponent<CameraShake>(engine::Ref<engine::Animator>(animator),
                                                  engine::Ref<AnimatorExtension>(extra));
    }
    [[nodiscard]] std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    hush_test::World world;
    engine::Animator* animator = nullptr;
    AnimatorExtension* extra = nullptr;
    CameraShake* shake = nullptr;
};

TEST(CameraShake, TheDrunkSwayFadesFromWhereItIsAndASetKillsTheFade) {
    ShakeRig r;
    r.shake->TweenDrunk(1, 1);
    r.world.StepSeconds(0.5);
    const float half = r.shake->Drunk();
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Drunk"), half);
    r.world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(r.shake->Drunk(), 1);
    EXPECT_FALSE(r.shake->IsDrunkFading());

    r.shake->TweenDrunk(0, 2.5f);
    r.world.StepSeconds(0.5);
    EXPECT_LT(r.shake->Drunk(), 1);
    r.shake->SetDrunk(0.3f);
    r.world.StepSeconds(1);
    EXPECT_FLOAT_EQ(r.shake->Drunk(), 0.3f);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Drunk"), 0.3f);
}

TEST(CameraShake, AShockPlaysItsStateOnceAndASecondShockOrAFallMeanwhileCompletesAtOnce) {
    ShakeRig r;
    auto shock = r.shake->ElectricShockAnimation({});
    EXPECT_FALSE(shock.IsCompleted());
    EXPECT_EQ(r.State(), "Shock");
    EXPECT_TRUE(r.shake->ElectricShockAnimation({}).IsCompleted());
    EXPECT_TRUE(r.shake->FallAnimation({}).IsCompleted());
    r.world.StepSeconds(0.3);
    EXPECT_FALSE(shock.IsCompleted());
    r.world.StepSeconds(0.3);
    EXPECT_TRUE(shock.IsCompleted());
    EXPECT_FALSE(r.extra->Played());
}

TEST(CameraShake, AShockDuringTheFallTakesOverAndACancelledShockEndsAtOnce) {
    ShakeRig r;
    auto fall = r.shake->FallAnimation({});
    EXPECT_EQ(r.State(), "Fall");
    auto shock = r.shake->ElectricShockAnimation({});
    EXPECT_EQ(r.State(), "Shock");
    r.world.StepSeconds(0.1);
    EXPECT_TRUE(fall.IsCompleted());
    EXPECT_FALSE(shock.IsCompleted());
    r.world.StepSeconds(0.5);
    EXPECT_TRUE(shock.IsCompleted());

    engine::CancellationTokenSource source;
    auto cancelled = r.shake->ElectricShockAnimation(source.Token());
    source.Cancel();
    r.world.Step();
    EXPECT_TRUE(cancelled.IsCompleted());
}

}  // namespace
