#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/GameObject.h"
#include "game/antagonist/animation/AnimationContent.h"
#include "support/World.h"

// A named namespace: the other files of this test program share the unity build's anonymous one.
namespace state_behaviours_test {

class StateBehavioursTest : public ::testing::Test {
protected:
    StateBehavioursTest() {
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/game/antagonist/content/animation");
        engine::RegisterAnimationContent();
        MainGame::AntagonistBrain::RegisterAntagonistAnimationContent();
    }

    // An animator on an object of its own playing the fixture controller Animators/<name>.
    engine::Animator& Animate(const std::string& controller, engine::NavAgent** agent = nullptr) {
        auto& object = world.Scene().CreateGameObject(controller);
        if (agent) {
            *agent = &object.AddComponent<engine::NavAgent>();
            (*agent)->SetEnabled(false);  // no mesh here: it only keeps what it is told
        }
        auto& animator = object.AddComponent<engine::Animator>();
        animator.SetController(
            engine::Content::LoadAsset<engine::AnimatorController>("Animators/" + controller));
        return animator;
    }
    static std::string State(const engine::Animator& animator) {
        return animator.GetCurrentAnimatorStateInfo(0).name;
    }
    // Frames stepped until the animator leaves `state` (at most `limit`).
    int FramesIn(const engine::Animator& animator, const std::string& state, int limit = 200) {
        int frames = 0;
        while (frames < limit && (frames == 0 || State(animator) == state)) {
            world.Step();
            ++frames;
        }
        return frames;
    }
    [[nodiscard]] std::vector<std::string> Problems() const {
        auto problems = world.log.Messages(engine::LogType::Error);
        for (auto& m : world.log.Messages(engine::LogType::Exception)) problems.push_back(m);
        for (auto& m : world.log.Messages(engine::LogType::Warning)) problems.push_back(m);
        return problems;
    }

    hush_test::World world;
};

// ---- LockStateBehaviour.

TEST_F(StateBehavioursTest, ALockLeavesItsStateAfterTheDurationParameter) {
    // Held frames: the updates until the timer reaches the duration, then one to take the transition.
    for (const float duration : {0.0f, 0.25f}) {
        SCOPED_TRACE(duration);
        auto& animator = Animate("Lock");
        animator.SetFloat("Duration", duration);
        const int frames = FramesIn(animator, "Hold");
        EXPECT_EQ(State(animator), "Free");
        if (duration == 0) {
            EXPECT_EQ(frames, 2);  // the trigger fires in the first update
        } else {
            EXPECT_NEAR(frames, duration / hush_test::World::kFrame + 2, 1);
        }
    }
}

TEST_F(StateBehavioursTest, ALockStartsAfreshOnEachEntry) {
    auto& animator = Animate("Lock");
    animator.SetFloat("Duration", 0.25f);
    const int first = FramesIn(animator, "Hold");
    // A trigger left over must not let the state go at once, and the time counts from the new entry.
    animator.SetTrigger("Release");
    animator.Play("Hold");
    EXPECT_EQ(FramesIn(animator, "Hold"), first);
    EXPECT_EQ(State(animator), "Free");
}

// ---- SetParamStateBehaviour.

TEST_F(StateBehavioursTest, AParamSetOnExitFollowsTheNormalisedTimeOrTheLeaving) {
    struct Case {
        float leaveAt;  // normalised time of the state when another transition takes it away
        bool pastMove;  // "_exitIsOnMove" at 0.5
    };
    for (const Case c : {Case{0.3f, false}, Case{0.7f, true}}) {
        SCOPED_TRACE(c.leaveAt);
        auto& animator = Animate("SetParam");
        world.Step();
        animator.SetTrigger("Go");
        while (animator.GetCurrentAnimatorStateInfo(0).normalizedTime < c.leaveAt ||
               State(animator) != "Act") {
            world.Step();
        }
        EXPECT_TRUE(animator.GetBool("Entered"));
        EXPECT_EQ(animator.GetBool("PastMove"), c.pastMove);
        EXPECT_FALSE(animator.GetBool("Left"));
        if (c.pastMove) {
            // Set again in every later update of the state.
            animator.SetBool("PastMove", false);
            world.Step();
            EXPECT_TRUE(animator.GetBool("PastMove"));
        }
        animator.SetTrigger("Leave");
        world.Step(3);
        EXPECT_EQ(State(animator), "Done");
        EXPECT_EQ(animator.GetBool("PastMove"), c.pastMove);
        EXPECT_TRUE(animator.GetBool("Left"));
    }
}

// ---- RootStateBehaviour.

TEST_F(StateBehavioursTest, WithoutAnAgentTheRootStateChangesOnlyRootMotion) {
    auto& animator = Animate("Root");
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    world.Step();
    animator.SetTrigger("Go");
    world.Step(3);
    ASSERT_EQ(State(animator), "Root");
    EXPECT_TRUE(animator.applyRootMotion());
    EXPECT_EQ(animator.updateMode(), engine::AnimatorUpdateMode::AnimatePhysics);

    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    animator.SetTrigger("Back");
    world.Step(3);
    ASSERT_EQ(State(animator), "Start");
    EXPECT_FALSE(animator.applyRootMotion());
    EXPECT_EQ(animator.updateMode(), engine::AnimatorUpdateMode::Normal);
    EXPECT_THAT(Problems(), ::testing::IsEmpty());
}

TEST_F(StateBehavioursTest, TheRootStateHoldsTheAgentsTurningAndDrivesItsVelocity) {
    engine::NavAgent* agent = nullptr;
    auto& animator = Animate("Root", &agent);
    world.Step();
    animator.SetTrigger("Go");
    world.Step(3);
    ASSERT_EQ(State(animator), "Root");
    EXPECT_FALSE(agent->updateRotation());
    EXPECT_FLOAT_EQ(agent->velocity().z, 2);

    animator.SetTrigger("Back");
    world.Step(3);
    EXPECT_TRUE(agent->updateRotation());
}

}  // namespace state_behaviours_test
