/*
 * Plays the engine's audio through an SDL device. Two sides meet in `_renderer`: an end-of-frame
 * handler calls Capture with the application, and SDL's audio thread calls Pull, which has the
 * renderer mix into the device's buffer. Open sets up the renderer before it starts the device,
 * and Close undoes Open in reverse. LoadWav is the loader handed to the renderer for clip files.
 */
#include "engine/window/audio/AudioOutput.h"

#include <SDL.h>

#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kWantedRate = 48000;
constexpr int kBufferFrames = 1024;  // about 21 ms at 48 kHz

}  // namespace

AudioOutput::AudioOutput() : _renderer(kWantedRate) {}

AudioOutput::~AudioOutput() {
    // Must come before the members go, because the device's callback holds a raw pointer to this
    // object.
    Close();
}

bool AudioOutput::Open() {
    if (_device != 0) return true;
    // Starts the audio subsystem only if nobody else has, and remembers that, so Close does not
    // shut down audio that another part of the program started.
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No sound: SDL audio could not start (") + SDL_GetError() + ")");
            return false;
        }
        _initialisedAudio = true;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = kWantedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = &AudioOutput::Pull;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Any rate the device prefers (the mix resamples); the format and channels stay ours, SDL converts.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        Log::Warning(std::string("No sound: the audio device could not open (") + SDL_GetError() + ")");
        // There is no device to close at this point, but this shuts the subsystem down again if
        // this call started it.
        Close();
        return false;
    }
    // SDL opens devices paused, so the rate and the loader are in place before the first Pull.
    _renderer.SetSampleRate(obtained.freq);
    _renderer.SetLoader(&AudioOutput::LoadWav);

    if (Application* app = Application::TryCurrent()) {
        _capture = app->AddPhaseHandler(Phase::EndOfFrame, [this, app] { _renderer.Capture(*app); });
    } else {
        Log::Warning("The audio device opened without an Application: nothing will play");
    }
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void AudioOutput::Close() {
    // The handler's token is dropped first, then the device is closed, and the subsystem goes last
    // because the device depends on it.
    _capture.reset();
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);  // waits for a running callback
        _device = 0;
    }
    if (_initialisedAudio) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _initialisedAudio = false;
    }
}

// The device thread. The format is ours (SDL converts for the hardware), and SDL's buffer is allocated
// aligned, so the mix goes straight into it.
void AudioOutput::Pull(void* self, std::uint8_t* stream, int bytes) {
    // A stereo frame is two floats, 8 bytes, so a buffer of 8192 bytes asks for 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<AudioOutput*>(self)->_renderer.Render(reinterpret_cast<float*>(stream), frames);
}

std::shared_ptr<const AudioSamples> AudioOutput::LoadWav(const std::filesystem::path& file,
                                                         std::string& error) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &buffer, &length)) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioCVT cvt{};
    // The same rate stands on both sides, so just the format and the channel count change. The
    // result is negative on error, 0 when the data already fits and 1 when a conversion is needed.
    const int built =
        SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, spec.freq);
    if (built < 0) {
        error = SDL_GetError();
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest intermediate size. For
    // example, 1000 bytes of 16-bit mono hold 500 samples and become 4000 bytes of stereo float.
    std::vector<std::uint8_t> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    const std::size_t bytes = built > 0 ? static_cast<std::size_t>(cvt.len_cvt) : length;
    auto samples = std::make_shared<AudioSamples>();
    samples->sampleRate = spec.freq;
    // Rounds down to whole stereo pairs: 20 bytes are 5 floats, of which 4 are kept.
    samples->frames.resize(bytes / sizeof(float) / 2 * 2);
    std::memcpy(samples->frames.data(), work.data(), samples->frames.size() * sizeof(float));
    return samples;
}

}  // namespace engine
