// The SDL audio device of the windowed run, on SDL's "dummy" driver (no sound card needed), and the WAV
// decoding it gives the mix.

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/window/audio/AudioOutput.h"

using namespace engine;

namespace audio_output_test {
namespace {

// A PCM WAV file: `channels` interleaved 16-bit samples at `rate`.
void WriteWav(const std::filesystem::path& file, int rate, int channels,
              const std::vector<std::int16_t>& samples) {
    std::ofstream out(file, std::ios::binary);
    // The helpers write the number's bytes as they lie in memory, which gives WAV's little-endian
    // fields on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes a sample: the four mono samples of the decoding test make 8 bytes.
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36. With 8
    // bytes of data the field holds 44.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    // The format chunk is 16 bytes long, and the 1 after it means plain PCM.
    u32(16);
    u16(1);
    u16(static_cast<std::uint16_t>(channels));
    u32(static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame: mono at 11025 gives 22050 and 2, stereo at 22050
    // gives 88200 and 4.
    u32(static_cast<std::uint32_t>(rate * channels * 2));
    u16(static_cast<std::uint16_t>(channels * 2));
    u16(16);
    out.write("data", 4);
    u32(data);
    out.write(reinterpret_cast<const char*>(samples.data()), data);
}

// Each test runs with SDL's audio driver set to "dummy" in the environment, and the value from
// before returns afterwards.
class AudioOutputTest : public ::testing::Test {
protected:
    AudioOutputTest() {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // The text is copied, since the setenv below may invalidate the pointer that getenv
        // returned.
        _driver = driver ? driver : "";
        // Tells a variable that was not set from one set to an empty string, so the destructor can
        // unset it again in the first case.
        _hadDriver = driver != nullptr;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~AudioOutputTest() override {
        if (_hadDriver) {
            setenv("SDL_AUDIODRIVER", _driver.c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
        // Does nothing for a test that never asked for a file, as the folder is made only on
        // demand.
        std::filesystem::remove_all(_dir);
    }

    // A file in this test's own temporary folder (gone with the test).
    std::filesystem::path TempFile(const char* name) {
        // Only the folder is created, not the file, so a name nobody writes to stands for a
        // missing file. A folder that already exists is no error.
        std::filesystem::create_directories(_dir);
        return _dir / name;
    }

    LogCapture log;

private:
    std::string _driver;
    bool _hadDriver = false;
    // The process id keeps test programs running at the same time out of each other's folder.
    std::filesystem::path _dir =
        std::filesystem::temp_directory_path() / ("hush-audio-output-" + std::to_string(getpid()));
};

TEST_F(AudioOutputTest, OpensOnTheDummyDriverPlaysAndCloses) {
    Application app;
    SceneManager scenes{app};
    AudioOutput output;
    ASSERT_TRUE(output.Open()) << (log.Messages().empty() ? "" : log.Messages().back());
    EXPECT_TRUE(output.isOpen());
    EXPECT_GT(output.sampleRate(), 0);
    EXPECT_TRUE(output.Open()) << "opening again keeps the device";

    // The game's frames feed the device thread while it pulls.
    auto samples = std::make_shared<AudioSamples>();
    samples->sampleRate = 8000;
    // One second of sound: 8000 frames of two floats each, left and right.
    samples->frames.assign(2 * 8000, 0.5f);
    auto& source = scenes.ActiveScene().CreateGameObject("Speaker").AddComponent<AudioSource>();
    source.SetClip(std::make_shared<const AudioClip>("Tone", 1, samples));
    // Looping keeps the source sounding however long the wait below takes.
    source.SetLoop(true);
    source.Play();
    // The dummy driver pulls in real time; a generous wait for its first buffers.
    for (int i = 0; i < 200 && output.renderer().renderedFrames() < 4096; ++i) {
        app.StepFrames(1);
        // With 200 rounds of 10 ms the wait lasts about two seconds at least before it gives up;
        // it ends early once 4096 frames have been pulled.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_GE(output.renderer().renderedFrames(), 4096) << "the device pulls from the mix";

    output.Close();
    EXPECT_FALSE(output.isOpen());
    // A second close must be harmless, and the count below shows that it logs no warning either.
    output.Close();
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
    ASSERT_TRUE(output.Open()) << "it opens again after a close";
}

TEST_F(AudioOutputTest, ADriverThatCannotStartIsAWarningAndSilence) {
    // Replaces the fixture's "dummy" for this test alone; the destructor restores the value from
    // before the fixture.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    AudioOutput output;
    EXPECT_FALSE(output.Open());
    EXPECT_FALSE(output.isOpen());
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
    EXPECT_TRUE(log.Contains("No sound"));
}

TEST_F(AudioOutputTest, AWavDecodesToStereoFloatAtItsRate) {
    const auto mono = TempFile("mono.wav");
    WriteWav(mono, 11025, 1, {0, 16384, -16384, 32767});
    std::string error;
    auto samples = AudioOutput::LoadWav(mono, error);
    ASSERT_TRUE(samples) << error;
    EXPECT_EQ(samples->sampleRate, 11025);
    ASSERT_EQ(samples->frameCount(), 4u);
    // A sample is divided by 32768: 16384 becomes 0.5, and 32767 becomes 0.99997, which the
    // tolerance of 0.001 accepts as 1.
    const float expected[] = {0, 0.5f, -0.5f, 1};
    for (std::size_t i = 0; i < 4; ++i) {
        // Mono is copied to both sides: frame i lies at 2i (left) and 2i + 1 (right).
        EXPECT_NEAR(samples->frames[2 * i], expected[i], 1e-3) << i;
        EXPECT_NEAR(samples->frames[2 * i + 1], expected[i], 1e-3) << i;
    }

    const auto stereo = TempFile("stereo.wav");
    WriteWav(stereo, 22050, 2, {16384, -16384});
    samples = AudioOutput::LoadWav(stereo, error);
    ASSERT_TRUE(samples) << error;
    // Two samples over two channels are a single frame, and the opposite signs show that left and
    // right are not swapped or mixed.
    ASSERT_EQ(samples->frameCount(), 1u);
    EXPECT_NEAR(samples->frames[0], 0.5f, 1e-3);
    EXPECT_NEAR(samples->frames[1], -0.5f, 1e-3);

    const auto broken = TempFile("broken.wav");
    std::ofstream(broken) << "not a wav";
    // Emptied first, so that the text checked below can only come from this call.
    error.clear();
    EXPECT_FALSE(AudioOutput::LoadWav(broken, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(AudioOutput::LoadWav(TempFile("missing.wav"), error));
}

TEST_F(AudioOutputTest, AClipsWavFileUnderContentIsWhatTheMixPlays) {
    const auto root = TempFile("content");
    std::filesystem::create_directories(root / "assets");
    std::filesystem::create_directories(root / "sounds");
    WriteWav(root / "sounds/Knock.wav", 8000, 1, std::vector<std::int16_t>(4000, 16384));  // 0.5 s at 0.5
    // The temporary stream closes at the end of the statement, so the asset is complete on disk
    // before it is loaded. Its `_length` of 1 second is longer than the half second of data.
    std::ofstream(root / "assets/Knock.json")
        << R"({"type": "AudioClip", "_name": "Knock", "_length": 1, "_file": "sounds/Knock.wav"})";
    Audio::RegisterContent();
    // The content root is shared by the whole program and is put back at the end of the test.
    const std::filesystem::path previousRoot = Content::Root();
    Content::SetRoot(root);

    Application app;
    SceneManager scenes{app};
    // The same rate as the file, so output frame n is the file's frame n and the checks below can
    // name exact frames.
    AudioRenderer renderer{8000};
    renderer.SetLoader(&AudioOutput::LoadWav);
    auto& source = scenes.ActiveScene().CreateGameObject("Door").AddComponent<AudioSource>();
    source.SetVolume(0.5f);
    source.PlayOneShot(Content::LoadAsset<AudioClip>("Knock"));
    // Capture comes before Render: it takes over what the application's sources are playing, which
    // Render then mixes.
    renderer.Capture(app);
    std::vector<float> out(2 * 8000);
    renderer.Render(out.data(), 8000);
    // The sample's 0.5 times the source's volume of 0.5.
    EXPECT_NEAR(out[0], 0.25f, 1e-3);
    // The right side of frame 3999, the last one that has data; frame 4000 below is the first
    // without.
    EXPECT_NEAR(out[2 * 3999 + 1], 0.25f, 1e-3);
    EXPECT_EQ(out[2 * 4000], 0) << "the clip goes on silent after its data";
    EXPECT_EQ(log.Count(LogType::Warning), 0u);
    Content::SetRoot(previousRoot);
}

}  // namespace
}  // namespace audio_output_test
