#pragma once
// A record of what the audio layer did, for tests: while an AudioEvents is alive it keeps every event, in
// order (several alive at once each keep them all).
//
//   engine::AudioEvents events;
//   ... step the world ...
//   EXPECT_EQ(events.Entries()[0].clip, "Menu");

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class AudioSource;
class AudioMixer;

struct AudioEvent {
    enum class Kind { Play, PlayOneShot, Stop, Pause, UnPause, Transition };

    Kind kind = Kind::Play;
    std::int64_t frame = 0;               // Time::frameCount() when it happened (0 without an Application)
    const AudioSource* source = nullptr;  // for identity only: it may be gone
    std::string sourceName;               // the source's object
    std::string clip;                     // the clip's name (Play, PlayOneShot)
    float volume = 0;                     // the voice's volume: the source's, times the one-shot's scale
    const AudioMixer* mixer = nullptr;    // Transition: the mixer, for identity only
    std::string snapshot;                 // Transition: the snapshot's name
    float duration = 0;                   // Transition: seconds
};

class AudioEvents {
public:
    AudioEvents();
    ~AudioEvents();
    AudioEvents(const AudioEvents&) = delete;
    AudioEvents& operator=(const AudioEvents&) = delete;

    [[nodiscard]] const std::vector<AudioEvent>& Entries() const { return _entries; }
    // The entries of one kind.
    [[nodiscard]] std::vector<AudioEvent> Of(AudioEvent::Kind kind) const;
    void Clear() { _entries.clear(); }

    // Hands the event to every live record (the audio layer calls it).
    static void Record(AudioEvent event);

private:
    std::vector<AudioEvent> _entries;
};

}  // namespace engine
