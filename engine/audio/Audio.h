#pragma once
// The audio layer: clips (AudioClip.h), sources and the listener pause (AudioSource.h), mixers with
// snapshots (AudioMixer.h), the audio clock (AudioSettings.h), the record tests read (AudioEvents.h) and
// the mix of what plays into samples for an audio device (AudioRenderer.h).

namespace engine {

class Audio {
public:
    // Registers "AudioClip" and "AudioMixer" (assets) and "AudioSource" (component) with engine::Content.
    // Safe to call more than once.
    static void RegisterContent();
};

}  // namespace engine
