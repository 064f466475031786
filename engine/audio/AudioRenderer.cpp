/*
 * Turns per-frame captures of voices into a continuous stereo mix. Capture gathers voice states
 * and Submit parks them under the lock, where a newer capture replaces one not yet taken. Render
 * merges the parked capture into its own voice list through TakePending, then lets MixVoice add
 * each voice to the zeroed buffer. The lock covers only that handover; mixing works on the render
 * side's list and clock.
 */
#include "engine/audio/AudioRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/AudioSystem.h"
#include "engine/content/Content.h"
#include "engine/content/ResourcePath.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// How far apart two positions in a clip are; a looping clip wraps, so its end is close to its start.
double Distance(double a, double b, double length, bool loop) {
    double d = std::abs(a - b);
    if (loop && length > 0) {
        // For a loop of length 10, positions 9.9 and 0.1 are 9.8 apart directly but 0.2 across the
        // seam, so 0.2 is returned.
        d = std::fmod(d, length);
        d = std::min(d, length - d);
    }
    return d;
}

}  // namespace

AudioRenderer::AudioRenderer(int sampleRate) : _sampleRate(sampleRate > 0 ? sampleRate : 48000) {}

void AudioRenderer::SetSampleRate(int sampleRate) {
    // The rate is a divisor throughout the mix, so a value of zero or less is ignored.
    if (sampleRate > 0) _sampleRate = sampleRate;
}

void AudioRenderer::SetLoader(Loader loader) {
    _loader = std::move(loader);
    // Cached results, failures included, came from the previous loader, so each file is tried
    // again with the new one.
    _files.clear();
}

float AudioRenderer::DecibelsToGain(float decibels) {
    if (!(decibels > -80.0f)) return 0.0f;  // NaN too
    // 0 dB gives 1, -20 dB gives 0.1 and 20 dB gives 10.
    return std::pow(10.0f, decibels / 20.0f);
}

std::shared_ptr<const AudioSamples> AudioRenderer::SamplesOf(const AudioClip& clip) {
    if (clip.samples()) return clip.samples()->sampleRate > 0 ? clip.samples() : nullptr;
    if (clip.file().empty() || !_loader) return nullptr;
    // A null entry is a hit as well: a file that failed is neither loaded nor warned about again.
    if (auto it = _files.find(clip.file()); it != _files.end()) return it->second;

    std::shared_ptr<const AudioSamples> data;
    if (auto problem = ResourcePathProblem(clip.file())) {
        Log::Warning("The audio clip \"" + clip.name() + "\" names the file \"" + clip.file() + "\", which " +
                     *problem + "; it plays silence");
    } else {
        std::string error;
        data = _loader(Content::Root() / clip.file(), error);
        if (data && data->sampleRate <= 0) {
            data = nullptr;
            error = "no sample rate";
        }
        if (!data) {
            Log::Warning("The audio clip \"" + clip.name() + "\" cannot read \"" + clip.file() + "\" (" +
                         error + "); it plays silence");
        }
    }
    _files.emplace(clip.file(), data);
    return data;
}

void AudioRenderer::Capture(Application& app) {
    std::vector<AudioVoiceState> voices;
    if (auto* system = audio_detail::AudioSystem::Find(app)) system->CollectVoices(*this, voices);
    Submit(std::move(voices), app.GetClock().unscaledTime);
}

void AudioRenderer::Submit(std::vector<AudioVoiceState> voices, double dspTime) {
    const std::lock_guard lock(_mutex);
    _pending = std::move(voices);
    _pendingTime = dspTime;
    _hasPending = true;
}

// Render thread, under the lock: the newest capture becomes the voice list, each voice keeping the position
// it has in the mix unless it is new or the game moved it elsewhere.
void AudioRenderer::TakePending() {
    if (!_hasPending) return;
    _hasPending = false;
    // The clock follows the game only past the tolerance: with the mix at 10.0, a capture at 10.2
    // leaves it alone, while one at 10.3 moves it to 10.3.
    if (!_synced || std::abs(_time - _pendingTime) > kResyncSeconds) {
        _time = _pendingTime;
        _synced = true;
    }
    _merged.clear();
    for (auto& state : _pending) {
        auto it = std::find_if(_playing.begin(), _playing.end(),
                               [&](const Playing& p) { return p.state.id == state.id; });
        Playing voice;
        if (it == _playing.end()) {
            voice.MoveTo(state.position);
        } else {
            voice = std::move(*it);
            // Before its begin time a voice has not advanced in the mix, so its position is not
            // compared with the game's.
            const bool begun = state.beginAt <= _time;
            if (begun &&
                Distance(voice.position(), state.position, state.length, state.loop) > kResyncSeconds) {
                voice.MoveTo(state.position);
                voice.ended = false;
            }
        }
        if (const double step = state.pitch / _sampleRate; step != voice.step) {
            // Position is base plus steps times step, so the steps so far must be folded into base
            // before step changes. After 48000 steps of 1/48000 s the voice is at 1 s; doubling
            // the step without this would make it jump to 2 s.
            voice.MoveTo(voice.position());
            voice.step = step;
        }
        voice.state = std::move(state);
        _merged.push_back(std::move(voice));
    }
    _pending.clear();
    // Voices absent from the capture were not carried over and go with the old list; swapping lets
    // both vectors keep their capacity.
    std::swap(_playing, _merged);
    _merged.clear();
}

void AudioRenderer::MixVoice(Playing& voice, float* out, int frames) const {
    const AudioVoiceState& state = voice.state;
    // Paused or held voices return without counting steps, so they resume where they stopped; the
    // negated test also catches a NaN pitch.
    if (voice.ended || state.paused || !(state.pitch > 0)) return;
    const double rate = _sampleRate;
    const AudioSamples* data = state.samples.get();
    const std::size_t count = data ? data->frameCount() : 0;
    const double dataRate = data ? data->sampleRate : 0;
    for (int i = 0; i < frames; ++i) {
        const double t = _time + i / rate;
        if (t >= state.endAt) {
            voice.ended = true;
            return;
        }
        // Skipped samples add no step, so a scheduled clip starts from its first position on the
        // exact sample, even in the middle of a buffer.
        if (t < state.beginAt) continue;
        double position = voice.position();
        if (position >= state.length) {
            if (!state.loop || !(state.length > 0)) {
                voice.ended = true;
                return;
            }
            // The remainder keeps the overshoot, where a reset to 0 would shift the loop slightly
            // on each pass; the length test above keeps fmod from dividing by zero.
            position = std::fmod(position, state.length);
            voice.MoveTo(position);
        }
        // Interpolates between neighbouring frames: 24000 Hz data mixed at 48000 Hz has its second
        // sample at 0.5, halfway between frames 0 and 1. The last frame has no neighbour and is
        // used as it is.
        const double at = position * dataRate;
        const auto index = static_cast<std::size_t>(at);
        if (index < count) {
            float left = data->frames[2 * index];
            float right = data->frames[2 * index + 1];
            if (index + 1 < count) {
                const auto frac = static_cast<float>(at - static_cast<double>(index));
                left += (data->frames[2 * index + 2] - left) * frac;
                right += (data->frames[2 * index + 3] - right) * frac;
            }
            out[2 * i] += left * state.gain;
            out[2 * i + 1] += right * state.gain;
        }
        // Counted even past the end of the data, so the voice still runs for its full length.
        ++voice.steps;
    }
}

void AudioRenderer::Render(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + 2 * static_cast<std::size_t>(frames), 0.0f);
    {
        const std::lock_guard lock(_mutex);
        TakePending();
    }
    if (!_synced) {
        _rendered.fetch_add(frames, std::memory_order_relaxed);
        return;
    }
    for (auto& voice : _playing) MixVoice(voice, out, frames);
    // NaN (an infinite gain times silence) is no sound either.
    for (std::size_t i = 0; i < 2 * static_cast<std::size_t>(frames); ++i)
        out[i] = std::isnan(out[i]) ? 0.0f : std::clamp(out[i], -1.0f, 1.0f);
    // Moved only after mixing, because MixVoice takes _time as the time of the buffer's first
    // frame; 480 frames at 48000 Hz add 0.01 s.
    _time += frames / static_cast<double>(_sampleRate);
    _rendered.fetch_add(frames, std::memory_order_relaxed);
}

}  // namespace engine
