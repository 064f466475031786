#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SceneFixture.h"

using namespace engine;
using ::testing::ElementsAre;

namespace scene_test {
namespace {

class TimedDestroy : public SceneTest {
protected:
    // Runs frames until the object is gone (at most `cap`); how many ran.
    int FramesUntilGone(const Ref<GameObject>& ref, int cap) {
        int frames = 0;
        while (ref && frames < cap) {
            Frame();
            ++frames;
        }
        return frames;
    }
};

TEST_F(TimedDestroy, DestroysInTheDestroyPhaseOnceTheScaledTimeHasPassed) {
    GameObject& object = scene.CreateGameObject("Trap");
    object.AddComponent<Recorder>(trace, "T");
    Ref<GameObject> ref = object;
    Destroy(object, 0.09f);
    EXPECT_FALSE(object.IsDestroyRequested());  // not yet: an earlier Destroy still counts
    trace.clear();
    // 0.02 s frames: the fifth is the first past 0.09 s.
    EXPECT_EQ(FramesUntilGone(ref, 20), 5);
    EXPECT_THAT(trace, ::testing::IsSupersetOf({"T.OnDisable", "T.OnDestroy"}));
    EXPECT_EQ(trace.back(), "T.OnDestroy");
}

TEST_F(TimedDestroy, TimeScaleZeroHoldsItBackAndZeroSecondsIsAPlainDestroy) {
    GameObject& held = scene.CreateGameObject("Held");
    GameObject& plain = scene.CreateGameObject("Plain");
    Ref<GameObject> heldRef = held;
    Ref<GameObject> plainRef = plain;
    Destroy(held, 0.05f);
    Destroy(plain, 0.0f);
    EXPECT_TRUE(plain.IsDestroyRequested());
    app.GetClock().timeScale = 0;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(plainRef);
    EXPECT_TRUE(heldRef);
    app.GetClock().timeScale = 1;
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(heldRef);
}

TEST_F(TimedDestroy, AnObjectGoneEarlierOrAComponentAloneIsHandledSafely) {
    GameObject& early = scene.CreateGameObject("Early");
    GameObject& owner = scene.CreateGameObject("Owner");
    Recorder& component = owner.AddComponent<Recorder>(trace, "C");
    Ref<GameObject> earlyRef = early;
    Ref<Recorder> componentRef = component;
    Ref<GameObject> ownerRef = owner;
    Destroy(early, 0.04f);
    Destroy(early, 1.0f);  // a second timer of the same object does nothing once it is gone
    Destroy(component, 0.04f);
    DestroyImmediate(early);
    EXPECT_FALSE(earlyRef);
    trace.clear();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(ownerRef);
    EXPECT_THAT(std::vector<std::string>(trace.end() - 2, trace.end()),
                ElementsAre("C.OnDisable", "C.OnDestroy"));
}

TEST_F(TimedDestroy, AnUnloadedSceneDropsItsTimers) {
    Scene& other = scenes.CreateScene("Other");
    GameObject& object = other.CreateGameObject("Gone");
    Destroy(object, 0.04f);
    scenes.UnloadScene(other);
    for (int i = 0; i < 5; ++i) Frame();  // would touch freed memory under the sanitizer otherwise
    SUCCEED();
}

}  // namespace
}  // namespace scene_test
