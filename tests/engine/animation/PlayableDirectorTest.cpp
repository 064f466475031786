// The director over timelines built in code (a tracing track whose mixer and clips write their hooks) and
// from content (tests/engine/animation/content: Timelines/Door and the DoorCutscene template): clip weights,
// the end rules, manual time, pause and stop, the hooks' order, exposed references and the content tracks.
// Frames are 0.25 s, exact in binary.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/PlayableDirector.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/TimelineTracks.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace timeline_test {
namespace {

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr double kFrame = 0.25;
// Behaviours are created by the director and have no way to reach the fixture, so they write
// through this pointer. It is null while no fixture is alive, and Write then drops the line.
std::vector<std::string>* g_hooks = nullptr;

void Write(const std::string& line) {
    if (g_hooks) g_hooks->push_back(line);
}

// Writes "<label>:<hook>"; ProcessFrame writes the time and, for a mixer, the input weights.
class TraceBehaviour final : public PlayableBehaviour {
public:
    explicit TraceBehaviour(std::string label) : _label(std::move(label)) {}

    void OnGraphStart(Playable&) override { Write(_label + ":start"); }
    void OnGraphStop(Playable&) override { Write(_label + ":stop"); }
    void OnBehaviourPlay(Playable&, const FrameData&) override { Write(_label + ":play"); }
    void OnBehaviourPause(Playable&, const FrameData&) override { Write(_label + ":pause"); }
    void OnPlayableDestroy(Playable&) override { Write(_label + ":destroy"); }
    // A mixer with two clips on a bound track gives "T:frame 0.75 1 0 @Bound": label, time, one
    // weight per input, then the bound object's name. A clip has no inputs and gives "A:frame 0.75
    // @Bound"; an unbound track passes null and gets no suffix.
    void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override {
        std::string line = Format("{0}:frame {1}", _label, info.time);
        for (int i = 0; i < playable.GetInputCount(); ++i) line += Format(" {0}", playable.GetInputWeight(i));
        if (playerData) line += " @" + playerData->name();
        Write(line);
    }

private:
    std::string _label;
};

// The label is copied into each behaviour, so a behaviour never reads the asset after it has been
// created.
class TraceClip final : public PlayableAsset {
public:
    std::string label;
    std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector&) const override {
        return std::make_shared<TraceBehaviour>(label);
    }
};

// The mixer is labelled with the track's name, which is also the key the tests bind by, so "T"
// stands for both.
class TraceTrack final : public TrackAsset {
public:
    std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector&, int) const override {
        return std::make_shared<TraceBehaviour>(name);
    }
};

// A clip whose behaviour resolves a Transform through the director when the graph is built.
class ReferenceClip final : public PlayableAsset {
public:
    ExposedReference<Transform> target;
    // Mutable because CreatePlayable is const, yet the test has to read back what the reference
    // resolved to.
    mutable Transform* resolved = nullptr;
    std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director) const override {
        resolved = target.Resolve(director);
        // No behaviour is needed: the clip exists only for the lookup above.
        return nullptr;
    }
};

// Blends of 0 give hard edges. The asset may stay null where just the clip's timing is tested, as
// in the weight cases.
TimelineClip MakeClip(double start, double duration, std::shared_ptr<PlayableAsset> asset = nullptr,
                      double blendIn = 0, double blendOut = 0) {
    TimelineClip clip;
    clip.start = start;
    clip.duration = duration;
    clip.blendIn = blendIn;
    clip.blendOut = blendOut;
    clip.asset = std::move(asset);
    return clip;
}

std::shared_ptr<TraceClip> Traced(std::string label) {
    auto clip = std::make_shared<TraceClip>();
    clip->label = std::move(label);
    return clip;
}

// A timeline of `duration` seconds with one tracing track "T" holding `clips`.
std::shared_ptr<TimelineAsset> TraceTimeline(double duration, std::vector<TimelineClip> clips = {}) {
    auto track = std::make_shared<TraceTrack>();
    track->name = "T";
    track->clips = std::move(clips);
    auto asset = std::make_shared<TimelineAsset>();
    asset->fixedDuration = duration;
    asset->tracks.push_back(track);
    return asset;
}

// Tests build a director with MakeDirector, advance it with Step or with SetTime and Evaluate,
// then read its state, the hook lines and the count of `stopped` events. Members are built in the
// order they are declared and destroyed in reverse, so the application exists before the scene
// manager that takes it and outlives it.
class PlayableDirectorTest : public ::testing::Test {
protected:
    PlayableDirectorTest() {
        RegisterAnimationContent();
        Audio::RegisterContent();
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/animation/content");
        g_hooks = &hooks;
    }
    // Runs before the members are destroyed, so hooks raised while the scenes are torn down find a
    // null pointer and write nothing.
    ~PlayableDirectorTest() override { g_hooks = nullptr; }

    // The count and the subscription belong to the fixture and follow the newest director: a
    // second call sets the count back to 0 and replaces the subscription. A test that counts stops
    // therefore has to finish with one director before it makes the next.
    PlayableDirector& MakeDirector(std::shared_ptr<const TimelineAsset> asset,
                                   DirectorWrapMode wrap = DirectorWrapMode::None) {
        auto& director = scenes.ActiveScene().CreateGameObject("Director").AddComponent<PlayableDirector>();
        director.SetPlayableAsset(std::move(asset));
        director.SetExtrapolationMode(wrap);
        stoppedCount = 0;
        subscription = director.stopped.Connect([this](PlayableDirector&) { ++stoppedCount; });
        return director;
    }
    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }

    std::vector<std::string> hooks;
    int stoppedCount = 0;
    Subscription subscription;
    LogCapture log;
    AudioEvents audio;
    Application app;
    SceneManager scenes{app};
};

TEST(TimelineClipWeights, RiseAndFallLinearlyOverTheBlendsAndAreZeroOutside) {
    struct Case {
        double start, duration, in, out, time;
        float weight;
    };
    // A clip at 1 lasting 2 s includes both its edges: weight 1 at 1 and at 3, 0 at 0.75 and 3.25.
    // With a blend-in of 1 s the weight at 1.25 is 0.25. Two full-length blends that meet at 0.5
    // give 0.5, not the product 0.25. A blend-in of 4 s on a 1 s clip is cut to the clip's length,
    // so 0.5 s in gives 0.5 and not 0.125. A clip of no length weighs 0 even at its own start.
    const Case cases[] = {
        {1, 2, 0, 0, 0.75, 0}, {1, 2, 0, 0, 1, 1},        {1, 2, 0, 0, 3, 1},      {1, 2, 0, 0, 3.25, 0},
        {1, 2, 1, 0, 1, 0},    {1, 2, 1, 0, 1.25, 0.25f}, {1, 2, 1, 0, 2, 1},      {1, 2, 0, 0.5, 2.75, 0.5f},
        {1, 2, 0, 0.5, 3, 0},  {0, 1, 1, 1, 0.5, 0.5f},   {0, 1, 4, 0, 0.5, 0.5f}, {0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("clip {0}+{1} in {2} out {3} at {4}", c.start, c.duration, c.in, c.out, c.time));
        EXPECT_FLOAT_EQ(MakeClip(c.start, c.duration, nullptr, c.in, c.out).WeightAt(c.time), c.weight);
    }
}

TEST_F(PlayableDirectorTest, TheEndStopsOnceWithNoneHoldsWithHoldAndWrapsWithLoop) {
    struct Case {
        DirectorWrapMode wrap;
        PlayState state;
        double time;
        int stopped;
    };
    // After 1.5 s of a 1 s timeline, None has stopped and reset the time to 0, Hold stays at 1 and
    // still counts as playing, and Loop has wrapped to 1.5 - 1 = 0.5.
    const Case cases[] = {
        {DirectorWrapMode::None, PlayState::Stopped, 0, 1},
        {DirectorWrapMode::Hold, PlayState::Playing, 1, 0},
        {DirectorWrapMode::Loop, PlayState::Playing, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0}", c.wrap));
        hooks.clear();
        auto& director = MakeDirector(TraceTimeline(1), c.wrap);
        director.Play();
        Step(6);  // 1.5 s of a 1 s timeline
        EXPECT_EQ(director.state(), c.state);
        EXPECT_DOUBLE_EQ(director.time(), c.time);
        EXPECT_EQ(stoppedCount, c.stopped);
        if (c.wrap == DirectorWrapMode::None) {
            // The last frame is shown before the stop, and nothing runs after it.
            EXPECT_THAT(hooks, ElementsAre("T:start", "T:play", "T:frame 0.25", "T:frame 0.5", "T:frame 0.75",
                                           "T:frame 1", "T:pause", "T:stop", "T:destroy"));
        }
        // The last line is still a frame at the end time: holding raises neither pause nor stop.
        if (c.wrap == DirectorWrapMode::Hold) {
            EXPECT_EQ(hooks.back(), "T:frame 1");
        }
        // Ends the Hold and Loop plays, which raises their one event. The None play has already
        // ended, so this call adds nothing and the count is 1 in all three cases.
        director.Stop();
        EXPECT_EQ(stoppedCount, 1);
        // The frame after Destroy runs before the next case clears the hook list, so lines written
        // by this director's teardown don't leak into that case.
        Destroy(director.gameObject());
        Step();
    }
}

// Two frames reach 0.5, four paused frames add nothing, and one more after Play gives 0.75. The
// hook list has a second play but no second start, since the graph survives a pause.
TEST_F(PlayableDirectorTest, PausingHoldsTheTimeAndPlayResumesFromThere) {
    auto& director = MakeDirector(TraceTimeline(2));
    director.Play();
    Step(2);
    director.Pause();
    EXPECT_EQ(director.state(), PlayState::Paused);
    Step(4);
    EXPECT_DOUBLE_EQ(director.time(), 0.5);
    director.Play();
    Step();
    EXPECT_DOUBLE_EQ(director.time(), 0.75);
    EXPECT_THAT(hooks, ElementsAre("T:start", "T:play", "T:frame 0.25", "T:frame 0.5", "T:pause", "T:play",
                                   "T:frame 0.75"));
    EXPECT_EQ(stoppedCount, 0);

    // A paused play that is stopped still ends as a play: one `stopped`, no second pause hook.
    director.Pause();
    hooks.clear();
    director.Stop();
    EXPECT_THAT(hooks, ElementsAre("T:stop", "T:destroy"));
    EXPECT_EQ(stoppedCount, 1);
}

// One frame is played, then the time is set to 2, the full duration. With None on either game
// clock, Evaluate itself ends the play, without waiting for the next frame. Under Manual the same
// jump leaves the director playing, and under Hold the end is never a stop.
TEST_F(PlayableDirectorTest, JumpingAPlayToItsEndAndEvaluatingStopsItAtOnceWithNone) {
    struct Case {
        DirectorWrapMode wrap;
        DirectorUpdateMode update;
        PlayState state;
        int stopped;
    };
    const Case cases[] = {
        {DirectorWrapMode::None, DirectorUpdateMode::GameTime, PlayState::Stopped, 1},
        {DirectorWrapMode::None, DirectorUpdateMode::UnscaledGameTime, PlayState::Stopped, 1},
        {DirectorWrapMode::None, DirectorUpdateMode::Manual, PlayState::Playing, 0},
        {DirectorWrapMode::Hold, DirectorUpdateMode::GameTime, PlayState::Playing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Format("{0} {1}", c.wrap, c.update));
        hooks.clear();
        auto& director = MakeDirector(TraceTimeline(2), c.wrap);
        director.SetTimeUpdateMode(c.update);
        director.Play();
        Step();
        director.SetTime(director.duration());
        director.Evaluate();
        EXPECT_EQ(director.state(), c.state);
        EXPECT_EQ(stoppedCount, c.stopped);
        if (c.stopped) {
            // The last frame shows before the stop; later frames and evaluations raise nothing more.
            EXPECT_THAT(hooks, ::testing::IsSupersetOf({"T:frame 2", "T:stop"}));
            Step(4);
            director.Evaluate();
            EXPECT_EQ(stoppedCount, 1);
        }
        Destroy(director.gameObject());
        Step();
    }

    // Only a play ends: the same jump on a paused or a stopped director raises nothing.
    auto& paused = MakeDirector(TraceTimeline(2));
    paused.Play();
    Step();
    paused.Pause();
    paused.SetTime(2);
    paused.Evaluate();
    EXPECT_EQ(paused.state(), PlayState::Paused);
    EXPECT_EQ(stoppedCount, 0);
    // The paused play is still open, so Stop raises its event. The jump after it finds a stopped
    // director, and the count stays at 1.
    paused.Stop();
    paused.SetTime(2);
    paused.Evaluate();
    EXPECT_EQ(stoppedCount, 1);
}

TEST_F(PlayableDirectorTest, ClipsPlayWhileTheTimeIsInsideThemAndBeforeTheirMixer) {
    // A covers 0.5 to 1 and B covers 0.75 to 1.75 with a blend-in of 0.5 s. At 0.75 B already
    // plays although its weight is 0, because being inside the clip depends on time and not on
    // weight. At 1 B weighs 0.25 / 0.5 = 0.5, and A still counts at its end edge, so its pause
    // comes with the frame at 1.25.
    auto& director = MakeDirector(
        TraceTimeline(2, {MakeClip(0.5, 0.5, Traced("A")), MakeClip(0.75, 1, Traced("B"), 0.5)}));
    auto& bound = scenes.ActiveScene().CreateGameObject("Bound");
    director.SetGenericBinding("T", &bound);
    director.Play();
    Step(5);
    director.Stop();
    // Within a frame the clips are processed before the mixer, so the mixer can combine what they
    // produced. A was paused when the time left it, so Stop pauses only the mixer and B.
    EXPECT_THAT(hooks, ElementsAre(  // graph start: the mixer, then its clips
                           "T:start", "A:start", "B:start", "T:play",
                           "T:frame 0.25 0 0 @Bound",  //
                           "A:play", "A:frame 0.5 @Bound", "T:frame 0.5 1 0 @Bound", "A:frame 0.75 @Bound",
                           "B:play", "B:frame 0.75 @Bound", "T:frame 0.75 1 0 @Bound", "A:frame 1 @Bound",
                           "B:frame 1 @Bound", "T:frame 1 1 0.5 @Bound",  //
                           "A:pause", "B:frame 1.25 @Bound", "T:frame 1.25 0 1 @Bound",
                           // Stop: pauses, then graph stop and destroy, mixer first
                           "T:pause", "B:pause", "T:stop", "A:stop", "B:stop", "T:destroy", "A:destroy",
                           "B:destroy"));
}

// Four frames pass with the time still at 0. Afterwards each Evaluate shows the time set just
// before it: 1.5, then back to 0.5, then 5 cut to the duration of 2. Reaching the end this way
// does not stop a Manual play.
TEST_F(PlayableDirectorTest, ManualTimeMovesOnlyWhenSetAndMayGoBackwards) {
    auto& director = MakeDirector(TraceTimeline(2));
    director.SetTimeUpdateMode(DirectorUpdateMode::Manual);
    director.Play();
    Step(4);
    EXPECT_DOUBLE_EQ(director.time(), 0);
    EXPECT_EQ(director.state(), PlayState::Playing);

    // Drops the lines from the start and the four frames, leaving just those of the evaluations
    // below.
    hooks.clear();
    director.SetTime(1.5);
    director.Evaluate();
    director.SetTime(0.5);
    director.Evaluate();
    director.SetTime(5);  // shown at the end, never past it
    director.Evaluate();
    EXPECT_THAT(hooks, ElementsAre("T:frame 1.5", "T:frame 0.5", "T:frame 2"));
    EXPECT_EQ(director.state(), PlayState::Playing);
}

TEST_F(PlayableDirectorTest, StopKeepsWhatTheTracksWroteAndOnlyAPlayRaisesStopped) {
    auto& door = scenes.ActiveScene().CreateGameObject("Door");
    auto clip = std::make_shared<PoseClip>();
    // The keys move z from 0 to 4 in one second, so z is four times the time: 2 at 0.5 s and 3 at
    // 0.75 s.
    clip->positionKeys = {{0, {0, 0, 0}}, {1, {0, 0, 4}}};
    auto track = std::make_shared<PoseTrack>();
    track->name = "Door";
    track->clips = {MakeClip(0, 1, clip)};
    auto asset = std::make_shared<TimelineAsset>();
    asset->tracks = {track};
    auto& director = MakeDirector(asset, DirectorWrapMode::Hold);
    director.SetGenericBinding("Door", &door.transform());

    // Evaluating and stopping (how a door is posed at load) raises nothing.
    director.SetTime(0.5);
    director.Evaluate();
    director.Stop();
    EXPECT_FLOAT_EQ(door.transform().localPosition().z, 2);
    EXPECT_EQ(stoppedCount, 0);

    // Stop has put the time back to 0, so three frames end at 0.75 and z at 3. Had the play gone
    // on from 0.5, it would have passed the clip's end and z would be 4.
    director.Play();
    Step(3);
    director.Stop();
    EXPECT_FLOAT_EQ(door.transform().localPosition().z, 3);
    EXPECT_DOUBLE_EQ(director.time(), 0);
    EXPECT_EQ(stoppedCount, 1);
    // Stopping a director that is already stopped raises nothing.
    director.Stop();
    EXPECT_EQ(stoppedCount, 1);
}

// Two frames are 0.5 s of unscaled time and 0.25 s at scale 0.5. The first director sets no update
// mode, so this also pins scaled game time as the default. The timelines last 10 s to keep the end
// rules out of it.
TEST_F(PlayableDirectorTest, PlaybackFollowsTheChosenClock) {
    Time::SetTimeScale(0.5f);
    auto& scaled = MakeDirector(TraceTimeline(10));
    auto& unscaled = MakeDirector(TraceTimeline(10));
    unscaled.SetTimeUpdateMode(DirectorUpdateMode::UnscaledGameTime);
    scaled.Play();
    unscaled.Play();
    Step(2);
    EXPECT_DOUBLE_EQ(scaled.time(), 0.25);
    EXPECT_DOUBLE_EQ(unscaled.time(), 0.5);
}

TEST_F(PlayableDirectorTest, AnInactiveDirectorRefusesToPlayAndDisablingStopsAPlay) {
    auto& director = MakeDirector(TraceTimeline(2));
    director.SetEnabled(false);
    director.Play();
    EXPECT_EQ(director.state(), PlayState::Stopped);
    EXPECT_THAT(
        log.Messages(LogType::Warning),
        ElementsAre("PlayableDirector Director: Play ignored, the director is not active and enabled"));
    // Evaluate works on a disabled director: it is how objects are posed before they show.
    director.Evaluate();
    // Evaluate builds and starts the graph and shows time 0, but there is no "T:play", as no play
    // has begun.
    EXPECT_THAT(hooks, ElementsAre("T:start", "T:frame 0"));

    director.SetEnabled(true);
    director.Play();
    Step();
    // Deactivating the object, and not just the component, ends the play and raises `stopped` as
    // Stop would.
    director.gameObject().SetActive(false);
    EXPECT_EQ(director.state(), PlayState::Stopped);
    EXPECT_EQ(stoppedCount, 1);
}

// At 0.25 the mixer only throws: the error is logged and the next track still gets its frame. At
// 0.5 it stops the director from inside the director's own frame and then throws as well, so the
// graph is torn down while one of its hooks is still running. That makes two logged exceptions and
// a single `stopped`.
TEST_F(PlayableDirectorTest, HooksMayStopThePlayAndAThrowingHookIsLogged) {
    class Stopper final : public PlayableBehaviour {
    public:
        void ProcessFrame(Playable& playable, const FrameData& info, Object*) override {
            if (info.time >= 0.5) playable.director().Stop();
            if (info.time >= 0.25) throw InvalidOperationException("broken mixer");
        }
    };
    class StopperTrack final : public TrackAsset {
    public:
        std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector&, int) const override {
            return std::make_shared<Stopper>();
        }
    };
    auto asset = TraceTimeline(2);
    // Placed in front of the tracing track so that it is processed first. Behind it, the tracing
    // track would have seen the frame at 0.5 before the stop.
    asset->tracks.insert(asset->tracks.begin(), std::make_shared<StopperTrack>());
    auto& director = MakeDirector(asset);
    director.Play();
    Step(3);
    EXPECT_EQ(director.state(), PlayState::Stopped);
    EXPECT_EQ(stoppedCount, 1);
    // The frame at 0.5 ended with the stop: the tracing track after it never saw that frame.
    EXPECT_THAT(hooks, ElementsAre("T:start", "T:play", "T:frame 0.25", "T:pause", "T:stop", "T:destroy"));
    EXPECT_THAT(log.Messages(LogType::Exception),
                ElementsAre(HasSubstr("broken mixer"), HasSubstr("broken mixer")));
}

// A name resolves through the director's own table or as a path in the scene, and an unknown path
// gives null rather than an error. The table holds a GameObject under "Alias", yet the reference
// yields its Transform.
TEST_F(PlayableDirectorTest, ExposedReferencesResolveByTableThenByPathInTheDirectorsScene) {
    auto& scene = scenes.ActiveScene();
    auto& level = scene.CreateGameObject("Level");
    auto& hidden = scene.CreateGameObject("Hidden", &level.transform());
    hidden.SetActive(false);
    auto& inner = scene.CreateGameObject("Inner", &hidden.transform());
    auto& chosen = scene.CreateGameObject("Chosen");
    struct Case {
        const char* name;
        const Transform* expected;
    };
    const Case cases[] = {
        {"Level/Hidden/Inner", &inner.transform()},  // a path from a root, through an inactive object
        {"Inner", &inner.transform()},               // a lone name, found depth first
        {"Alias", &chosen.transform()},              // the director's table
        {"Level/Missing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = std::make_shared<ReferenceClip>();
        clip->target.exposedName = c.name;
        auto& director = MakeDirector(TraceTimeline(1, {MakeClip(0, 1, clip)}));
        director.SetReferenceValue("Alias", &chosen);
        // Evaluate builds the graph, and building it calls CreatePlayable, where the clip resolves
        // its reference. SetReferenceValue has to come first, or the table entry would be absent
        // at that moment.
        director.Evaluate();
        EXPECT_EQ(clip->resolved, c.expected);
    }
}

TEST_F(PlayableDirectorTest, ContentTracksPoseActivateAndPlaySoundOnTheirBindings) {
    GameObject& root = Content::Instantiate(*Content::LoadTemplate("DoorCutscene"));
    auto& director = *root.GetComponent<PlayableDirector>();
    Transform& door = *root.transform().Find("Door");
    GameObject& light = root.transform().Find("Light")->gameObject();
    auto& speaker = *root.transform().Find("Speaker")->gameObject().GetComponent<AudioSource>();
    // This director comes from the template and not from MakeDirector, so the test connects its
    // own counter and keeps the subscription in a local until it ends. The play has already begun
    // by now, which is harmless because no frame has run that could end it.
    const auto stoppedSub = director.stopped.Connect([this](PlayableDirector&) { ++stoppedCount; });
    EXPECT_EQ(director.state(), PlayState::Playing);  // play on awake
    EXPECT_DOUBLE_EQ(director.duration(), 2);

    Step(2);  // 0.5 s
    EXPECT_FLOAT_EQ(door.localPosition().z, 1);
    EXPECT_NEAR(Rotation::Angle(door.localRotation(), Rotation::Euler(0, 45, 0)), 0, 0.01f);
    EXPECT_TRUE(light.activeSelf());
    EXPECT_FALSE(speaker.isPlaying());

    Step(2);  // 1 s: the sound's clip starts
    EXPECT_FLOAT_EQ(door.localPosition().z, 2);
    EXPECT_TRUE(speaker.isPlaying());
    // An assert and not an expect, since the next line indexes the first event and must not run on
    // an empty list.
    ASSERT_EQ(audio.Of(AudioEvent::Kind::Play).size(), 1u);
    EXPECT_EQ(audio.Of(AudioEvent::Kind::Play)[0].clip, "Creak");

    Step(3);  // 1.75 s: out of the light's clip; the door's is over and leaves it where it ended
    EXPECT_FALSE(light.activeSelf());
    EXPECT_FLOAT_EQ(door.localPosition().z, 2);
    EXPECT_TRUE(speaker.isPlaying());

    Step();  // the end: None stops the play, and the sound with it (the clip is 3 s long)
    EXPECT_EQ(director.state(), PlayState::Stopped);
    EXPECT_EQ(stoppedCount, 1);
    EXPECT_FALSE(speaker.isPlaying());
    // Still one Play event: the sound starts when the time enters its clip and is not started
    // again by later frames inside it.
    EXPECT_EQ(audio.Of(AudioEvent::Kind::Play).size(), 1u);

    // Scrubbing by hand shows poses but plays no sound.
    director.SetTime(1.25);
    director.Evaluate();
    EXPECT_FALSE(speaker.isPlaying());
    EXPECT_TRUE(light.activeSelf());
}

// The door rests at z -2 and the single key holds 2, with a blend-in of 1 s. At 0.25 the weight is
// 0.25 and z is -2 + 0.25 * 4 = -1; at 0.5 it is 0. The blend starts from the rest pose and not
// from the last one shown, which would give -1 + 0.5 * 3 = 0.5.
TEST_F(PlayableDirectorTest, APoseBlendsFromTheRestPoseByTheClipsWeight) {
    auto& door = scenes.ActiveScene().CreateGameObject("Door");
    door.transform().SetLocalPosition({0, 0, -2});
    auto clip = std::make_shared<PoseClip>();
    clip->positionKeys = {{0, {0, 0, 2}}};
    auto track = std::make_shared<PoseTrack>();
    track->name = "Door";
    track->clips = {MakeClip(0, 2, clip, 1, 0)};
    auto asset = std::make_shared<TimelineAsset>();
    asset->tracks = {track};
    auto& director = MakeDirector(asset);
    director.SetGenericBinding("Door", &door);  // the object stands for its Transform
    struct Case {
        double time;
        float z;
    };
    // The order matters: at time 0 the weight is 0 and nothing is written, so the expected 0 is
    // what the case at 0.5 left behind, not the rest value of -2.
    for (const Case& c : {Case{0.25, -1}, Case{0.5, 0}, Case{0, 0}, Case{1.5, 2}}) {
        SCOPED_TRACE(c.time);
        director.SetTime(c.time);
        director.Evaluate();
        EXPECT_FLOAT_EQ(door.transform().localPosition().z, c.z);  // weight 0 leaves it where it was
    }
}

// The error has to name both the file and the JSON path of the bad entry. Indices count from 0, so
// tracks[1] is the second track. FAIL is reached only if loading throws nothing.
TEST_F(PlayableDirectorTest, BadTimelineContentNamesTheFileAndField) {
    try {
        (void)Content::LoadAsset<TimelineAsset>("Timelines/Broken");
        FAIL() << "no error";
    } catch (const ContentException& error) {
        EXPECT_THAT(error.what(), HasSubstr("Timelines/Broken.json"));
        EXPECT_THAT(error.what(), HasSubstr("$.tracks[1]"));
    }
}

}  // namespace
}  // namespace timeline_test
