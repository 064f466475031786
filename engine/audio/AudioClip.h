#pragma once
// A clip of sound: a name and a length, which the game logic keeps time over, and optionally the sound
// itself for a front end that plays it. Headless, nothing is decoded or heard.
//
// Content ("type": "AudioClip"): {"type": "AudioClip", "_name": "Menu", "_length": 92.5}, with "_file": a WAV
// file under content/ ("sounds/Menu.wav") that the audio output decodes when it plays the clip. The length
// stays the data's "_length" either way, so a run keeps the same time with or without sound; a clip without
// sound data (no "_file", or one that cannot be read) plays silence of its length.

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Fields.h"

namespace engine {

// Decoded sound: interleaved stereo float frames (left, right) at `sampleRate` frames per second.
struct AudioSamples {
    int sampleRate = 0;
    std::vector<float> frames;

    [[nodiscard]] std::size_t frameCount() const { return frames.size() / 2; }
};

class AudioClip {
public:
    static void Describe(Fields<AudioClip>& f) {
        f.Field("_name", &AudioClip::_name)
            .Field("_length", &AudioClip::_length)
            .Field("_file", &AudioClip::_file);
    }

    AudioClip() = default;
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}
    // A clip made in code with its sound.
    AudioClip(std::string name, float length, std::shared_ptr<const AudioSamples> samples)
        : _name(std::move(name)), _length(length), _samples(std::move(samples)) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    // Seconds at pitch 1; a negative or non-finite length in the data counts as 0.
    [[nodiscard]] float length() const { return std::isfinite(_length) && _length > 0 ? _length : 0.0f; }
    // The WAV file under content/ that holds the sound, or empty.
    [[nodiscard]] const std::string& file() const { return _file; }
    // The sound given in code, or null (a file is decoded by the audio output, not kept here).
    [[nodiscard]] const std::shared_ptr<const AudioSamples>& samples() const { return _samples; }

private:
    std::string _name;
    float _length = 0;
    std::string _file;
    std::shared_ptr<const AudioSamples> _samples;
};

}  // namespace engine
