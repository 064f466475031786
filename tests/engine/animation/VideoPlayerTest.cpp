// A video gets ready a set time of real loop time after Prepare(), also while the game is paused, or never.

#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace video_player_test {
namespace {

using namespace engine;

TEST(VideoPlayer, IsPreparedOnceItsTimeOfRealClockHasPassedSincePrepare) {
    struct Case {
        float prepareTime;
        float timeScale;
        int framesToReady;  // -1: never
    };
    // One second takes 4 frames of 0.25 s, and as many at scale 0, because the wait ignores the
    // time scale. Zero is ready within Prepare itself, after 0 frames, and a negative time is
    // never ready.
    const Case cases[] = {{1, 1, 4}, {1, 0, 4}, {0, 1, 0}, {-1, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("prepare {0} s at scale {1}", c.prepareTime, c.timeScale));
        Application app;
        SceneManager scenes{app};
        Time::SetTimeScale(c.timeScale);
        auto& video = scenes.ActiveScene().CreateGameObject("Video").AddComponent<VideoPlayer>();
        video.SetPrepareTime(c.prepareTime);
        // Two seconds pass first, more than the longest wait, so time before Prepare would show if
        // it counted.
        app.StepFrames(8, 0.25);
        EXPECT_FALSE(video.isPrepared());  // nothing happens before Prepare
        EXPECT_FALSE(video.isPreparing());

        video.Prepare();
        int frames = 0;
        // The limit of 20 frames, or 5 s, ends the loop for the video that never gets ready; the
        // check below turns that outcome into -1.
        while (!video.isPrepared() && frames < 20) {
            EXPECT_TRUE(video.isPreparing());
            app.StepFrames(1, 0.25);
            ++frames;
            video.Prepare();  // again while preparing: the wait does not start over
        }
        EXPECT_EQ(video.isPrepared() ? frames : -1, c.framesToReady);
    }
}

TEST(VideoPlayer, ReadsItsPrepareTimeFromContentAndACopyStartsUnprepared) {
    RegisterAnimationContent();
    Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/animation/content");
    Application app;
    SceneManager scenes{app};
    auto& video = *Content::Instantiate(*Content::LoadTemplate("Video")).GetComponent<VideoPlayer>();
    EXPECT_FLOAT_EQ(video.prepareTime(), 2);
    video.Prepare();
    // Copied while the original is preparing: the prepare time carries over, the wait in progress
    // does not.
    auto& copy = Instantiate(video);
    EXPECT_FLOAT_EQ(copy.prepareTime(), 2);
    EXPECT_FALSE(copy.isPreparing());
    EXPECT_TRUE(video.isPreparing());
}

}  // namespace
}  // namespace video_player_test
