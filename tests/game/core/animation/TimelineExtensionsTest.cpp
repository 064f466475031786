// Reverse playback on the persistent ExtensionObject (made on first use), the float comparison it starts
// from, and the test behaviour that drives both directions.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/animation/TestPlay.h"
#include "game/core/animation/TimelineExtensions.h"

namespace timeline_extensions_test {
namespace {

using engine::DirectorUpdateMode;
using engine::PlayState;

// Records the times its mixer is evaluated at.
class TimesMixer final : public engine::PlayableBehaviour {
public:
    // Keeps a pointer to the caller's vector, so the vector has to outlive the mixer and the
    // director that evaluates it.
    explicit TimesMixer(std::vector<double>& times) : _times(&times) {}
    void ProcessFrame(engine::Playable&, const engine::FrameData& info, engine::Object*) override {
        _times->push_back(info.time);
    }

private:
    std::vector<double>* _times;
};

// Hands out a mixer that writes to a vector owned by the test. CreateTrackMixer dereferences times
// without a check, so the pointer has to be set before the director builds its mixers;
// MakeDirector does that before the track joins the asset.
class TimesTrack final : public engine::TrackAsset {
public:
    std::vector<double>* times = nullptr;
    std::shared_ptr<engine::PlayableBehaviour> CreateTrackMixer(engine::PlayableDirector&,
                                                                int) const override {
        return std::make_shared<TimesMixer>(*times);
    }
};

// Members are destroyed in reverse order, so scenes and app go first, while times, stopped and
// subscription still exist for any mixer or handler that runs during teardown. The scene manager
// is built from app and has to stay declared after it.
class TimelineExtensionsTest : public ::testing::Test {
protected:
    // Builds a director over a one-track timeline of the given length. Directors made by one test
    // share times and stopped, and subscription holds the connection of the latest one, so a test
    // that makes several has to clear the counters itself.
    engine::PlayableDirector& MakeDirector(double duration) {
        auto track = std::make_shared<TimesTrack>();
        track->times = &times;
        auto asset = std::make_shared<engine::TimelineAsset>();
        asset->fixedDuration = duration;
        asset->tracks.push_back(track);
        auto& director =
            scenes.ActiveScene().CreateGameObject("Cutscene").AddComponent<engine::PlayableDirector>();
        director.SetPlayableAsset(asset);
        subscription = director.stopped.Connect([this](engine::PlayableDirector&) { ++stopped; });
        return director;
    }

    std::vector<double> times;
    int stopped = 0;
    engine::Subscription subscription;
    engine::Application app;
    engine::SceneManager scenes{app};
};

TEST_F(TimelineExtensionsTest, AReversePlayOfTwoSecondsRunsBackToZeroAndRestoresTheUpdateMode) {
    struct Case {
        int framesPlayedFirst;  // 0: never played
        std::vector<double> times;
        int stopped;
    };
    // Each row lists nine times: one frame shown at the start plus eight steps of 0.25 s over a 2
    // s timeline. With two frames played first the director stands at 2 * 0.25 = 0.5, so 0.5 takes
    // the place of the opening 2 and the next value is 1.75, not 0.25. The stopped event is
    // expected just for the director that had been playing.
    const Case cases[] = {
        {0, {2, 1.75, 1.5, 1.25, 1, 0.75, 0.5, 0.25, 0}, 0},
        // Between start and end: that frame is shown once, and the descent still starts at the end.
        {2, {0.5, 1.75, 1.5, 1.25, 1, 0.75, 0.5, 0.25, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.framesPlayedFirst);
        auto& director = MakeDirector(2);
        // Set to something other than Manual, so that the final check can tell a restored mode
        // from one the reverse play left behind.
        director.SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
        if (c.framesPlayedFirst > 0) director.Play();
        app.StepFrames(c.framesPlayedFirst, 0.25);
        // Drops the times and stops of the forward frames; what is compared below comes from the
        // reverse play alone.
        times.clear();
        stopped = 0;

        TimelineExtensions::ReversePlay(director);
        ASSERT_NE(ExtensionObject::Instance(), nullptr);  // made by the first reverse play
        EXPECT_TRUE(ExtensionObject::Instance()->gameObject().dontDestroyOnLoad());
        EXPECT_EQ(director.timeUpdateMode(), DirectorUpdateMode::Manual);

        // Eight steps bring the time down to 0, but the routine has not finished yet: the mode and
        // the stopped state are checked after one more step.
        app.StepSeconds(2, 0.25);
        EXPECT_EQ(times, c.times);
        app.Step(0.25);  // the routine's last step: time 0 shown again, the mode back, stopped
        EXPECT_EQ(director.state(), PlayState::Stopped);
        EXPECT_DOUBLE_EQ(director.time(), 0);
        EXPECT_EQ(director.timeUpdateMode(), DirectorUpdateMode::UnscaledGameTime);
        EXPECT_EQ(stopped, c.stopped);
        // The next case records into the same vector, so this director must not be evaluated any
        // more.
        engine::Destroy(director.gameObject());
    }
}

TEST_F(TimelineExtensionsTest, ASecondExtensionObjectDestroysItselfAndTheFirstRunsTheRoutines) {
    ExtensionObject::Init();
    ExtensionObject* first = ExtensionObject::Instance();
    // The second Init must leave Instance() pointing at the first object. The step after it gives
    // the duplicate the time to be destroyed before the active scene is searched.
    ExtensionObject::Init();
    app.Step(0.25);
    EXPECT_EQ(ExtensionObject::Instance(), first);
    EXPECT_EQ(scenes.ActiveScene().Find("ExtensionObject"),
              nullptr);  // the first lives in the surviving scene

    // Deactivating it ends its routines: the director stays where the reverse play left it.
    auto& director = MakeDirector(1);
    TimelineExtensions::ReversePlay(director);  // from the start: begins at the end
    app.Step(0.25);
    // One step has taken the time from 1 to 0.75. A 1 s reverse play needs four steps and a
    // closing one, so the eight that follow would reach 0 and restore the mode if the routine were
    // still alive.
    first->gameObject().SetActive(false);
    app.StepFrames(8, 0.25);
    EXPECT_EQ(director.timeUpdateMode(), DirectorUpdateMode::Manual);
    EXPECT_DOUBLE_EQ(director.time(), 0.75);
}

TEST_F(TimelineExtensionsTest, TestPlayPlaysItsDirectorBothWays) {
    auto& director = MakeDirector(1);
    auto& test =
        director.gameObject().AddComponent<TestPlay>(engine::Ref<engine::PlayableDirector>(director));
    test.PlayNormal();
    app.StepFrames(2, 0.25);
    EXPECT_DOUBLE_EQ(director.time(), 0.5);
    test.PlayReversed();
    EXPECT_EQ(director.timeUpdateMode(), DirectorUpdateMode::Manual);
    // Reversal begins at the end, not at the 0.5 reached by playing: four steps cover 1 s and the
    // fifth lets the routine stop the director.
    app.StepFrames(5, 0.25);
    EXPECT_EQ(director.state(), PlayState::Stopped);

    // Added without a director reference. Both directions have to throw instead of quietly doing
    // nothing.
    auto& unset = director.gameObject().AddComponent<TestPlay>();
    EXPECT_THROW(unset.PlayNormal(), engine::InvalidOperationException);
    EXPECT_THROW(unset.PlayReversed(), engine::InvalidOperationException);
}

TEST(TimelineExtensionsApprox, ComparesAsFloatsWithARelativeTolerance) {
    struct Case {
        double num, other;
        bool equal;
    };
    // The rows bracket the tolerance. 2 and 2.0001 differ by 5e-5 of their size and are unequal,
    // while 1e6 and 1e6 + 0.5 differ by 5e-7 and are equal, although a float can tell them apart.
    // Near zero a relative tolerance shrinks to almost nothing, so 1e-30 counts as different and
    // only a difference of a few smallest floats passes.
    const Case cases[] = {
        {2.0, 2.0 + 1e-7, true},                                              // beyond float precision
        {2.0, 2.0001, false},    {0.0, 0.0, true},       {0.0, 1e-44, true},  // within 8 smallest floats of 0
        {0.0, 1e-30, false},     {1e6, 1e6 + 0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::Format("{0} vs {1}", c.num, c.other));
        EXPECT_EQ(TimelineExtensions::ApproxEquals(c.num, c.other), c.equal);
        // Passing the second number as a float must not change the verdict, since the comparison
        // narrows its operands to float anyway.
        EXPECT_EQ(TimelineExtensions::ApproxEquals(c.num, static_cast<float>(c.other)), c.equal);
    }
}

}  // namespace
}  // namespace timeline_extensions_test
