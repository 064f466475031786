#pragma once
// A clip of sound as the game logic sees it: a name and a length. Nothing is decoded or heard; sources only
// keep time over it.
//
// Content ("type": "AudioClip"): {"type": "AudioClip", "_name": "Menu", "_length": 92.5}

#include <cmath>
#include <string>
#include <utility>

#include "engine/content/Fields.h"

namespace engine {

class AudioClip {
public:
    static void Describe(Fields<AudioClip>& f) {
        f.Field("_name", &AudioClip::_name).Field("_length", &AudioClip::_length);
    }

    AudioClip() = default;
    AudioClip(std::string name, float length) : _name(std::move(name)), _length(length) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    // Seconds at pitch 1; a negative or non-finite length in the data counts as 0.
    [[nodiscard]] float length() const { return std::isfinite(_length) && _length > 0 ? _length : 0.0f; }

private:
    std::string _name;
    float _length = 0;
};

}  // namespace engine
