#pragma once
// Mixes the voices of the sources that play into stereo float samples, for an audio device (or a test)
// to pull.
//
// The game and the device run on two threads. The game's side (Capture, once a frame after the audio has
// advanced) copies what every voice of one Application is: its sound, its gain (the source's volume ×
// the one-shot's scale × the level of its mixer group chain, dB to linear), its pitch, loop, pause and
// scheduled begin and end on the audio clock. The device's side (Render, any thread) takes the newest
// copy under a lock and mixes from it alone, so it never touches a scene object.
//
// Render keeps its own position in each voice, advancing per sample by pitch, so playback is smooth
// between the game's frames; it takes the game's position when a voice first shows up and whenever the two
// part by more than kResyncSeconds (a seek). Its clock starts at the audio clock of the first capture and
// counts the samples rendered; it takes the audio clock again when the two part by more than
// kResyncSeconds (a stall). A voice the game drops ends at once; a voice that ends in the mix before the
// game drops it stays silent.
//
// Sound data: a clip's samples given in code, else its "_file" decoded by the loader the output installs
// (once per file; a failure logs one warning), else none: such a clip plays silence of its length. A clip
// plays for its length, data or not: data that ends early is followed by silence, data past it is not
// heard. Sources play in 2D: the engine has no listener position to attenuate by.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Application;

// One voice as the game left it at the end of a frame.
struct AudioVoiceState {
    std::uint64_t id = 0;
    std::shared_ptr<const AudioSamples> samples;  // null: silence
    double length = 0;                            // the clip's, seconds at pitch 1
    double position = 0;                          // seconds into the clip
    double pitch = 1;                             // 0 holds the voice
    float gain = 1;
    bool loop = false;
    bool paused = false;  // its own pause, or a listener pause it does not ignore
    double beginAt = -std::numeric_limits<double>::infinity();
    double endAt = std::numeric_limits<double>::infinity();
};

class AudioRenderer {
public:
    static constexpr double kResyncSeconds = 0.25;

    using Loader = std::function<std::shared_ptr<const AudioSamples>(const std::filesystem::path& file,
                                                                     std::string& error)>;

    explicit AudioRenderer(int sampleRate = 48000);

    [[nodiscard]] int sampleRate() const { return _sampleRate; }
    // Main thread, before the first Render.
    void SetSampleRate(int sampleRate);
    // How clip files are decoded (main thread); without one they play silence.
    void SetLoader(Loader loader);

    // Main thread: copies the voices of `app` at its audio clock.
    void Capture(Application& app);
    // The same with voices given directly (what Capture hands over).
    void Submit(std::vector<AudioVoiceState> voices, double dspTime);

    // Any thread: writes `frames` stereo frames (2 × frames floats, interleaved) mixed from the newest
    // capture, clipped to -1..1; silence before the first.
    void Render(float* out, int frames);

    // Frames rendered so far (any thread).
    [[nodiscard]] std::int64_t renderedFrames() const { return _rendered.load(std::memory_order_relaxed); }

    // The sound of a clip as the mix plays it (main thread): its samples, else its file decoded, else null.
    std::shared_ptr<const AudioSamples> SamplesOf(const AudioClip& clip);

    // dB to the linear gain it stands for; -80 dB and below is silence.
    [[nodiscard]] static float DecibelsToGain(float decibels);

private:
    // The position is kept as a start and a count of steps from it, so it does not drift over a long voice.
    struct Playing {
        AudioVoiceState state;
        double base = 0;
        std::int64_t steps = 0;
        double step = 0;  // seconds of clip per sample
        bool ended = false;

        [[nodiscard]] double position() const { return base + static_cast<double>(steps) * step; }
        void MoveTo(double position) {
            base = position;
            steps = 0;
        }
    };

    void TakePending();
    void MixVoice(Playing& voice, float* out, int frames) const;

    int _sampleRate;
    Loader _loader;
    std::unordered_map<std::string, std::shared_ptr<const AudioSamples>> _files;  // main thread

    std::mutex _mutex;  // guards the pending capture
    std::vector<AudioVoiceState> _pending;
    double _pendingTime = 0;
    bool _hasPending = false;

    // The render thread's own.
    std::vector<Playing> _playing;
    std::vector<Playing> _merged;
    double _time = 0;
    bool _synced = false;
    std::atomic<std::int64_t> _rendered{0};
};

}  // namespace engine
