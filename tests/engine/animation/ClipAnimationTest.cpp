/*
 * Steps an application in 0.1 s frames and checks which clip of an instantiated object runs, how
 * far it has got and when it ends. The fixture loads the object from the test content and keeps a
 * pointer to its ClipAnimation, which the tests drive and read. Each test runs a frame before it
 * asks for a clip, so the default clip is already playing by then.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipAnimation.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

// tests/engine/animation/content/templates/Grille.json: a looping "Idle" played on start and a 0.5 s "Break".
class ClipAnimationTest : public ::testing::Test {
protected:
    ClipAnimationTest() {
        RegisterAnimationContent();
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/animation/content");
        object = &Content::Instantiate(*Content::LoadTemplate("Grille"));
        grille = object->GetComponent<ClipAnimation>();
    }
    void Frames(int count) { app.StepFrames(count, 0.1); }

    LogCapture log;
    Application app;
    SceneManager scenes{app};
    GameObject* object = nullptr;
    ClipAnimation* grille = nullptr;
};

TEST_F(ClipAnimationTest, PlaysTheDefaultClipOnStartAndANamedClipForItsLength) {
    ASSERT_NE(grille, nullptr);
    ASSERT_EQ(grille->clips().size(), 2u);
    Frames(1);
    EXPECT_TRUE(grille->IsPlaying("Idle"));
    Frames(20);
    EXPECT_TRUE(grille->IsPlaying("Idle")) << "a looping clip plays on";

    EXPECT_TRUE(grille->Play("Break"));
    EXPECT_EQ(grille->playingClip(), "Break");
    EXPECT_FALSE(grille->IsPlaying("Idle")) << "one clip at a time";
    Frames(3);
    EXPECT_TRUE(grille->IsPlaying("Break"));
    EXPECT_NEAR(grille->time(), 0.3f, 1e-4f);
    Frames(3);
    EXPECT_FALSE(grille->isPlaying()) << "ended after its 0.5 s";
    // The name outlives the clip's end, so playingClip alone cannot tell a finished clip from a
    // running one.
    EXPECT_EQ(grille->playingClip(), "Break");
}

TEST_F(ClipAnimationTest, AnUnknownClipWarnsAndChangesNothingWhileStopAndDeactivationEndTheClip) {
    Frames(1);
    EXPECT_FALSE(grille->Play("Shatter"));
    EXPECT_TRUE(log.Contains("no clip named \"Shatter\""));
    EXPECT_TRUE(grille->IsPlaying("Idle"));

    grille->Stop();
    EXPECT_FALSE(grille->isPlaying());
    EXPECT_EQ(grille->time(), 0.0f);

    grille->Play("Idle");
    object->SetActive(false);
    EXPECT_FALSE(grille->isPlaying());
    EXPECT_FALSE(grille->Play("Break")) << "an inactive object plays nothing";
    EXPECT_FALSE(grille->isPlaying());
}

// Break gets 0.2 s, then ten frames at scale 0 add nothing, although unscaled they would cover 1
// s, twice its length. Four more frames at scale 1 bring it to 0.6 s, past its end at 0.5 s.
TEST_F(ClipAnimationTest, APausedClockHoldsTheClip) {
    Frames(1);
    grille->Play("Break");
    Frames(2);
    Time::SetTimeScale(0);
    Frames(10);
    EXPECT_TRUE(grille->IsPlaying("Break"));
    Time::SetTimeScale(1);
    Frames(4);
    EXPECT_FALSE(grille->isPlaying());
}

}  // namespace
