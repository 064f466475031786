// The mix: what the playing sources sound like as samples, after volumes, groups, snapshots and pitch, in
// step with the audio clock the game keeps.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace audio_render_test {
namespace {

constexpr int kRate = 8000;
constexpr double kFrame = 0.25;  // 2000 samples

// `seconds` of sound at `rate`, each frame `value(frame)` on both sides.
template <typename F>
std::shared_ptr<const AudioSamples> Sound(int rate, double seconds, F value) {
    // Frames are interleaved left then right, and `value` is called twice per frame, so it has to
    // return the same number for the same index. The count is rounded rather than cut: a float
    // length such as 0.1f times 8000 is not exactly 800, and truncation could drop a frame from a
    // product just under a whole number.
    auto samples = std::make_shared<AudioSamples>();
    samples->sampleRate = rate;
    const auto count = static_cast<int>(std::lround(seconds * rate));
    for (int i = 0; i < count; ++i) {
        samples->frames.push_back(value(i));
        samples->frames.push_back(value(i));
    }
    return samples;
}

// Full-scale sound, so a rendered sample reads directly as the gain applied to it. `length` is
// what the clip claims and `dataSeconds` how much sample data it holds; a negative value makes the
// two equal.
std::shared_ptr<const AudioClip> Constant(float length, double dataSeconds = -1) {
    return std::make_shared<const AudioClip>(
        "Tone", length, Sound(kRate, dataSeconds < 0 ? length : dataSeconds, [](int) { return 1.0f; }));
}

// Drives the game and the renderer by hand on one thread, except in the last test. `scenes` is
// built from `app`, so `app` must stay declared before it; members are destroyed in reverse order.
class AudioRendererTest : public ::testing::Test {
protected:
    AudioRendererTest() {
        Audio::RegisterContent();
        Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/audio/content");
    }

    AudioSource& MakeSource(const char* name = "Speaker") {
        return scenes.ActiveScene().CreateGameObject(name).AddComponent<AudioSource>();
    }
    // Captures the game's voices and renders `frames` stereo frames; the left side.
    std::vector<float> Render(int frames) {
        // Capture comes first because Render mixes the voices as last captured; a change to a
        // source is not heard until the next capture. Neither call moves the game clock, so a test
        // may render several times at the same game time.
        renderer.Capture(app);
        std::vector<float> out(2 * static_cast<std::size_t>(frames));
        renderer.Render(out.data(), frames);
        std::vector<float> left;
        for (int i = 0; i < frames; ++i) {
            // The test sounds hold the same value on both sides, so a difference here means the
            // mix mistook the stereo layout.
            EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "at " << i;
            left.push_back(out[2 * i]);
        }
        return left;
    }
    // Renders one game frame's worth, then runs the frame.
    std::vector<float> RenderFrame() {
        // Rendering comes before the step, so the 0.25 × 8000 = 2000 samples cover the stretch
        // from the current clock to where the step will put it. Sample 0 is therefore the game's
        // position before the frame.
        auto out = Render(static_cast<int>(kFrame * kRate));
        app.Step(kFrame);
        return out;
    }
    // Counts samples that are exactly zero as silence. The ramps in these tests start at 0.1
    // rather than 0 so that a playing voice is never taken for a silent one.
    static int NonSilent(const std::vector<float>& out) {
        int count = 0;
        for (float s : out) count += s != 0;
        return count;
    }
    // The index of the first sample that is not zero, or -1 when the whole block is silent.
    static int FirstSound(const std::vector<float>& out) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            if (out[i] != 0) return static_cast<int>(i);
        }
        return -1;
    }

    LogCapture log;
    Application app;
    SceneManager scenes{app};
    AudioRenderer renderer{kRate};
};

// Gains multiply, so decibels along the group chain add up. -6 dB is a factor of about 0.501: a
// volume of 0.5 gives about 0.251 through Sound, and about 0.126 with Master at -6 dB as well.
TEST_F(AudioRendererTest, TheGainIsTheVolumeTimesTheGroupChainAndSnapshotsInDecibels) {
    auto mixer = Content::LoadAsset<AudioMixer>("Mix/Mixer");
    auto& source = MakeSource();
    source.SetVolume(0.5f);
    source.SetClip(Constant(4));
    source.Play();

    const float minus6 = std::pow(10.0f, -6.0f / 20.0f);
    struct Case {
        const char* group;
        const char* snapshot;
        float master;
        float expected;
    };
    // The cases share one mixer and run in order. A snapshot stays in force once it has been
    // applied, so the cases without one must come before "Loud" and "Quiet".
    const Case cases[] = {
        {nullptr, nullptr, 0, 0.5f},                     // no mixer
        {"Sound", nullptr, 0, 0.5f * minus6},            // -6 dB
        {"Sound", nullptr, -6, 0.5f * minus6 * minus6},  // through Master at -6 dB
        {"Loop", nullptr, 0, 0.5f},                      // its own parent: no level
        {"Missing", nullptr, 0, 0.5f},                   // an unknown group
        {"Sound", "Loud", 0, 0.5f},                      // a snapshot's +6 dB
        {"Sound", "Quiet", 0, 0},                        // -80 dB is silence
        {"Master", "Quiet", 0, 0.5f},                    // not a parameter of Master
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.group ? c.group : "none") << " " << (c.snapshot ? c.snapshot : ""));
        mixer->SetFloat("MasterVolume", c.master);
        // A transition of zero seconds is complete when the call returns, so the render below
        // hears it without a game step in between.
        if (c.snapshot) mixer->FindSnapshot(c.snapshot)->TransitionTo(0);
        source.SetOutput(c.group ? mixer : nullptr, c.group ? c.group : "");
        const auto out = Render(100);
        // The first and last samples are both checked, so a gain that drifts or ramps within the
        // block fails too.
        EXPECT_NEAR(out[0], c.expected, 1e-6);
        EXPECT_NEAR(out[99], c.expected, 1e-6);
    }
}

TEST_F(AudioRendererTest, OneShotsAddUpAndTheSumIsClipped) {
    auto& source = MakeSource();
    source.SetVolume(0.5f);
    source.PlayOneShot(Constant(1), 0.5f);
    source.PlayOneShot(Constant(1));
    // A one-shot's own volume scales the source's: 0.5 × 0.5 + 0.5 × 1 = 0.75.
    EXPECT_FLOAT_EQ(Render(10)[5], 0.75f);
    for (int i = 0; i < 3; ++i) source.PlayOneShot(Constant(1));
    // Three more voices at 0.5 bring the sum to 2.25, which is held at 1.
    EXPECT_FLOAT_EQ(Render(10)[5], 1.0f);
}

TEST_F(AudioRendererTest, PitchResamplesAndSetsHowLongTheClipLasts) {
    struct Case {
        float pitch;
        int dataRate;
        int sounding;  // samples until the clip is over, of 1.5 s rendered
    };
    // One second of data lasts 1 / pitch seconds whatever its own rate. At pitch 0.5 that is 16000
    // samples, of which 12000 are rendered, so that clip never ends here. At pitch 2 it is 4000
    // samples, from 8000 Hz and 4000 Hz data alike.
    const Case cases[] = {
        {1, kRate, kRate}, {2, kRate, kRate / 2}, {0.5f, kRate, 3 * kRate / 2}, {2, kRate / 2, kRate / 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " data rate " << c.dataRate);
        auto& source = MakeSource();
        // A ramp, so an interpolation fault shows as well as a length fault.
        const auto sound = Sound(c.dataRate, 1, [&](int i) { return 0.1f + 0.8f * i / c.dataRate; });
        source.SetClip(std::make_shared<const AudioClip>("Ramp", 1, sound));
        source.SetPitch(c.pitch);
        source.Play();
        const auto out = Render(3 * kRate / 2);
        EXPECT_EQ(NonSilent(out), std::min(c.sounding, 3 * kRate / 2));
        // Sample i is at i × pitch / kRate seconds into the clip.
        const int probe = 1000;
        // At pitch 2, sample 1000 lies 1000 × 2 / 8000 = 0.25 s into the clip, where the ramp is
        // 0.1 + 0.8 × 0.25 = 0.3. The data rate drops out because the ramp is laid over one second
        // at either rate.
        EXPECT_NEAR(out[probe], 0.1f + 0.8f * probe * c.pitch / kRate, 1e-4);
        // The next case makes another source, and a voice left running would be added to its mix.
        source.Stop();
    }
}

TEST_F(AudioRendererTest, ALoopingVoiceWrapsAtTheClipLength) {
    auto& source = MakeSource();
    const auto sound = Sound(kRate, 0.25, [](int i) { return 0.1f + i * 0.0001f; });
    source.SetClip(std::make_shared<const AudioClip>("Ramp", 0.25f, sound));
    source.SetLoop(true);
    source.Play();
    // The clip is 2000 samples long, so 8000 samples hold four laps. No sample may be zero, which
    // would show a gap at a seam.
    const auto out = Render(kRate);
    EXPECT_EQ(NonSilent(out), kRate);
    // Both ends of the lap are included, since a wrap that is off by one shows up there; 1999 +
    // 6000 is the last sample rendered.
    for (int i : {0, 1, 700, 1999}) {
        EXPECT_FLOAT_EQ(out[i + 2000], out[i]) << i;
        EXPECT_FLOAT_EQ(out[i + 6000], out[i]) << i;
    }
    source.SetLoop(false);
    // Play starts the clip afresh, so without the loop exactly one lap is heard.
    source.Play();
    EXPECT_EQ(NonSilent(Render(kRate)), 2000);
}

TEST_F(AudioRendererTest, StoppedPausedAndListenerPausedSourcesAreSilent) {
    auto& source = MakeSource();
    auto& ignoring = MakeSource("Ignoring");
    source.SetClip(Constant(10));
    ignoring.SetClip(Constant(10));
    ignoring.SetVolume(0.25f);
    ignoring.SetIgnoreListenerPause(true);
    source.Play();
    ignoring.Play();
    EXPECT_FLOAT_EQ(RenderFrame()[0], 1.0f);  // 1.25, clipped

    source.Pause();
    EXPECT_FLOAT_EQ(RenderFrame()[0], 0.25f);
    source.UnPause();
    AudioListener::SetPause(true);
    // The source is no longer paused itself, yet the listener pause still silences it; what
    // remains is the 0.25 of the source that ignores that pause.
    EXPECT_FLOAT_EQ(RenderFrame()[0], 0.25f);
    AudioListener::SetPause(false);
    source.Stop();
    ignoring.Stop();
    EXPECT_EQ(NonSilent(RenderFrame()), 0);

    // A source that goes inactive stops.
    source.Play();
    // The object is deactivated before the next capture, so not even the first sample of the new
    // voice may be heard.
    source.gameObject().SetActive(false);
    EXPECT_EQ(NonSilent(RenderFrame()), 0);
}

TEST_F(AudioRendererTest, APausedVoiceGoesOnFromWhereItWas) {
    auto& source = MakeSource();
    source.SetClip(std::make_shared<const AudioClip>(
        "Ramp", 1, Sound(kRate, 1, [](int i) { return 0.1f + i * 1e-4f; })));
    source.Play();
    RenderFrame();  // 0 .. 0.25 s of the clip
    source.Pause();
    RenderFrame();
    RenderFrame();
    source.UnPause();
    // One frame was played before the pause, so the voice resumes at sample 2000, where the ramp
    // is 0.3. Had the two paused frames counted, it would be at sample 6000 with 0.7.
    EXPECT_NEAR(RenderFrame()[0], 0.1f + 2000 * 1e-4f, 1e-5);
}

TEST_F(AudioRendererTest, TheMixFollowsTheGameAcrossFramesAndSeeks) {
    auto& source = MakeSource();
    source.SetClip(std::make_shared<const AudioClip>(
        "Ramp", 4, Sound(kRate, 4, [](int i) { return 0.1f + i * 2e-5f; })));
    source.Play();
    std::vector<float> all;
    for (int f = 0; f < 4; ++f) {
        const auto out = RenderFrame();
        all.insert(all.end(), out.begin(), out.end());
    }
    // The step of 997 does not divide the 2000-sample frames, so the probes land at varying
    // offsets in them. A single sample lost or repeated between frames shifts the ramp by 2e-5,
    // twice the tolerance.
    for (std::size_t i = 0; i < all.size(); i += 997) EXPECT_NEAR(all[i], 0.1f + i * 2e-5f, 1e-5) << i;

    source.SetTime(3);  // a seek
    // Three seconds in is sample 24000, where the ramp is 0.58; without the seek the voice would
    // be at one second, with 0.26.
    EXPECT_NEAR(Render(10)[0], 0.1f + 3 * kRate * 2e-5f, 1e-5);
}

TEST_F(AudioRendererTest, AClipWithoutDataIsSilenceOfItsLength) {
    auto& source = MakeSource();
    // No samples are given, but the clip still has a length, and its voice runs and ends by that.
    source.SetClip(std::make_shared<const AudioClip>("Empty", 0.5f));
    source.Play();
    auto& after = MakeSource("After");
    after.SetClip(Constant(1));
    after.PlayScheduled(0.5);  // right after the empty clip
    const auto first = RenderFrame();
    const auto second = RenderFrame();
    EXPECT_EQ(NonSilent(first) + NonSilent(second), 0);
    EXPECT_FALSE(source.isPlaying());
    // The third block starts at clock 0.5, the scheduled time, so the following clip must sound
    // from its very first sample.
    EXPECT_EQ(FirstSound(RenderFrame()), 0);

    // Data shorter than the clip is followed by silence; data past its length is not heard.
    after.Stop();
    source.SetClip(Constant(0.5f, 0.25));
    source.Play();
    // Both clips give 2000 samples for opposite reasons: here the data ends after 0.25 s of a 0.5
    // s clip, below the clip ends after 0.25 s of its 1 s of data.
    EXPECT_EQ(NonSilent(Render(kRate)), 2000);
    source.SetClip(Constant(0.25f, 1));
    source.Play();
    EXPECT_EQ(NonSilent(Render(kRate)), 2000);
}

TEST_F(AudioRendererTest, AScheduledVoiceBeginsAndEndsAtItsSample) {
    auto& source = MakeSource();
    source.SetClip(Constant(4));
    app.Step(kFrame);  // the clock at 0.25
    source.PlayScheduled(AudioSettings::dspTime() + 0.125);
    // Set after PlayScheduled because an end time applies to a voice that already exists.
    source.SetScheduledEndTime(AudioSettings::dspTime() + 0.375);
    const auto out = Render(kRate);
    // The render starts at clock 0.25 and the voice at 0.375, which is 0.125 × 8000 = 1000 samples
    // in. It ends 0.375 s in, at sample 3000, leaving 2000 samples of sound.
    EXPECT_EQ(FirstSound(out), 1000);
    EXPECT_EQ(NonSilent(out), 2000);
}

TEST_F(AudioRendererTest, ClipFilesAreDecodedOnceByTheLoaderAndAFailureIsOneWarning) {
    int calls = 0;
    std::filesystem::path asked;
    renderer.SetLoader(
        [&](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<const AudioSamples> {
            ++calls;
            asked = file;
            if (file.filename() == "Missing.wav") {
                error = "no such file";
                return nullptr;
            }
            return Sound(kRate, 1, [](int) { return 0.5f; });
        });
    auto step = Content::LoadAsset<AudioClip>("Mix/Step");
    EXPECT_EQ(step->file(), "sounds/Step.wav");
    auto& source = MakeSource();
    source.PlayOneShot(step);
    source.PlayOneShot(step);
    // Two voices at 0.5 add up to 1, so both got the samples although the loader ran once.
    EXPECT_FLOAT_EQ(Render(10)[0], 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(asked, Content::Root() / "sounds/Step.wav");

    // Stop ends one-shots as well, so the next render holds nothing but the new clip's voices.
    source.Stop();
    auto escape = Content::LoadAsset<AudioClip>("Mix/Escape");
    source.PlayOneShot(escape);
    source.PlayOneShot(escape);
    EXPECT_EQ(NonSilent(Render(10)), 0);
    EXPECT_EQ(calls, 1) << "a path out of content/ is never opened";
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("\"Escape\""));

    auto missing = Content::LoadAsset<AudioClip>("Mix/Missing");
    source.PlayOneShot(missing);
    source.PlayOneShot(missing);
    EXPECT_EQ(NonSilent(Render(10)), 0);
    // One call for "Step" and one for "Missing": the failure is remembered, so the second voice
    // neither asks the loader again nor adds a warning.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
    EXPECT_TRUE(log.Contains(
        "The audio clip \"Missing\" cannot read \"sounds/Missing.wav\" (no such file); it plays silence"));
}

TEST_F(AudioRendererTest, TheDeviceThreadMixesWhileTheGameCapturesAndChangesVoices) {
    auto& source = MakeSource();
    source.SetClip(Constant(1));
    // The test takes no lock, so keeping Render and Capture apart is the renderer's own job. This
    // thread may also render before the first capture.
    std::thread device([this] {
        std::vector<float> out(2 * 256);
        for (int i = 0; i < 400; ++i) {
            renderer.Render(out.data(), 256);
            // Every clip here is a constant 1, so a mix outside 0 to 1 is wrong whatever voices
            // were captured. A failed assertion leaves the lambda early, and the frame count at
            // the end then falls short as well.
            for (float s : out) ASSERT_TRUE(s >= 0 && s <= 1);
        }
    });
    // The strides of 3, 5 and 7 make plays, one-shots and stops meet in changing combinations; all
    // three fall together at 0 and 105.
    for (int i = 0; i < 200; ++i) {
        if (i % 3 == 0) source.Play();
        if (i % 5 == 0) source.PlayOneShot(Constant(0.1f));
        if (i % 7 == 0) source.Stop();
        app.Step(1.0 / 60.0);
        renderer.Capture(app);
    }
    // The thread must have finished before the total is read, or the count could still be growing.
    device.join();
    EXPECT_EQ(renderer.renderedFrames(), 400 * 256);
}

}  // namespace
}  // namespace audio_render_test
