#pragma once
// A source of sound on an object. It keeps time over its clips; headless nothing is heard, and a front end
// plays what it keeps time over through an AudioRenderer.
//
// A source has a main voice (Play: its clip, looping or not) and any number of one-shot voices
// (PlayOneShot: overlapping, never looping). Voices advance in Phase::Animation by the frame's unscaled
// time times the pitch, so they keep playing at time scale 0; a voice started during a frame starts
// advancing with the next one. A non-looping voice ends once it has played its clip's length; a looping one
// wraps. The listener-wide pause (AudioListener::SetPause) freezes every source that does not ignore it.
// Reverse playback is not modelled: a pitch at or below 0 holds the voices where they are.
//
// Scheduled playback counts on the audio clock (AudioSettings::dspTime): PlayScheduled starts the main voice
// at a moment of that clock, SetScheduledEndTime ends it at one, each exact to the clock rather than to the
// frame (a voice due inside a frame has played that frame's rest by its end).
//
// Only an enabled source on an active object plays: Play, PlayScheduled and PlayOneShot on any other source
// are refused with a warning, and a source that stops being active and enabled stops all its voices.
//
// Content ("type": "AudioSource"): "_clip" (an AudioClip asset), "_volume" (0..1), "_pitch", "_loop",
// "_ignoreListenerPause", "_outputMixer" (an AudioMixer asset) and "_outputGroup" (a group's name).

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

namespace audio_detail {
class AudioSystem;
}

class AudioSource final : public Behaviour {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    AudioSource() = default;
    // A copy has the settings, not the voices.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;
    HUSH_CLONABLE(AudioSource)

    static void Describe(Fields<AudioSource>& f) {
        f.Asset("_clip", &AudioSource::_clip)
            .Field("_volume", &AudioSource::_volume)
            .Field("_pitch", &AudioSource::_pitch)
            .Field("_loop", &AudioSource::_loop)
            .Field("_ignoreListenerPause", &AudioSource::_ignoreListenerPause)
            .Asset("_outputMixer", &AudioSource::_outputMixer)
            .Field("_outputGroup", &AudioSource::_outputGroup);
    }

    [[nodiscard]] const Clip& clip() const { return _clip; }
    // Another clip stops the main voice (one-shots play on).
    void SetClip(Clip clip);
    // 0..1 (set values are clamped).
    [[nodiscard]] float volume() const;
    void SetVolume(float volume);
    [[nodiscard]] float pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    [[nodiscard]] bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }

    // The group of the output mixer the source routes to, or null.
    [[nodiscard]] const AudioMixerGroup* outputAudioMixerGroup() const;
    void SetOutput(std::shared_ptr<const AudioMixer> mixer, std::string group);

    // Starts the clip from the beginning (or from a position set while stopped), replacing the main voice.
    // Nothing happens without a clip.
    void Play();
    // Play, but the main voice begins at `dspTime` on the audio clock; a moment that has come already plays
    // at once, as Play. Until it begins the voice counts as playing (isPlaying) and stands at its start;
    // the Play event is recorded when it begins.
    void PlayScheduled(double dspTime);
    // Ends the main voice, playing or scheduled, when the audio clock reaches `dspTime` (one that has
    // come already ends it with the next frame); a later Play or PlayScheduled starts a voice without an
    // end. Nothing without a main voice.
    void SetScheduledEndTime(double dspTime);
    // Ends every voice.
    void Stop();
    // Freezes the voices playing now (keeping their positions); UnPause lets them go on.
    void Pause();
    void UnPause();
    // Plays `clip` once over whatever plays, at volume × `volumeScale`; a null clip is logged as an error.
    void PlayOneShot(const Clip& clip, float volumeScale = 1);

    // True while the main voice or any one-shot plays (false while paused; a listener pause does not
    // change it).
    [[nodiscard]] bool isPlaying() const;
    // Seconds into the main voice's clip (0 without one). SetTime seeks it, clamped to the clip; on a
    // stopped source it is where the next Play starts.
    [[nodiscard]] float time() const;
    void SetTime(float seconds);

protected:
    void OnDisable() override;

private:
    friend class audio_detail::AudioSystem;

    struct Voice {
        Clip clip;
        double position = 0;
        float volumeScale = 1;
        std::int64_t startFrame = 0;
        bool oneShot = false;
        bool paused = false;
        double beginAt = -std::numeric_limits<double>::infinity();  // audio clock; later: scheduled
        double endAt = std::numeric_limits<double>::infinity();
        bool begun = true;
        std::uint64_t id = NextVoiceId();  // what the audio output follows a voice by
    };

    static std::uint64_t NextVoiceId();

    [[nodiscard]] bool CanStart(const char* what);
    void Attach();
    void StartMain(double beginAt);
    void RecordPlay(const AudioClip& clip);
    void Advance(double seconds, double now, std::int64_t frame, bool listenerPaused);
    [[nodiscard]] Voice* MainVoice();
    [[nodiscard]] const Voice* MainVoice() const;

    Clip _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _ignoreListenerPause = false;
    std::shared_ptr<const AudioMixer> _outputMixer;
    std::string _outputGroup;

    std::vector<Voice> _voices;  // the main voice (at most one) and the one-shots, in the order they began
    double _startPosition = 0;   // set by SetTime while stopped
    audio_detail::AudioSystem* _system = nullptr;
};

// The listener-wide pause of the current Application: sources that do not ignore it stand still.
class AudioListener {
public:
    static void SetPause(bool pause);
    [[nodiscard]] static bool pause();
};

}  // namespace engine
