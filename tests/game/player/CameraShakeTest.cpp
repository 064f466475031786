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

// Drives a CameraShake over a real animator and checks both sides: the values the component
// reports and what reaches the animator's parameters and states. The rig puts the animator, the
// extension that plays one-shot states and the shake on one object, in that order, because each is
// handed the ones before it. Sway and bob travel as the floats "Drunk" and "MoveSpeed", while a
// fall or shock goes through the extension and returns a task that completes when its state is
// over, replaced or cancelled. The last test builds its own controller, as it needs transitions
// and clip events.
struct ShakeRig {
    ShakeRig() {
        auto controller = std::make_shared<engine::AnimatorController>();
        // These names have to match the parameters the shake writes, which the tests read back
        // with GetFloat.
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
    // The state on layer 0, the controller's one layer.
    [[nodiscard]] std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    // Owns the scene and with it the object and components that the raw pointers below refer to.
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
    // Half-way in time, the value is just bounded on both sides, so the test does not depend on
    // the easing curve.
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 1);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Drunk"), half);
    // 1.1 s in all, past the one-second fade, so the target is reached exactly and the fade is
    // over.
    r.world.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(r.shake->Drunk(), 1);
    EXPECT_FALSE(r.shake->IsDrunkFading());

    r.shake->TweenDrunk(0, 2.5f);
    r.world.StepSeconds(0.5);
    EXPECT_LT(r.shake->Drunk(), 1);
    // Two of the fade's 2.5 seconds are still to run. If it were left alive, the second stepped
    // below would pull the value away from 0.3.
    r.shake->SetDrunk(0.3f);
    r.world.StepSeconds(1);
    EXPECT_FLOAT_EQ(r.shake->Drunk(), 0.3f);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("Drunk"), 0.3f);
}

TEST(CameraShake, AShockPlaysItsStateOnceAndASecondShockOrAFallMeanwhileCompletesAtOnce) {
    ShakeRig r;
    auto shock = r.shake->ElectricShockAnimation({});
    EXPECT_FALSE(shock.IsCompleted());
    // The state changes within the call, before any frame is stepped.
    EXPECT_EQ(r.State(), "Shock");
    EXPECT_TRUE(r.shake->ElectricShockAnimation({}).IsCompleted());
    EXPECT_TRUE(r.shake->FallAnimation({}).IsCompleted());
    // 0.3 of the shock's 0.5 seconds: the two refused requests have not cut it short.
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
    // 0.1 s is less than the fall's own length of 0.3 s, so its task can be complete here just
    // because the shock replaced it.
    r.world.StepSeconds(0.1);
    EXPECT_TRUE(fall.IsCompleted());
    EXPECT_FALSE(shock.IsCompleted());
    r.world.StepSeconds(0.5);
    EXPECT_TRUE(shock.IsCompleted());

    engine::CancellationTokenSource source;
    // The shock before has finished by now; while it played, this call would have completed at
    // once and the cancel would have proved nothing.
    auto cancelled = r.shake->ElectricShockAnimation(source.Token());
    source.Cancel();
    // The cancel is given one frame to take effect, far less than the 0.5 s the state would last.
    r.world.Step();
    EXPECT_TRUE(cancelled.IsCompleted());
}

// Which one-shot animation a fall or a shock plays, by what the extra animation plays when it is asked.
TEST(CameraShake, AFallWaitsForNothingAndAShockOnlyForItself) {
    enum class Shake { Fall, Shock };
    struct Case {
        const char* playing;  // "" for idle
        Shake asked;
        // Tells a refused request from one that started: it is read before another frame is
        // stepped.
        bool completesAtOnce;
        const char* stateAfter;
    };
    const Case cases[] = {
        {"", Shake::Fall, false, "Fall"},      {"", Shake::Shock, false, "Shock"},
        {"Fall", Shake::Fall, true, "Fall"},   {"Fall", Shake::Shock, false, "Shock"},
        {"Shock", Shake::Fall, true, "Shock"}, {"Shock", Shake::Shock, true, "Shock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("playing '") + c.playing + "', asked " +
                     (c.asked == Shake::Fall ? "fall" : "shock"));
        ShakeRig r;
        // Already complete, so that the rows starting from idle pass the last check on it as well.
        engine::Task<> first = engine::CompletedTask();
        if (std::string(c.playing) == "Fall") first = r.shake->FallAnimation({});
        if (std::string(c.playing) == "Shock") first = r.shake->ElectricShockAnimation({});
        r.world.Step();
        auto asked =
            c.asked == Shake::Fall ? r.shake->FallAnimation({}) : r.shake->ElectricShockAnimation({});
        EXPECT_EQ(asked.IsCompleted(), c.completesAtOnce);
        EXPECT_EQ(r.State(), c.stateAfter);
        EXPECT_EQ(r.extra->AnimatorStateName(), c.stateAfter);
        // Longer than the fall and the shock together, 0.3 + 0.5 = 0.8 s, so whatever was started
        // has ended.
        r.world.StepSeconds(1.2);
        EXPECT_TRUE(asked.IsCompleted());
        EXPECT_TRUE(first.IsCompleted());
        EXPECT_FALSE(r.extra->Played());
    }
}

TEST(CameraShake, TheBobSpeedIsClampedToZeroToOneAndFrozenWhileDisabled) {
    struct Case {
        float velocity;
        bool enabled;
        float expected;
    };
    const Case cases[] = {
        {1.7f, true, 1}, {-0.2f, true, 0}, {0.45f, true, 0.45f}, {0, true, 0},
        {1, true, 1},    {0.7f, false, 0}, {-3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "Move(" << c.velocity << "), enabled " << c.enabled);
        ShakeRig r;
        // Disabled before the move, so a velocity of 0.7 must be dropped and not stored.
        if (!c.enabled) r.shake->Disable();
        r.shake->Move(c.velocity);
        EXPECT_FLOAT_EQ(r.shake->ShakeSpeed(), c.expected);
        EXPECT_FLOAT_EQ(r.shake->MoveSpeed(), c.expected);
        EXPECT_FLOAT_EQ(r.animator->GetFloat("MoveSpeed"), c.expected);
    }

    ShakeRig r;
    r.shake->Move(0.8f);
    r.shake->Disable();
    EXPECT_FLOAT_EQ(r.animator->GetFloat("MoveSpeed"), 0) << "disabling stops the bob";
    // The animator is switched off along with the shake, after the zero has been written to it.
    EXPECT_FALSE(r.animator->enabled());
    r.shake->Move(0.8f);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("MoveSpeed"), 0);
    r.shake->Enable();
    EXPECT_TRUE(r.animator->enabled());
    r.shake->Move(0.8f);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("MoveSpeed"), 0.8f);
    // Switching the component itself off has to have the same effect as Disable.
    r.shake->SetEnabled(false);
    EXPECT_FLOAT_EQ(r.animator->GetFloat("MoveSpeed"), 0) << "a disabled component leaves the bob at rest";
}

// A head bob whose walking clip (0.5 s, looping) beats a step at its start and half-way, walked into from
// rest above a "MoveSpeed" of 0.1.
TEST(CameraShake, TheWalkingClipsStepEventsAreTheStepsWhileTheBobIsEnabled) {
    hush_test::World world;
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->parameters = {{"MoveSpeed", engine::AnimatorControllerParameterType::Float, 0},
                              {"Drunk", engine::AnimatorControllerParameterType::Float, 0}};
    auto when = [](const char* destination, engine::AnimatorConditionMode mode) {
        engine::AnimatorStateTransition transition;
        transition.destination = destination;
        // One threshold serves both ways: above 0.1 the bob walks, below it the bob goes back to
        // idle.
        transition.conditions = {{mode, "MoveSpeed", 0.1f}};
        return transition;
    };
    auto step = [](float time) {
        engine::AnimationEvent event;
        event.time = time;
        // The event reaches the shake by this name, the same Step that other tests call directly.
        event.function = "Step";
        return event;
    };
    engine::AnimatorState idle;
    idle.name = "Idle";
    idle.loop = true;
    idle.transitions = {when("Walk", engine::AnimatorConditionMode::Greater)};
    engine::AnimatorState walk;
    walk.name = "Walk";
    walk.length = 0.5f;
    walk.loop = true;
    // Times are fractions of the clip: on 0.5 s they fall at 0.125 s and 0.375 s of each loop.
    walk.events = {step(0.25f), step(0.75f)};
    walk.transitions = {when("Idle", engine::AnimatorConditionMode::Less)};
    controller->layers = {{"Base", 1, false, "Idle", {idle, walk}}};
    engine::GameObject& object = world.Scene().CreateGameObject("Bob");
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(controller);
    auto& shake = object.AddComponent<CameraShake>(engine::Ref<engine::Animator>(&animator),
                                                   engine::Ref<AnimatorExtension>());
    int steps = 0;
    auto counting = shake.OnStep.Connect([&] { ++steps; });

    world.StepSeconds(1);
    EXPECT_EQ(steps, 0) << "no steps at rest";
    shake.Move(1);
    world.StepSeconds(1);
    // Two loops of 0.5 s with two steps in each.
    EXPECT_EQ(steps, 4);
    shake.Disable();
    world.StepSeconds(1);
    EXPECT_EQ(steps, 4);
    shake.Enable();
    shake.Move(1);
    world.StepSeconds(1);
    // The second after enabling brings three or four more steps, depending on where in the clip
    // the walk picks up.
    EXPECT_GE(steps, 7);
    EXPECT_LE(steps, 8);
    shake.Move(0);
    // Leaves time for the change to idle. A step may still fall in it, so the count is taken
    // afterwards.
    world.StepSeconds(0.1);
    const int atRest = steps;
    world.StepSeconds(1);
    EXPECT_EQ(steps, atRest);
}

}  // namespace
