/*
 * Keeps time over the clips a source plays and makes no sound itself. The play methods append
 * voices, Advance moves them on once a frame, and the AudioSystem that the source joins when it
 * plays reads them for output. The main voice and the one-shots share one vector and differ by
 * their oneShot flag, so replacing the main voice erases just the entries without it. A seek made
 * with no main voice waits in _startPosition for the next start, which uses it up.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEvents.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace engine {
namespace {

// The stamp Advance compares with its own frame to hold a new voice back until the next one; 0
// when no Application runs.
std::int64_t FrameNow() {
    return Application::TryCurrent() ? Application::Current().GetClock().frameCount : 0;
}

}  // namespace

// One counter serves the voices of all sources, so an id tells voices apart across sources too.
// The first id is 1; 0 is never given.
std::uint64_t AudioSource::NextVoiceId() {
    static std::uint64_t next = 0;
    return ++next;
}

// The voices, the waiting seek and the system link are left at their defaults, so the copy belongs
// to no system until it plays itself.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      _clip(other._clip),
      _volume(other._volume),
      _pitch(other._pitch),
      _loop(other._loop),
      _ignoreListenerPause(other._ignoreListenerPause),
      _outputMixer(other._outputMixer),
      _outputGroup(other._outputGroup) {}

// The system holds a plain pointer to the source, which must not outlive it. The link is null if
// the source is not attached or the system went first.
AudioSource::~AudioSource() {
    if (_system) _system->RemoveSource(*this);
}

void AudioSource::SetClip(Clip clip) {
    // Setting the same clip again must not cut off the main voice or lose a waiting seek.
    if (clip == _clip) return;
    _clip = std::move(clip);
    std::erase_if(_voices, [](const Voice& v) { return !v.oneShot; });
    _startPosition = 0;
}

// Clamped here as well as in SetVolume, because Describe binds the field directly and content can
// put any number into it.
float AudioSource::volume() const {
    return std::isfinite(_volume) ? std::clamp(_volume, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::SetVolume(float volume) {
    _volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

const AudioMixerGroup* AudioSource::outputAudioMixerGroup() const {
    return _outputMixer ? _outputMixer->FindGroup(_outputGroup) : nullptr;
}

void AudioSource::SetOutput(std::shared_ptr<const AudioMixer> mixer, std::string group) {
    _outputMixer = std::move(mixer);
    _outputGroup = std::move(group);
}

AudioSource::Voice* AudioSource::MainVoice() {
    for (auto& voice : _voices) {
        if (!voice.oneShot) return &voice;
    }
    return nullptr;
}

const AudioSource::Voice* AudioSource::MainVoice() const {
    return const_cast<AudioSource*>(this)->MainVoice();
}

// The check comes before Attach, so a refused source is not added to the system. `what` names the
// calling method in the warning.
bool AudioSource::CanStart(const char* what) {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string(what) + ": cannot play a disabled audio source", this);
        return false;
    }
    Attach();
    return true;
}

// Goes by the Application that owns the object's scene, not the current one. OnDisable unlinks the
// source, so the first play after enabling it again attaches it anew.
void AudioSource::Attach() {
    if (_system) return;
    audio_detail::AudioSystem::Of(gameObject().scene().manager().application()).AddSource(*this);
}

void AudioSource::Play() {
    // The clip is tested first, so a source without one returns without a warning even when
    // disabled. Minus infinity stands for "begin now".
    if (!_clip || !CanStart("Play")) return;
    StartMain(-std::numeric_limits<double>::infinity());
}

void AudioSource::PlayScheduled(double dspTime) {
    if (!_clip || !CanStart("PlayScheduled")) return;
    // A moment that is not ahead (NaN included) is now.
    StartMain(dspTime > AudioSettings::dspTime() ? dspTime : -std::numeric_limits<double>::infinity());
}

// Replaces the main voice by one of the clip, begun now (`beginAt` in the past) or pending until `beginAt`.
void AudioSource::StartMain(double beginAt) {
    std::erase_if(_voices, [](const Voice& v) { return !v.oneShot; });
    const double start = std::min<double>(_startPosition, _clip->length());
    // A seek counts once: SetTime(3), Play, Play starts a 10 second clip at 3 and then at 0.
    _startPosition = 0;
    Voice voice{_clip, start, 1, FrameNow(), false, false};
    voice.beginAt = beginAt;
    voice.begun = beginAt == -std::numeric_limits<double>::infinity();
    _voices.push_back(std::move(voice));
    // A pending voice gets its Play event from Advance, with the frame and volume of its real
    // beginning.
    if (_voices.back().begun) RecordPlay(*_clip);
}

void AudioSource::SetScheduledEndTime(double dspTime) {
    // NaN leaves the present end alone, as no clock time would ever reach it.
    if (Voice* voice = MainVoice(); voice && !std::isnan(dspTime)) voice->endAt = dspTime;
}

void AudioSource::RecordPlay(const AudioClip& clip) {
    AudioEvents::Record(
        AudioEvent{AudioEvent::Kind::Play, FrameNow(), this, name(), clip.name(), volume(), nullptr, {}, 0});
}

void AudioSource::Stop() {
    // Reset before the empty test, so Stop on an idle source still drops a waiting seek.
    _startPosition = 0;
    if (_voices.empty()) return;
    _voices.clear();
    AudioEvents::Record(AudioEvent{AudioEvent::Kind::Stop, FrameNow(), this, name(), {}, 0, nullptr, {}, 0});
}

void AudioSource::Pause() {
    bool changed = false;
    for (auto& voice : _voices) {
        // Notes whether at least one voice really changes, so pausing twice records one event.
        changed = changed || !voice.paused;
        voice.paused = true;
    }
    if (changed) {
        AudioEvents::Record(
            AudioEvent{AudioEvent::Kind::Pause, FrameNow(), this, name(), {}, 0, nullptr, {}, 0});
    }
}

void AudioSource::UnPause() {
    bool changed = false;
    for (auto& voice : _voices) {
        changed = changed || voice.paused;
        voice.paused = false;
    }
    if (changed) {
        AudioEvents::Record(
            AudioEvent{AudioEvent::Kind::UnPause, FrameNow(), this, name(), {}, 0, nullptr, {}, 0});
    }
}

void AudioSource::PlayOneShot(const Clip& clip, float volumeScale) {
    if (!clip) {
        Log::Error("PlayOneShot was called with a null audio clip", this);
        return;
    }
    if (!CanStart("PlayOneShot")) return;
    // There is no upper limit: volume 0.5 with a scale of 3 records 1.5. A negative or non-finite
    // scale still adds a voice, a silent one.
    if (!std::isfinite(volumeScale) || volumeScale < 0) volumeScale = 0;
    _voices.push_back(Voice{clip, 0, volumeScale, FrameNow(), true, false});
    AudioEvents::Record(AudioEvent{AudioEvent::Kind::PlayOneShot,
                                   FrameNow(),
                                   this,
                                   name(),
                                   clip->name(),
                                   volume() * volumeScale,
                                   nullptr,
                                   {},
                                   0});
}

bool AudioSource::isPlaying() const {
    // Only the paused flags count, so a voice held still by a pitch of 0 is playing too.
    return std::any_of(_voices.begin(), _voices.end(), [](const Voice& v) { return !v.paused; });
}

float AudioSource::time() const {
    const Voice* voice = MainVoice();
    return voice ? static_cast<float>(voice->position) : static_cast<float>(_startPosition);
}

void AudioSource::SetTime(float seconds) {
    const double length = _clip ? _clip->length() : 0.0;
    const double position = std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, length) : 0.0;
    if (Voice* voice = MainVoice()) {
        voice->position = std::min<double>(position, voice->clip->length());
    } else {
        _startPosition = position;
    }
}

// Drops the voices without recording a Stop event, unlike Stop.
void AudioSource::OnDisable() {
    _voices.clear();
    _startPosition = 0;
    if (_system) _system->RemoveSource(*this);
}

// Moves every voice on by `seconds` × pitch; `now` is the audio clock at the end of this frame. Voices
// started in `frame` wait for the next one; a scheduled voice begins once `now` has reached its moment and
// plays only the part of the frame after it; voices that are finished, or whose scheduled end has come, are
// dropped.
void AudioSource::Advance(double seconds, double now, std::int64_t frame, bool listenerPaused) {
    if (_voices.empty() || (listenerPaused && !_ignoreListenerPause)) return;
    const double rate = std::isfinite(_pitch) && _pitch > 0 ? _pitch : 0.0;
    std::erase_if(_voices, [&](Voice& voice) {
        if (voice.paused || voice.startFrame >= frame) return false;
        // Tested before the beginning, so a voice whose end comes no later than its start is
        // dropped unheard and without a Play event.
        if (voice.endAt <= now) return true;
        if (voice.beginAt > now) return false;
        double played = seconds;
        if (!voice.begun) {
            voice.begun = true;
            // With a frame of 0.016 ending at 10.016 and a start at 10.010, 0.006 seconds are
            // played. The minimum matters after a pause that outlasted the start: at most one
            // frame is played, not the whole delay.
            played = std::min(seconds, now - voice.beginAt);
            RecordPlay(*voice.clip);  // even when it is over within this frame
        }
        const double length = voice.clip->length();
        voice.position += played * rate;
        if (voice.position < length) return false;
        if (!voice.oneShot && _loop) {
            // A 2 second clip that reaches 2.01 goes on at 0.01. Length 0 is kept apart because
            // fmod by zero gives NaN.
            voice.position = length > 0 ? std::fmod(voice.position, length) : 0.0;
            return false;
        }
        return true;
    });
}

}  // namespace engine
