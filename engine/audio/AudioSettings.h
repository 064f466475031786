#pragma once
// The audio system's clock, which scheduled playback (AudioSource::PlayScheduled, SetScheduledEndTime)
// counts on.

namespace engine {

class AudioSettings {
public:
    // Seconds on the audio clock of the current Application: the unscaled time its frames have run, the
    // same time the sources play on, so it runs on at time scale 0 and through a listener pause. 0 when
    // no Application runs.
    [[nodiscard]] static double dspTime();
};

}  // namespace engine
