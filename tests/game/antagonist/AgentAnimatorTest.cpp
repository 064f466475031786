/*
 * Drives an AgentAnimator on an object instantiated from the "Agent" template and checks what
 * reaches the engine's Animator: parameters, states, cross-fades, the rig weight and the tasks its
 * waits return. The fixture sets up a world and content for each test and keeps pointers to the
 * components. A test gives commands through the driver, steps the world where frames matter, and
 * reads the animator or the driver's flags back. Parameter writes are checked straight after a
 * command, while a wait on a clip or an interrupted wait gets steps first. Some tests fire a
 * clip's event by hand instead of playing the clip.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/IAgentSpeed.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/animation/AnimationContent.h"
#include "game/interaction/IAgentWakeUpInteraction.h"
#include "support/World.h"

// A named namespace: the other files of this test program share the unity build's anonymous one.
namespace agent_animator_test {

using MainGame::AntagonistBrain::AgentAnimator;
using CatchPose = AgentAnimator::CatchPose;
using InteractionPose = AgentAnimator::InteractionPose;
using EnemyStunType = AgentAnimator::EnemyStunType;

// The body: how fast the antagonist moves, as the test says.
class AgentSpeedStub final : public engine::Behaviour, public MainGame::AntagonistBrain::IAgentSpeed {
public:
    HUSH_CLONABLE(AgentSpeedStub)
    [[nodiscard]] float CurrentSpeed() const override { return speed; }
    // Public so that a test can change it between steps; its effect on the blend and on Run shows
    // after the next step.
    float speed = 0;
};

class AgentWakeUpStub final : public engine::Behaviour,
                              public MainGame::Interaction::IAgentWakeUpInteraction {
public:
    HUSH_CLONABLE(AgentWakeUpStub)
    void ActivateInteraction() override { ++activations; }
    // A count rather than a flag, so that a doubled call would show as well as a missing one.
    int activations = 0;
};

// The animator's parameters by name (triggers left out), to compare before and after.
std::vector<std::pair<std::string, float>> Parameters(const engine::Animator& animator) {
    std::vector<std::pair<std::string, float>> values;
    for (int i = 0; i < animator.parameterCount(); ++i) {
        const auto& p = animator.GetParameter(i);
        switch (p.type) {
            case engine::AnimatorControllerParameterType::Float:
                values.emplace_back(p.name, animator.GetFloat(p.name));
                break;
            case engine::AnimatorControllerParameterType::Int:
                // Integers and bools become floats so that one pair type holds them all and two
                // snapshots compare with ==, names and order included. The pose numbers are small
                // enough for a float to hold exactly.
                values.emplace_back(p.name, static_cast<float>(animator.GetInteger(p.name)));
                break;
            case engine::AnimatorControllerParameterType::Bool:
                values.emplace_back(p.name, animator.GetBool(p.name) ? 1.0f : 0.0f);
                break;
            case engine::AnimatorControllerParameterType::Trigger:
                break;
        }
    }
    return values;
}

// SetActionBools returns names in this order, so an expected list with more than one name would
// have to follow it. Run is left out because the speed drives it, not a command. The tests both
// write and read these names, so an added one has to be a bool of the Agent's animator.
const std::vector<std::string> kActionBools = {"Idle",      "Move",       "Catch",   "Stun",     "Climb",
                                               "ClimbPeak", "JumpingOff", "Landing", "IsInTrap", "LockState"};

class AgentAnimatorTest : public ::testing::Test {
protected:
    AgentAnimatorTest() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/animation");
        engine::RegisterAnimationContent();
        engine::Navigation::RegisterContent();
        engine::Content::RegisterComponent<AgentSpeedStub>("AgentSpeedStub");
        engine::Content::RegisterComponent<AgentWakeUpStub>("AgentWakeUpStub");
        MainGame::AntagonistBrain::RegisterAntagonistAnimationContent();
        // The registrations above come first because the template's components are created from
        // the registered types.
        object = &engine::Content::Instantiate(*engine::Content::LoadTemplate("Agent"));
        driver = object->GetComponent<AgentAnimator>();
        animator = object->GetComponent<engine::Animator>();
        body = object->GetComponent<AgentSpeedStub>();
    }

    // Layer 0's current state. While a cross-fade runs, its target is in GetNextAnimatorStateInfo
    // instead, so the tests that check the start of a fade read that one.
    [[nodiscard]] std::string State() const { return animator->GetCurrentAnimatorStateInfo(0).name; }
    [[nodiscard]] std::vector<std::string> SetActionBools() const {
        std::vector<std::string> set;
        for (const auto& name : kActionBools) {
            if (animator->GetBool(name)) set.push_back(name);
        }
        return set;
    }
    // Steps until `done` holds, at most `seconds`; the seconds it took (or -1).
    double StepUntil(const std::function<bool()>& done, double seconds) {
        // The condition is checked before each step, so one that already holds returns 0 and
        // leaves the world untouched. The -1 of a timeout fails the callers' lower bounds and
        // nearness checks without a separate test.
        for (double t = 0; t <= seconds; t += hush_test::World::kFrame) {
            if (done()) return t;
            world.Step();
        }
        return -1;
    }

    // Declared first, so it exists before the constructor body instantiates the template. The
    // pointers below own nothing; the objects belong to the world.
    hush_test::World world;
    engine::GameObject* object = nullptr;
    AgentAnimator* driver = nullptr;
    engine::Animator* animator = nullptr;
    AgentSpeedStub* body = nullptr;
};

// ---- Commands and the reset.

TEST_F(AgentAnimatorTest, EveryCommandAsksForItsOwnActionAlone) {
    struct Case {
        const char* name;
        std::function<void(AgentAnimator&)> command;
        std::vector<std::string> set;
    };
    const std::vector<Case> cases = {
        {"Move", [](AgentAnimator& a) { a.Move(); }, {"Move"}},
        {"Idle", [](AgentAnimator& a) { a.Idle(0.1f); }, {}},
        {"PlayLookAround", [](AgentAnimator& a) { a.PlayLookAround(); }, {"Idle"}},
        {"Catch", [](AgentAnimator& a) { a.Catch(CatchPose::Barrel); }, {"Catch"}},
        {"Stun", [](AgentAnimator& a) { a.Stun(EnemyStunType::SleepingSpray); }, {"Stun"}},
        {"Climb", [](AgentAnimator& a) { a.Climb(); }, {"Climb"}},
        {"JumpingOff", [](AgentAnimator& a) { a.JumpingOff(); }, {"JumpingOff"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting with all ten bools true shows what a command clears as well as what it sets:
        // Move has to bring them down to Move alone. Idle leaves none set, because it reaches its
        // state by a cross-fade and not through a bool.
        for (const auto& name : kActionBools) animator->SetBool(name, true);
        c.command(*driver);
        EXPECT_EQ(SetActionBools(), c.set);
    }
}

// Each kind of pose has its own integer parameter, so the 4 in IdlePose and the 4 in CatchPose are
// unrelated. The numbers are a contract with the animator's content: changing one in the driver
// means changing the other side too.
TEST_F(AgentAnimatorTest, PosesAreWrittenAsTheirAnimatorNumbers) {
    driver->PlayInteraction(InteractionPose::LookOutRight);
    EXPECT_EQ(animator->GetInteger("IdlePose"), 4);
    driver->Catch(CatchPose::Barrel);
    EXPECT_EQ(animator->GetInteger("CatchPose"), 4);
    driver->Stun(EnemyStunType::SleepingSpray);
    EXPECT_EQ(animator->GetInteger("StunPose"), 2);
    driver->SetStunDuration(1.25f);
    // 1.25 is exact in binary, so plain equality holds.
    EXPECT_EQ(animator->GetFloat("TrapDuration"), 1.25f);
}

TEST_F(AgentAnimatorTest, AStunLastsUntilTheNextCommand) {
    const std::vector<std::pair<const char*, std::function<void(AgentAnimator&)>>> later = {
        {"Move", [](AgentAnimator& a) { a.Move(); }},
        {"Idle", [](AgentAnimator& a) { a.Idle(0); }},
        {"PlayInteraction", [](AgentAnimator& a) { a.PlayInteraction(InteractionPose::Eats); }},
        {"Catch", [](AgentAnimator& a) { a.Catch(CatchPose::Catch); }},
        {"Climb", [](AgentAnimator& a) { a.Climb(); }},
        {"JumpingOff", [](AgentAnimator& a) { a.JumpingOff(); }},
    };
    for (const auto& [name, command] : later) {
        SCOPED_TRACE(name);
        // Stunned anew on each pass, because the command of the pass before has ended the last
        // stun. No step is taken: the stun has to end inside the command's own call.
        driver->Stun(EnemyStunType::SleepingSpray);
        EXPECT_TRUE(driver->IsStunned());
        EXPECT_EQ(driver->StunType(), EnemyStunType::SleepingSpray);
        command(*driver);
        EXPECT_FALSE(driver->IsStunned());
    }
}

TEST_F(AgentAnimatorTest, IdleCrossFadesToTheIdleState) {
    driver->Idle(0.25f);
    // Read without a step, so the fade has to have begun when Idle returns; its target is then the
    // next state and not yet the current one.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Idle"));
}

// ---- Pose lookups.

TEST_F(AgentAnimatorTest, AMissingPoseFailsBeforeAnythingChanges) {
    struct Case {
        const char* name;
        std::function<void(AgentAnimator&)> command;
        std::string message;  // empty: any text
    };
    // The first two are named poses for which no number is found, and their message is part of the
    // check. The last two are cast from plain numbers, and there any engine exception will do.
    const std::vector<Case> cases = {
        {"catch", [](AgentAnimator& a) { a.Catch(CatchPose::Locker); }, "Cannot get index by catch pose"},
        {"stun", [](AgentAnimator& a) { a.Stun(EnemyStunType::Brick); }, "Cannot get index by stun pose"},
        {"interaction", [](AgentAnimator& a) { a.PlayInteraction(static_cast<InteractionPose>(7)); }, ""},
        {"stun type", [](AgentAnimator& a) { a.Stun(static_cast<EnemyStunType>(5)); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Stun leaves a climb running, so this order makes both Climbing and IsStunned true. A
        // command that reset its state before looking the pose up would lose at least one of them.
        driver->Climb();
        driver->Stun(EnemyStunType::StickyTrap);
        const auto before = Parameters(*animator);
        try {
            c.command(*driver);
            ADD_FAILURE() << "no exception";
        } catch (const engine::Exception& error) {
            if (!c.message.empty()) {
                EXPECT_EQ(std::string(error.what()), c.message);
            }
        }
        // The lookup has to come before the first write. A half-applied command would show here,
        // for example as a Stun bool already cleared although no new action was set.
        EXPECT_EQ(Parameters(*animator), before);
        EXPECT_TRUE(driver->IsStunned());
        EXPECT_TRUE(driver->Climbing());
    }
}

TEST_F(AgentAnimatorTest, AnInteractionWithAMissingPoseFailsItsCaller) {
    // The call itself returns normally and the failure travels in the task, so a caller meets the
    // exception when it takes the result. The task is finished without a step, as there is nothing
    // to wait for.
    auto wait = driver->Interaction(static_cast<InteractionPose>(7), {});
    ASSERT_TRUE(wait.IsCompleted());
    EXPECT_THROW(wait.GetResult(), engine::KeyNotFoundException);
}

// ---- The waits.

TEST_F(AgentAnimatorTest, ALookAroundEndsWithItsClipOrWithTheNextCommand) {
    for (const bool interrupt : {false, true}) {
        SCOPED_TRACE(interrupt ? "Move" : "clip event");
        // Both passes begin from Move, so the second doesn't inherit the look-around state in
        // which the first ended.
        driver->Move();
        world.Step(2);
        auto wait = driver->Interaction(InteractionPose::LookAround, {});
        EXPECT_TRUE(driver->LookAround());
        EXPECT_TRUE(animator->GetBool("Idle"));
        EXPECT_EQ(animator->GetInteger("IdlePose"), 0);
        // Half a second in, the clip is playing but its event is still ahead, so the wait must be
        // open. This also makes sure that the interruption below hits a running clip and not one
        // about to start.
        world.StepSeconds(0.5);
        EXPECT_EQ(State(), "LookAround");
        EXPECT_FALSE(wait.IsCompleted());
        if (interrupt) {
            driver->Move();
            // The wait gets one step to notice that its flag is gone.
            world.Step();
            EXPECT_TRUE(wait.IsCompleted());
        } else {
            // The clip's event at 0.9 of its second.
            EXPECT_NEAR(StepUntil([&] { return wait.IsCompleted(); }, 1.0), 0.4, 0.05);
        }
        // An interruption is a normal end: the task carries no fault in either pass, so a caller
        // can't tell from a fault whether the clip played out.
        EXPECT_FALSE(wait.IsFaulted());
        EXPECT_FALSE(driver->LookAround());
    }
}

TEST_F(AgentAnimatorTest, EachInteractionPoseWaitsForItsOwnEvent) {
    struct Case {
        InteractionPose pose;
        const char* event;
        // The getter of the flag that this pose raises, kept as a member pointer so that one loop
        // can serve all the poses.
        bool (AgentAnimator::*flag)() const;
    };
    const std::vector<Case> cases = {
        {InteractionPose::LookAround, "OnLookAroundEnded", &AgentAnimator::LookAround},
        {InteractionPose::CrouchLook, "OnSitLookingEnded", &AgentAnimator::LookAroundSit},
        {InteractionPose::LookAroundFast, "OnFastLookingEnded", &AgentAnimator::LookAroundFast},
        {InteractionPose::LookOutLeft, "OnLookOutLeftEnded", &AgentAnimator::LookOutLeft},
        {InteractionPose::LookOutRight, "OnLookOutRightEnded", &AgentAnimator::LookOutRight},
        {InteractionPose::Eats, "OnFinalEnded", &AgentAnimator::Final},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        auto wait = driver->Interaction(c.pose, {});
        EXPECT_TRUE((driver->*c.flag)());
        for (const auto& other : cases) {
            // The five events of the other poses come first. A handler that cleared the wrong
            // flag, or all of them, would end the wait too early and fail the check after the
            // step. Comparing addresses works because both loops refer to elements of the same
            // vector.
            if (&other != &c) animator->FireEvent(other.event);
        }
        world.Step();
        EXPECT_FALSE(wait.IsCompleted());
        animator->FireEvent(c.event);
        world.Step();
        EXPECT_TRUE(wait.IsCompleted());
        EXPECT_FALSE((driver->*c.flag)());
    }
}

TEST_F(AgentAnimatorTest, APoseWithoutAFlagEndsTheInteractionAtOnce) {
    // Pose 9 has an animator number, unlike pose 7 in the test of the missing pose, but no flag
    // belongs to it. With no flag to wait on, the task is finished when the call returns, and the
    // pose is still written.
    auto wait = driver->Interaction(static_cast<InteractionPose>(9), {});
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_FALSE(wait.IsFaulted());
    EXPECT_EQ(animator->GetInteger("IdlePose"), 9);
}

TEST_F(AgentAnimatorTest, ClimbingLandingAndStandingEndWithTheirClips) {
    driver->Climb();
    // Asking for the end of the climb adds ClimbPeak and leaves Climb set; the climb itself is
    // over only when the peak clip has played.
    auto climb = driver->CompleteClimbing({});
    EXPECT_TRUE(animator->GetBool("Climb"));
    EXPECT_TRUE(animator->GetBool("ClimbPeak"));
    // The lower bound is the point here: the wait has to last as long as the clip instead of
    // ending at once.
    EXPECT_GT(StepUntil([&] { return climb.IsCompleted(); }, 1.0), 0.4);
    EXPECT_EQ(State(), "ClimbPeak");
    EXPECT_FALSE(driver->Climbing());

    driver->Move();
    world.Step(2);
    driver->JumpingOff();
    EXPECT_TRUE(driver->Flying());
    // Landing swaps the two bools during the call, while the end of the flight is checked once the
    // landing clip is through.
    auto land = driver->Landing({});
    EXPECT_FALSE(animator->GetBool("JumpingOff"));
    EXPECT_TRUE(animator->GetBool("Landing"));
    EXPECT_GT(StepUntil([&] { return land.IsCompleted(); }, 1.0), 0.2);
    EXPECT_EQ(State(), "Land");
    EXPECT_FALSE(driver->Flying());

    auto stand = driver->EatsStand({});
    EXPECT_TRUE(driver->EatsStanding());
    // EatsStand starts a cross-fade of its own, so the target shows as the next state before any
    // step.
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("EatsStand"));
    EXPECT_GT(StepUntil([&] { return stand.IsCompleted(); }, 1.0), 0.4);
    EXPECT_FALSE(driver->EatsStanding());
    for (auto* task : {&climb, &land, &stand}) EXPECT_FALSE(task->IsFaulted());
}

TEST_F(AgentAnimatorTest, AClimbEndsOnlyWithWhatEndsTheClimb) {
    struct Case {
        const char* name;
        std::function<void(AgentAnimator&)> command;
        // Whether the command ends a climb that is being waited for.
        bool ends;
    };
    // Move clears the Climb bool, as the test of the commands shows, and still leaves the wait
    // open: the climb doesn't end just because its parameter is gone.
    const std::vector<Case> cases = {
        {"Catch", [](AgentAnimator& a) { a.Catch(CatchPose::Catch); }, true},
        {"PlayInteraction", [](AgentAnimator& a) { a.PlayInteraction(InteractionPose::LookAround); }, true},
        {"DropLinkingProperties", [](AgentAnimator& a) { a.DropLinkingProperties(); }, true},
        {"Move", [](AgentAnimator& a) { a.Move(); }, false},
        {"Stun", [](AgentAnimator& a) { a.Stun(EnemyStunType::StickyTrap); }, false},
        {"DropParameters", [](AgentAnimator& a) { a.DropParameters(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        driver->Climb();
        auto wait = driver->CompleteClimbing({});
        // One step with the wait already open, so that the command meets a running wait and not
        // one that has just been made.
        world.Step();
        c.command(*driver);
        world.Step();
        EXPECT_EQ(wait.IsCompleted(), c.ends);
        // Ends the climb for the cases that left it open; otherwise their wait and the Climbing
        // flag would run on into the next case.
        driver->DropLinkingProperties();
        world.Step();
    }
}

TEST_F(AgentAnimatorTest, ACancelledTokenLeavesEverythingAsItWas) {
    const std::vector<
        std::pair<const char*, std::function<engine::Task<>(AgentAnimator&, engine::CancellationToken)>>>
        waits = {
            {"Interaction",
             [](AgentAnimator& a, engine::CancellationToken t) {
                 return a.Interaction(InteractionPose::Eats, t);
             }},
            {"CompleteClimbing",
             [](AgentAnimator& a, engine::CancellationToken t) { return a.CompleteClimbing(t); }},
            {"Landing", [](AgentAnimator& a, engine::CancellationToken t) { return a.Landing(t); }},
            {"EatsStand", [](AgentAnimator& a, engine::CancellationToken t) { return a.EatsStand(t); }},
        };
    engine::CancellationTokenSource cancelled;
    // Cancelled before the first wait starts, so each call meets a token that is cancelled from
    // the outset and has to give up before it writes anything.
    cancelled.Cancel();
    for (const auto& [name, start] : waits) {
        SCOPED_TRACE(name);
        // Climb and then Stun sets both flags, which gives a wait that wrongly reset the state
        // something to lose.
        driver->Climb();
        driver->Stun(EnemyStunType::StickyTrap);
        const auto before = Parameters(*animator);
        auto wait = start(*driver, cancelled.Token());
        EXPECT_TRUE(wait.IsCompleted());
        EXPECT_FALSE(wait.IsFaulted());
        EXPECT_EQ(Parameters(*animator), before);
        EXPECT_TRUE(driver->IsStunned());
        EXPECT_TRUE(driver->Climbing());
        // Final is the flag raised by the Eats pose and EatsStanding the one raised by EatsStand;
        // a call that gave up must raise neither.
        EXPECT_FALSE(driver->Final());
        EXPECT_FALSE(driver->EatsStanding());
        // The world isn't stepped in this test, so the parameters can't have started a transition.
        // One seen here would come from a cross-fade such as the one EatsStand starts.
        EXPECT_FALSE(animator->IsInTransition(0));
    }
}

TEST_F(AgentAnimatorTest, AWaitEndsAsCancelledWhenItsTokenIsCancelledOrItsDriverGoes) {
    engine::CancellationTokenSource source;
    driver->Climb();
    auto climb = driver->CompleteClimbing(source.Token());
    world.Step();
    // The wait ends as cancelled within this call; no step follows before the check.
    source.Cancel();
    EXPECT_TRUE(climb.IsCanceled());
    EXPECT_TRUE(driver->Climbing());  // a cancelled wait undoes nothing

    auto look = driver->Interaction(InteractionPose::LookOutLeft, {});
    // Destruction gets two steps to go through and take the open wait with it. The driver pointer
    // must not be used after this.
    engine::Destroy(driver);
    world.Step(2);
    EXPECT_TRUE(look.IsCanceled());
}

// ---- The speed blend.

TEST_F(AgentAnimatorTest, TheBlendNeverRestsBelowOneHundredth) {
    world.Step();
    EXPECT_EQ(animator->GetFloat("Speed"), 0.01f);
    body->speed = 3.6f;
    world.StepSeconds(1);
    body->speed = 0;
    // The fall slows as the blend nears its target, so it takes some seconds to reach the floor.
    // ASSERT stops at the first bad frame instead of reporting hundreds.
    for (int frame = 0; frame < 600; ++frame) {
        world.Step();
        ASSERT_GE(animator->GetFloat("Speed"), 0.01f) << "frame " << frame;
    }
    EXPECT_EQ(animator->GetFloat("Speed"), 0.01f);
}

TEST_F(AgentAnimatorTest, TheBlendRisesAndFallsAtItsOwnRatesTowardTheCurve) {
    // Brings the blend to its resting 0.01, the start value in the formula below.
    world.Step();
    const float dt = static_cast<float>(hush_test::World::kFrame);
    body->speed = 3.6f;  // the curve's end: 1
    world.Step();
    // A frame moves the blend by (target - value) * dt * rate, with a rate of 1.5 going up. With a
    // frame of 1/60 s that is 0.01 + 0.99 / 60 * 1.5 = 0.03475.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.01f + (1 - 0.01f) * dt * 1.5f);
    const float risen = animator->GetFloat("Speed");
    body->speed = 1.5f;  // the curve's start: 0
    world.Step();
    // Going down the rate is 1 and the target 0. The result is still above 0.01, so the floor
    // doesn't interfere with the formula.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), risen - risen * dt * 1);

    body->speed = 2.55f;  // halfway between 1.5 and 3.6
    // Ten seconds at a rate of 1 or more shrink the remaining gap to less than a thousandth, so
    // the tolerance is ample for either direction.
    world.StepSeconds(10);
    EXPECT_NEAR(animator->GetFloat("Speed"), 0.5f, 0.01f);
    body->speed = 20;  // capped by the agent's 5, above the curve's end
    world.StepSeconds(10);
    EXPECT_NEAR(animator->GetFloat("Speed"), 1.0f, 0.01f);
}

TEST_F(AgentAnimatorTest, RunFlipsOnlyAboveTheMaximumSpeed) {
    // The rows run in order on one animator, so each also tests the change from the row before.
    // Exactly 3.6 doesn't count as above the maximum, whether it is reached from rest or from a
    // higher speed.
    const std::vector<std::pair<float, bool>> steps = {
        {3.6f, false}, {3.61f, true}, {5, true}, {3.6f, false}, {9, true}, {0, false}, {2, false},
    };
    for (const auto& [speed, run] : steps) {
        SCOPED_TRACE(speed);
        body->speed = speed;
        world.Step();
        EXPECT_EQ(animator->GetBool("Run"), run);
    }
    // Written only when it changes: a value set by someone else stands while the speed keeps its side.
    body->speed = 4;
    world.Step();
    animator->SetBool("Run", false);
    world.Step(3);
    EXPECT_FALSE(animator->GetBool("Run"));
    // The agent's speed setting caps what counts.
    body->speed = 0;
    // A step at rest puts the driver back on the slow side, so a missing cap would show as a flip
    // to true. With the cap, 10 counts as 3, which is below 3.6.
    world.Step();
    object->GetComponent<engine::NavAgent>()->SetSpeed(3);
    body->speed = 10;
    world.Step();
    EXPECT_FALSE(animator->GetBool("Run"));
}

// ---- The aim rig.

TEST_F(AgentAnimatorTest, TheAimRigFadesOrSnaps) {
    // A duration of 0 sets the weight during the call, without a step.
    driver->EnableIK(0);
    EXPECT_EQ(animator->rigWeight(), 1);
    driver->DisableIK(0);
    EXPECT_EQ(animator->rigWeight(), 0);

    driver->EnableIK();  // over 0.25 s
    world.StepSeconds(0.1);
    EXPECT_GT(animator->rigWeight(), 0);
    EXPECT_LT(animator->rigWeight(), 1);
    // 0.1 + 0.2 s is past the 0.25 s of the fade, so the weight must have landed on exactly 1.
    world.StepSeconds(0.2);
    EXPECT_EQ(animator->rigWeight(), 1);

    // A new fade replaces the running one.
    driver->DisableIK(0);
    driver->EnableIK(1);
    world.StepSeconds(0.2);
    // The one-second fade is about a fifth through. Snapping to 0 has to stop it as well, or the
    // next half second would raise the weight again.
    driver->DisableIK(0);
    world.StepSeconds(0.5);
    EXPECT_EQ(animator->rigWeight(), 0);
}

TEST_F(AgentAnimatorTest, DestroyingTheDriverStopsItsFade) {
    driver->EnableIK(1);
    world.StepSeconds(0.2);
    engine::Destroy(driver);
    world.Step();
    // Read after the step that carries out the destruction. The second that follows is longer than
    // the rest of the fade, so a fade still running would have reached 1 by then.
    const float weight = animator->rigWeight();
    world.StepSeconds(1);
    EXPECT_EQ(animator->rigWeight(), weight);
    EXPECT_LT(weight, 1);
}

// ---- The rest of the animator.

TEST_F(AgentAnimatorTest, AStickyTrapHoldsTheTrapFlagForTheTrapDuration) {
    for (const float duration : {0.5f, 1.0f}) {
        SCOPED_TRACE(duration);
        driver->Move();
        world.Step(2);
        driver->SetStunDuration(duration);
        driver->Stun(EnemyStunType::StickyTrap);
        // Compared with 0 because a flag that is already up returns 0, while a timeout returns -1.
        EXPECT_GE(StepUntil([&] { return driver->IsInTrap(); }, 0.1), 0);
        EXPECT_EQ(State(), "Trap");
        const double held = StepUntil([&] { return !driver->IsInTrap(); }, 2);
        // Two different durations show that the hold follows the parameter. The three frames of
        // slack allow for state changes that happen on whole frames.
        EXPECT_NEAR(held, duration, 3 * hush_test::World::kFrame);
        EXPECT_EQ(State(), "TrapRelease");
        // The trap flag falls when the trap releases, but the stun stays until another command
        // ends it.
        EXPECT_TRUE(driver->IsStunned());
        EXPECT_EQ(driver->StunType(), EnemyStunType::StickyTrap);
    }
}

TEST_F(AgentAnimatorTest, AnimatorSettingsPassThrough) {
    driver->SetAnimatorSpeed(0);
    driver->ApplyRootMotion(true);
    driver->SetUpdateMode(engine::AnimatorUpdateMode::Manual);
    EXPECT_EQ(animator->speed(), 0);
    EXPECT_TRUE(animator->applyRootMotion());
    EXPECT_EQ(animator->updateMode(), engine::AnimatorUpdateMode::Manual);
}

TEST_F(AgentAnimatorTest, TheWakeUpEventMakesTheInteractionAvailable) {
    // The event reaches the interaction component on the same object during this call, so no step
    // is needed.
    animator->FireEvent("ActivateInteraction");
    EXPECT_EQ(object->GetComponent<AgentWakeUpStub>()->activations, 1);
}

}  // namespace agent_animator_test
