// Sources keep time over their clips on unscaled time, one-shots overlap, the listener pause freezes those
// that do not ignore it; mixers move their parameters to snapshots; everything reads from content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace audio_test {
namespace {

constexpr double kFrame = 0.25;  // exact in binary, so positions compare exactly

// A clip with a length but no samples, which is enough here because these tests follow positions
// and events and never listen to a mix.
std::shared_ptr<const AudioClip> Clip(const char* name, float length) {
    return std::make_shared<const AudioClip>(name, length);
}

// `events` and `log` are declared before `app`, so they are built first and destroyed last, and
// are there for whatever the application and its sources report in between.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        Audio::RegisterContent();
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/audio/content");
    }

    AudioSource& MakeSource(const char* name = "Speaker") {
        return scenes.ActiveScene().CreateGameObject(name).AddComponent<AudioSource>();
    }
    // Moves the game on by whole frames of 0.25 s, so four steps make one second.
    void Step(int frames = 1) { app.StepFrames(frames, kFrame); }

    LogCapture log;
    AudioEvents events;
    Application app;
    SceneManager scenes{app};
};

TEST_F(AudioTest, AVoiceEndsAfterItsLengthOverPitchOrWrapsWhenLooping) {
    struct Case {
        float pitch;
        bool loop;
        int frames;
        bool playing;
        float time;
    };
    // The position is frames × 0.25 × pitch. A voice that reaches the length of 1 exactly has
    // ended and reads 0, as after four frames at pitch 1. A looping one keeps the remainder: five
    // frames at pitch 1 and ten at pitch 0.5 both come to 1.25 and wrap to 0.25.
    const Case cases[] = {
        {1, false, 3, true, 0.75f}, {1, false, 4, false, 0},   {2, false, 1, true, 0.5f},
        {2, false, 2, false, 0},    {1, true, 5, true, 0.25f}, {0.5f, true, 10, true, 0.25f},
        {0, false, 20, true, 0},  // a held voice never ends
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "pitch " << c.pitch << " loop " << c.loop << " frames " << c.frames);
        // Each case gets its own source, so no pitch, loop flag or position carries over from the
        // one before.
        auto& source = MakeSource();
        source.SetClip(Clip("Tone", 1));
        source.SetPitch(c.pitch);
        source.SetLoop(c.loop);
        source.Play();
        Step(c.frames);
        EXPECT_EQ(source.isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(source.time(), c.time);
    }
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeAndStartsWithTheNextFrame) {
    auto& source = MakeSource();
    source.SetClip(Clip("Tone", 1));
    Time::SetTimeScale(0);
    source.Play();
    Step(2);
    EXPECT_FLOAT_EQ(source.time(), 0.5f);  // the time scale does not slow it

    // Played inside a frame: that frame does not count.
    auto& late = MakeSource("Late");
    late.SetClip(Clip("Tone", 1));
    // Starts the voice in the middle of a frame, unlike the calls made between steps elsewhere.
    // The check keeps a later Update from restarting it at 0.
    auto handle = app.AddPhaseHandler(Phase::Update, [&] {
        if (!late.isPlaying()) late.Play();
    });
    Step();
    // Dropping the handle removes the handler, so the next step shows the voice moving with
    // nothing else acting on it.
    handle.reset();
    EXPECT_FLOAT_EQ(late.time(), 0);
    Step();
    // The first full frame after the start is the first to count, giving 0.25 and not 0.5.
    EXPECT_FLOAT_EQ(late.time(), 0.25f);
}

TEST_F(AudioTest, PauseKeepsThePositionStopAndPlayStartAgain) {
    auto& source = MakeSource();
    source.SetClip(Clip("Tone", 1));
    source.SetTime(0.5f);  // while stopped: where Play starts
    source.Play();
    Step();
    // Play began at the 0.5 set before it, and one frame adds 0.25.
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    source.Pause();
    // A source paused by its own Pause does not count as playing, while one held by the listener
    // pause does.
    EXPECT_FALSE(source.isPlaying());
    Step(4);
    EXPECT_FLOAT_EQ(source.time(), 0.75f);
    source.UnPause();
    EXPECT_TRUE(source.isPlaying());
    // Play on a running voice restarts it at 0; the 0.5 given to SetTime earlier is not used a
    // second time.
    source.Play();  // from the beginning
    EXPECT_FLOAT_EQ(source.time(), 0);
    Step();
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.time(), 0);
    source.SetClip(nullptr);
    source.Play();  // without a clip nothing starts
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, TheAudioClockRunsOnUnscaledTimeAndScheduledVoicesBeginOnIt) {
    auto& source = MakeSource();
    source.SetClip(Clip("Tone", 4));
    Time::SetTimeScale(0);
    Step(2);
    // Two frames of 0.25 s have passed on the audio clock although the time scale is 0.
    EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), 0.5);

    source.PlayScheduled(1.125);
    EXPECT_TRUE(source.isPlaying()) << "a scheduled voice counts as playing";
    Step(2);  // the clock at 1.0: not yet
    EXPECT_FLOAT_EQ(source.time(), 0);
    // Scheduling alone records nothing; the Play event waits until the voice really begins.
    EXPECT_TRUE(events.Of(AudioEvent::Kind::Play).empty());
    Step();  // 1.25: it began at 1.125 and played the rest of the frame
    // The start lies inside this frame: the clock went from 1.0 to 1.25, so the voice has played
    // 1.25 - 1.125 = 0.125 s.
    EXPECT_FLOAT_EQ(source.time(), 0.125f);
    ASSERT_EQ(events.Of(AudioEvent::Kind::Play).size(), 1u);
    // The event carries the frame in which the voice began, not the one in which it was scheduled.
    EXPECT_EQ(events.Of(AudioEvent::Kind::Play)[0].frame, Time::frameCount());
    Step();
    EXPECT_FLOAT_EQ(source.time(), 0.375f);

    // A moment that has come is now: Play.
    auto& late = MakeSource("Late");
    late.SetClip(Clip("Tone", 4));
    // The clock is already at 1.5. The voice starts now and its event is recorded at once, but it
    // does not catch up on the missed 1.25 s: after one step it is at 0.25.
    late.PlayScheduled(0.25);
    EXPECT_EQ(events.Of(AudioEvent::Kind::Play).size(), 2u);
    Step();
    EXPECT_FLOAT_EQ(late.time(), 0.25f);
}

TEST_F(AudioTest, AScheduledEndStopsTheMainVoiceOnTheAudioClock) {
    auto& source = MakeSource();
    source.SetClip(Clip("Tone", 4));
    // An end time set with no voice is dropped, not kept for later. If it were kept, the voice
    // started below would be cut off within its first frame.
    source.SetScheduledEndTime(0.1);  // no voice: nothing to end
    source.Play();
    Step(2);
    EXPECT_TRUE(source.isPlaying());

    // The clock is at 0.5, so the end is at 1.1. Two steps reach 1.0 and the voice still plays;
    // the third goes to 1.25 and passes the end.
    source.SetScheduledEndTime(AudioSettings::dspTime() + 0.6);
    Step(2);
    EXPECT_TRUE(source.isPlaying());
    Step();
    EXPECT_FALSE(source.isPlaying());

    // Ended before it began: never heard.
    events.Clear();
    // From clock 1.25 the start is at 2.25 and the end at 1.75. Eight steps reach 3.25, past both,
    // so the voice had every chance to begin.
    source.PlayScheduled(AudioSettings::dspTime() + 1);
    source.SetScheduledEndTime(AudioSettings::dspTime() + 0.5);
    Step(8);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(events.Of(AudioEvent::Kind::Play).empty());

    // A new Play has no end.
    source.Play();
    // Two seconds of a four-second clip: still playing unless the old end time, now long past,
    // were applied to the new voice.
    Step(8);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndAreRecordedWithTheirVolume) {
    auto& source = MakeSource();
    source.SetVolume(0.5f);
    source.SetClip(Clip("Music", 10));
    source.Play();
    source.PlayOneShot(Clip("Shot", 0.5f), 0.5f);
    source.PlayOneShot(Clip("Long", 1));
    source.SetClip(Clip("Other", 10));  // ends the main voice only
    // With the main voice gone the position reads 0, even though one-shots are still running:
    // time() follows the main voice alone.
    EXPECT_FLOAT_EQ(source.time(), 0);
    Step(2);
    // After 0.5 s "Shot" is over and "Long" has half a second left. isPlaying() is true while a
    // one-shot runs, with or without a main voice.
    EXPECT_TRUE(source.isPlaying());  // "Long" still plays
    Step(2);
    EXPECT_FALSE(source.isPlaying());

    // A null clip is logged and leaves no event, which is why two shots are counted below and not
    // three.
    source.PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot was called with a null audio clip"));
    const auto shots = events.Of(AudioEvent::Kind::PlayOneShot);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, "Shot");
    // The recorded volume is the source's times the shot's: 0.5 × 0.5.
    EXPECT_FLOAT_EQ(shots[0].volume, 0.25f);
    EXPECT_EQ(shots[1].sourceName, "Speaker");
    const auto plays = events.Of(AudioEvent::Kind::Play);
    // One Play event, for "Music": giving the source the clip "Other" did not start it.
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "Music");
    // Play was called before the first step, so the event belongs to frame 0.
    EXPECT_EQ(plays[0].frame, 0);
    EXPECT_EQ(plays[0].source, &source);
}

TEST_F(AudioTest, TheListenerPauseFreezesSourcesThatDoNotIgnoreIt) {
    auto& music = MakeSource("Music");
    auto& effects = MakeSource("Effects");
    music.SetIgnoreListenerPause(true);
    for (auto* source : {&music, &effects}) {
        source->SetClip(Clip("Tone", 10));
        source->Play();
    }
    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
    Step(2);
    EXPECT_FLOAT_EQ(music.time(), 0.5f);
    EXPECT_FLOAT_EQ(effects.time(), 0);
    EXPECT_TRUE(effects.isPlaying());  // paused by the listener, still playing
    AudioListener::SetPause(false);
    Step();
    // One frame after the pause is lifted the position is 0.25: the voice goes on from where it
    // froze and does not make up the two frames it missed.
    EXPECT_FLOAT_EQ(effects.time(), 0.25f);
}

TEST_F(AudioTest, OnlyAnActiveEnabledSourcePlays) {
    auto& source = MakeSource();
    source.SetClip(Clip("Tone", 10));
    source.Play();
    source.PlayOneShot(Clip("Shot", 1));
    source.gameObject().SetActive(false);  // stops every voice
    EXPECT_FALSE(source.isPlaying());
    // Playing while inactive is refused with a log entry, and nothing is kept to start later.
    source.Play();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(log.Contains("Play: cannot play a disabled audio source"));
    // The object is made active again first, so that in the next check the component's own enabled
    // flag is what prevents the sound.
    source.gameObject().SetActive(true);
    source.SetEnabled(false);
    source.PlayOneShot(Clip("Shot", 1));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, MixerParametersAndSnapshotTransitions) {
    const auto mixer = Content::LoadAsset<AudioMixer>("Mixer");
    float value = 1;
    EXPECT_FALSE(mixer->GetFloat("Missing", value));
    EXPECT_FALSE(mixer->SetFloat("Missing", 3));
    // A failed GetFloat leaves the caller's variable alone, so it still holds the 1 it was given.
    EXPECT_EQ(value, 1);
    ASSERT_TRUE(mixer->GetFloat("SoundVolume", value));
    EXPECT_EQ(value, -20);
    EXPECT_EQ(mixer->FindSnapshot("Missing"), nullptr);
    EXPECT_EQ(mixer->FindGroup("Music")->name(), "Music");

    const auto* menu = mixer->FindSnapshot("Menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->audioMixer(), mixer.get());
    Time::SetTimeScale(0);  // transitions run on real time
    menu->TransitionTo(1);
    Step(2);
    mixer->GetFloat("MusicVolume", value);
    // Halfway through the one-second transition: the music is between 0 and the menu's -10, the
    // sound between -20 and -80.
    EXPECT_FLOAT_EQ(value, -5);
    mixer->GetFloat("SoundVolume", value);
    EXPECT_FLOAT_EQ(value, -50);
    EXPECT_TRUE(mixer->isTransitioning());

    // A new transition starts from where the parameters are; a set parameter stays where it was set; a
    // parameter the snapshot does not name keeps its value.
    EXPECT_TRUE(mixer->SetFloat("SoundVolume", -3));
    mixer->FindSnapshot("Game")->TransitionTo(0.5f);
    Step();
    mixer->GetFloat("MusicVolume", value);
    // Half of the 0.5 s has passed, so the value is midway from -5, where the first transition was
    // interrupted, to -40. Starting from the menu's -10 would give -25.
    EXPECT_FLOAT_EQ(value, -22.5f);
    Step(3);
    EXPECT_FALSE(mixer->isTransitioning());
    mixer->GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, -40);
    mixer->GetFloat("SoundVolume", value);
    EXPECT_FLOAT_EQ(value, -3);
    EXPECT_EQ(mixer->currentSnapshot()->name(), "Game");

    menu->TransitionTo(0);  // at once
    // Read with no step in between, because a transition of zero seconds is applied inside the
    // call.
    mixer->GetFloat("MusicVolume", value);
    EXPECT_FLOAT_EQ(value, -10);

    const auto transitions = events.Of(AudioEvent::Kind::Transition);
    // One event per TransitionTo, the immediate one included and whether or not the transition ran
    // to its end.
    ASSERT_EQ(transitions.size(), 3u);
    EXPECT_EQ(transitions[1].snapshot, "Game");
    EXPECT_FLOAT_EQ(transitions[1].duration, 0.5f);
    // Two frames had been stepped when the second transition began.
    EXPECT_EQ(transitions[1].frame, 2);
    EXPECT_EQ(transitions[1].mixer, mixer.get());
}

TEST_F(AudioTest, AMixerGoneMidTransitionOrASnapshotNotFoundThroughItsMixer) {
    {
        auto mixer = std::make_unique<AudioMixer>(std::vector<AudioMixerGroup>{},
                                                  OrderedDictionary<float>{{"A", 0.0f}},
                                                  std::vector<AudioMixerSnapshot>{{"S", {{"A", 1.0f}}}});
        // The mixer is destroyed at the end of this block with nearly all of its ten seconds left,
        // so the next step must not reach for it.
        mixer->FindSnapshot("S")->TransitionTo(10);
    }
    Step();  // the audio system no longer knows the mixer
    {
        // And a mixer may outlive the Application that drove it.
        AudioMixer mixer({}, {{"A", 0.0f}}, {{"S", {{"A", 1.0f}}}});
        {
            // A second application, in a scope inside the mixer's, so that it is destroyed first
            // and the mixer is used afterwards.
            Application other;
            mixer.FindSnapshot("S")->TransitionTo(10);
            other.Step(kFrame);
        }
        float value = 0;
        mixer.GetFloat("A", value);
        // One frame of 0.25 s out of 10 moves the value from 0 to 1 by 0.025. With its application
        // gone the transition stays unfinished, and the mixer can still be read.
        EXPECT_FLOAT_EQ(value, 0.025f);
        EXPECT_TRUE(mixer.isTransitioning());
    }
    // Built on its own and not as part of a mixer, so it has no parameters to move and throws
    // instead of doing nothing.
    const AudioMixerSnapshot loose("Loose", {});
    EXPECT_THROW(loose.TransitionTo(1), InvalidOperationException);
}

TEST_F(AudioTest, SourcesAndMixersReadFromContent) {
    const auto clip = Content::LoadAsset<AudioClip>("Clips/Beep");
    EXPECT_EQ(clip->name(), "Beep");
    EXPECT_EQ(clip->length(), 0.5f);

    auto& radio = Content::Instantiate(*Content::LoadTemplate("Radio"));
    auto* source = radio.GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    // Compares the clip itself, not its name: the template's reference and a direct load must give
    // the same object.
    EXPECT_EQ(source->clip(), Content::LoadAsset<AudioClip>("Clips/Theme"));
    EXPECT_EQ(source->volume(), 0.5f);
    EXPECT_EQ(source->pitch(), 2);
    EXPECT_TRUE(source->loop());
    EXPECT_TRUE(source->ignoreListenerPause());
    // The group is likewise the one inside the loaded mixer, so changes to that mixer reach this
    // source.
    EXPECT_EQ(source->outputAudioMixerGroup(), Content::LoadAsset<AudioMixer>("Mixer")->FindGroup("Music"));

    // Caught by hand because the message matters: it has to name the file and the JSON path of the
    // bad value, so that whoever edits the content can find it.
    try {
        (void)Content::LoadAsset<AudioMixer>("BrokenMixer");
        FAIL() << "expected a content error";
    } catch (const ContentException& error) {
        EXPECT_THAT(error.what(), HasSubstr("BrokenMixer.json: $._snapshots[0]._volumes"));
    }
}

}  // namespace
}  // namespace audio_test
