/*
 * Keeps one audio system for each Application in a static list and drives its sources and mixer
 * transitions once a frame. Of makes the system on first use, and the phase handler registered by
 * the constructor owns a Keeper that takes the system down again. Sources and mixers are linked
 * from both sides, a list here and a back pointer there, so whatever adds or removes one must
 * update both.
 */
#include "engine/audio/detail/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"

namespace engine::audio_detail {
namespace {

struct Entry {
    Application* app;
    std::unique_ptr<AudioSystem> system;
};

std::vector<Entry>& Systems() {
    static std::vector<Entry> systems;
    return systems;
}

// Held by the system's phase handler, so it goes when the Application drops its handlers.
struct Keeper {
    Application* app;
    ~Keeper() {
        auto& systems = Systems();
        auto it =
            std::find_if(systems.begin(), systems.end(), [this](const Entry& e) { return e.app == app; });
        // The temporary Keeper in the AudioSystem constructor is destroyed before Of has added the
        // entry, so it ends here and does nothing.
        if (it == systems.end()) return;
        // Moved out first, so the system is destroyed after its entry has left the list.
        std::unique_ptr<AudioSystem> system = std::move(it->system);
        systems.erase(it);
    }
};

}  // namespace

AudioSystem::AudioSystem(Application& app) : _app(&app) {
    // Shared, so copies of the handler's closure hold one Keeper and it acts when the last of them
    // goes.
    auto keeper = std::make_shared<Keeper>(Keeper{&app});
    _handle = app.AddPhaseHandler(Phase::Animation, [this, keeper] { Advance(); });
}

AudioSystem::~AudioSystem() {
    for (AudioSource* source : _sources) source->_system = nullptr;
    for (const AudioMixer* mixer : _mixers) mixer->_driver = nullptr;
}

// The system lives on the heap, so the reference stays valid when the list grows.
AudioSystem& AudioSystem::Of(Application& app) {
    for (const Entry& entry : Systems()) {
        if (entry.app == &app) return *entry.system;
    }
    Systems().push_back({&app, std::unique_ptr<AudioSystem>(new AudioSystem(app))});
    return *Systems().back().system;
}

AudioSystem* AudioSystem::Find(Application& app) {
    for (const Entry& entry : Systems()) {
        if (entry.app == &app) return entry.system.get();
    }
    return nullptr;
}

void AudioSystem::CollectVoices(AudioRenderer& renderer, std::vector<AudioVoiceState>& out) const {
    for (const AudioSource* source : _sources) {
        const bool frozen = _listenerPaused && !source->_ignoreListenerPause;
        // The same rule as in AudioSource::Advance, so the output and the kept time agree on when
        // a voice stands still.
        const double pitch = std::isfinite(source->_pitch) && source->_pitch > 0 ? source->_pitch : 0.0;
        float gain = source->volume();
        if (const AudioMixerGroup* group = source->outputAudioMixerGroup())
            gain *= AudioRenderer::DecibelsToGain(source->_outputMixer->GroupLevel(*group));
        for (const auto& voice : source->_voices) {
            AudioVoiceState state;
            state.id = voice.id;
            state.samples = renderer.SamplesOf(*voice.clip);
            state.length = voice.clip->length();
            state.position = voice.position;
            state.pitch = pitch;
            state.gain = gain * voice.volumeScale;
            state.loop = !voice.oneShot && source->_loop;
            state.paused = voice.paused || frozen;
            // A voice that has begun reports no start moment, even if it was scheduled.
            state.beginAt = voice.begun ? -std::numeric_limits<double>::infinity() : voice.beginAt;
            state.endAt = voice.endAt;
            out.push_back(std::move(state));
        }
    }
}

AudioSystem* AudioSystem::TryCurrent() {
    Application* app = Application::TryCurrent();
    return app ? &Of(*app) : nullptr;
}

void AudioSystem::AddSource(AudioSource& source) {
    if (std::find(_sources.begin(), _sources.end(), &source) == _sources.end()) _sources.push_back(&source);
    source._system = this;
}

void AudioSystem::RemoveSource(AudioSource& source) {
    std::erase(_sources, &source);
    if (source._system == this) source._system = nullptr;
}

void AudioSystem::AddMixer(const AudioMixer& mixer) {
    // A mixer has one driver at a time; with two, its transition would advance twice a frame.
    if (mixer._driver && mixer._driver != this) mixer._driver->RemoveMixer(mixer);
    if (std::find(_mixers.begin(), _mixers.end(), &mixer) == _mixers.end()) _mixers.push_back(&mixer);
    mixer._driver = this;
}

void AudioSystem::RemoveMixer(const AudioMixer& mixer) {
    std::erase(_mixers, &mixer);
    // The test leaves the link alone when it already points to another system.
    if (mixer._driver == this) mixer._driver = nullptr;
}

void AudioSystem::Advance() {
    const Clock& clock = _app->GetClock();
    const double seconds = clock.unscaledDeltaTime;
    for (AudioSource* source : _sources)
        source->Advance(seconds, clock.unscaledTime, clock.frameCount, _listenerPaused);
    // Nothing here runs game code, so the lists cannot change underneath.
    std::erase_if(_mixers, [seconds](const AudioMixer* mixer) {
        // True keeps the mixer in the list. Otherwise it is unlinked by hand, since RemoveMixer
        // would change the list during this walk.
        if (mixer->AdvanceTransition(seconds)) return false;
        mixer->_driver = nullptr;
        return true;
    });
}

}  // namespace engine::audio_detail
