#pragma once
// The sound of the windowed run: an SDL audio device that pulls stereo float samples from an
// AudioRenderer, fed once a frame (at the end of the frame, after the audio has advanced) by the voices of
// the Application that is current when the device opens. Clip files are decoded with SDL (WAV).
//
// Headless runs never make one: their audio stays clock-only. A device that cannot open logs a warning and
// the run goes on silent.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioRenderer.h"

namespace engine {

class Application;

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device of SDL's audio driver (SDL_AUDIODRIVER chooses one) and starts it; false,
    // with a logged warning, when it cannot. Feeds from Application::TryCurrent() (nothing plays without
    // one). Opening an open output does nothing.
    bool Open();
    // Stops the device; safe to call when it is not open.
    void Close();

    [[nodiscard]] bool isOpen() const { return _device != 0; }
    // The device's rate once open.
    [[nodiscard]] int sampleRate() const { return _renderer.sampleRate(); }
    [[nodiscard]] AudioRenderer& renderer() { return _renderer; }

    // A WAV file as interleaved stereo float at its own rate, or null with `error` set.
    static std::shared_ptr<const AudioSamples> LoadWav(const std::filesystem::path& file, std::string& error);

private:
    static void Pull(void* self, std::uint8_t* stream, int bytes);

    AudioRenderer _renderer;
    std::uint32_t _device = 0;
    bool _initialisedAudio = false;
    std::shared_ptr<void> _capture;
};

}  // namespace engine
