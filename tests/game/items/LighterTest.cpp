// The lighter: strike, burn while asked, go out; timed burning; a second light; the lighter destroyed while
// it burns.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exception.h"
#include "engine/scene/GameObject.h"
#include "game/core/animation/RecordingAnimation.h"
#include "game/items/Lighter.h"
#include "support/World.h"

namespace {

using hush_test::RecordingAnimation;
using MainGame::Items::Lighter;
using testing::ElementsAre;

// A lighter with three recording animations on its own object, "strike", "flame" and "out".
class LighterTest : public ::testing::Test {
protected:
    LighterTest() {
        object = &world.Scene().CreateGameObject("Lighter");
        start = &object->AddComponent<RecordingAnimation>();
        looped = &object->AddComponent<RecordingAnimation>();
        end = &object->AddComponent<RecordingAnimation>();
        start->Record("strike", trace);
        looped->Record("flame", trace);
        end->Record("out", trace);
        lighter = &object->AddComponent<Lighter>();
        lighter->SetAnimations(start, looped, end);
        world.Step();
    }

    RecordingAnimation::Trace trace;  // outlives the world: the animations write to it when destroyed
    hush_test::World world;
    engine::GameObject* object = nullptr;
    RecordingAnimation* start = nullptr;
    RecordingAnimation* looped = nullptr;
    RecordingAnimation* end = nullptr;
    Lighter* lighter = nullptr;
};

TEST_F(LighterTest, BurnsUntilStoppedThenGoesOut) {
    auto light = lighter->Light();
    EXPECT_THAT(trace, ElementsAre("strike:start", "strike:play"));
    EXPECT_EQ(lighter->CurrentAnimation(), start);
    start->Finish();
    EXPECT_EQ(lighter->CurrentAnimation(), looped);
    world.Step(30);
    EXPECT_TRUE(lighter->IsLight());
    EXPECT_FALSE(light.IsCompleted());

    trace.clear();
    lighter->StopLight();
    world.Step(2);
    // The current (looped) animation is skipped, the loop ends and stops it, and the light goes out.
    EXPECT_THAT(trace, ElementsAre("flame:skip", "flame:end", "flame:stop", "out:start", "out:play"));
    EXPECT_EQ(lighter->CurrentAnimation(), end);
    lighter->StopLight();  // skips the end animation
    EXPECT_EQ(trace.back(), "out:end");
    EXPECT_EQ(lighter->CurrentAnimation(), nullptr);
    EXPECT_TRUE(light.IsCompleted());
}

TEST_F(LighterTest, StoppedAtOnceSkipsTheStrikeNeverLoopsAndGoesOut) {
    auto light = lighter->Light();
    lighter->StopLight();
    world.Step(3);
    EXPECT_THAT(trace, ElementsAre("strike:start", "strike:play", "strike:skip", "strike:end", "out:start",
                                   "out:play"));
    EXPECT_FALSE(lighter->IsLight());
    end->Finish();
    EXPECT_TRUE(light.IsCompleted());
    EXPECT_EQ(lighter->CurrentAnimation(), nullptr);
}

TEST_F(LighterTest, TimedLightBurnsAboutTheGivenGameTime) {
    auto light = lighter->Light(2.f);
    start->Finish();
    world.StepSeconds(1.9);
    EXPECT_TRUE(lighter->IsLight());
    EXPECT_EQ(lighter->CurrentAnimation(), looped);
    world.StepSeconds(0.2);
    EXPECT_FALSE(lighter->IsLight());
    EXPECT_EQ(lighter->CurrentAnimation(), end);
    end->Finish();
    EXPECT_TRUE(light.IsCompleted());

    EXPECT_THROW((void)lighter->Light(-1.f), engine::ArgumentException);
    EXPECT_FALSE(lighter->IsLight());
}

TEST_F(LighterTest, ASecondLightLeavesTheFirstOnlyItsWaitingLoop) {
    auto first = lighter->Light();
    start->Finish();
    EXPECT_EQ(lighter->CurrentAnimation(), looped);
    trace.clear();

    auto second = lighter->Light();  // the first sequence waits in its loop, the second strikes
    EXPECT_THAT(trace, ElementsAre("strike:start", "strike:play"));
    start->Finish();
    world.Step(5);
    EXPECT_FALSE(first.IsCompleted());

    trace.clear();
    lighter->StopLight();
    world.Step(2);
    // Both loops end; only the current sequence plays the end animation.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "out:start"), 1);
    EXPECT_TRUE(first.IsCompleted());
    end->Finish();
    EXPECT_TRUE(second.IsCompleted());
}

TEST_F(LighterTest, DestroyedWhileBurningEndsItsSequenceUntouched) {
    auto light = lighter->Light(5.f);
    start->Finish();
    world.Step(10);
    engine::Destroy(*lighter);
    world.Step(3);
    EXPECT_TRUE(light.IsCompleted());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "out:start"), 0);
    world.StepSeconds(6);  // the timed stop never fires on the destroyed lighter
}

}  // namespace
