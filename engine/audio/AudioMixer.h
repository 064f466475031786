#pragma once
// A mixer: groups that sources route their output to, exposed parameters in decibels, and named snapshots
// of parameter values that the mixer moves to over time.
//
// Content ("type": "AudioMixer"):
//   {"type": "AudioMixer",
//    "_groups": [{"_name": "Master"}, {"_name": "Music"}],
//    "_exposedParameters": {"MusicVolume": 0, "SoundVolume": 0},      // name -> starting value (dB)
//    "_snapshots": [{"_name": "Menu", "_values": {"MusicVolume": 0, "SoundVolume": -10}}]}
// A snapshot drives the parameters it names; a name the mixer does not expose is ignored.
//
// A mixer is a shared asset (loaded once, Content::LoadAsset hands out const pointers): its run-time state
// (the parameters' current values, the running transition) belongs to that one object, so the operations
// that change it are const. Transitions advance on unscaled time in Phase::Animation of the Application
// that was current when they started; without an Application a transition completes at once.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/JsonValue.h"

namespace engine {

class AudioMixer;

namespace audio_detail {
class AudioSystem;
}

// A group that sources route their output to. Its level is the sum of the exposed parameters it names in
// "_volume" (dB), and it plays through its "_parent" group, whose level adds on; both are optional:
//   {"_name": "Music", "_parent": "Master", "_volume": ["MusicVolume", "MusicLevel"]}
class AudioMixerGroup {
public:
    static void Describe(Fields<AudioMixerGroup>& f) {
        f.Field("_name", &AudioMixerGroup::_name)
            .Field("_parent", &AudioMixerGroup::_parent)
            .Field("_volume", &AudioMixerGroup::_volume);
    }

    AudioMixerGroup() = default;
    explicit AudioMixerGroup(std::string name, std::string parent = {}, std::vector<std::string> volume = {})
        : _name(std::move(name)), _parent(std::move(parent)), _volume(std::move(volume)) {}
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& parent() const { return _parent; }
    [[nodiscard]] const std::vector<std::string>& volumeParameters() const { return _volume; }

private:
    std::string _name;
    std::string _parent;
    std::vector<std::string> _volume;
};

class AudioMixerSnapshot {
public:
    static void Describe(Fields<AudioMixerSnapshot>& f) {
        f.Field("_name", &AudioMixerSnapshot::_name).Field("_values", &AudioMixerSnapshot::_values);
    }

    AudioMixerSnapshot() = default;
    AudioMixerSnapshot(std::string name, OrderedDictionary<float> values)
        : _name(std::move(name)), _values(std::move(values)) {}

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const OrderedDictionary<float>& values() const { return _values; }
    // The mixer the snapshot was found in (null until AudioMixer::FindSnapshot handed it out).
    [[nodiscard]] const AudioMixer* audioMixer() const { return _mixer; }

    // Moves the mixer's parameters linearly from where they are now to this snapshot's values over
    // `seconds` of unscaled time; 0 (or less, or not finite) applies them at once. Replaces a running
    // transition. Parameters set by AudioMixer::SetFloat are left alone. Needs a snapshot handed out by
    // AudioMixer::FindSnapshot (InvalidOperationException otherwise).
    void TransitionTo(float seconds) const;

private:
    friend class AudioMixer;

    std::string _name;
    OrderedDictionary<float> _values;
    mutable const AudioMixer* _mixer = nullptr;
};

class AudioMixer {
public:
    static void Describe(Fields<AudioMixer>& f) {
        f.Field("_groups", &AudioMixer::_groups)
            .Field("_exposedParameters", &AudioMixer::_exposedParameters)
            .Field("_snapshots", &AudioMixer::_snapshots);
    }

    AudioMixer() = default;
    AudioMixer(std::vector<AudioMixerGroup> groups, OrderedDictionary<float> exposedParameters,
               std::vector<AudioMixerSnapshot> snapshots);
    ~AudioMixer();
    // Snapshots point back at their mixer and a running transition is registered by address.
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    [[nodiscard]] const std::vector<AudioMixerGroup>& groups() const { return _groups; }
    // The group of that name, or null.
    [[nodiscard]] const AudioMixerGroup* FindGroup(std::string_view name) const;
    // The snapshot of that name (the first when several share it), or null.
    [[nodiscard]] const AudioMixerSnapshot* FindSnapshot(std::string_view name) const;
    // The snapshot last transitioned to, or null.
    [[nodiscard]] const AudioMixerSnapshot* currentSnapshot() const { return _current; }

    // Sets an exposed parameter (dB) at once; from then on snapshots no longer drive it. False, and
    // nothing changes, for a name the mixer does not expose.
    bool SetFloat(std::string_view name, float value) const;
    // The parameter's current value into `value`; false (value untouched) for an unknown name.
    bool GetFloat(std::string_view name, float& value) const;

    // The level (dB) a source routed to `group` plays at: the group's parameters and those of its parents,
    // summed at their current values. A parameter or parent the mixer does not have adds nothing; a
    // parent chain that comes back on itself stops there.
    [[nodiscard]] float GroupLevel(const AudioMixerGroup& group) const;

    // Whether a transition is under way.
    [[nodiscard]] bool isTransitioning() const { return _transition.active; }

private:
    friend class AudioMixerSnapshot;
    friend class audio_detail::AudioSystem;

    struct Parameter {
        float value = 0;
        bool overridden = false;  // set by SetFloat
    };
    struct Transition {
        bool active = false;
        double elapsed = 0;
        double duration = 0;
        std::vector<float> from;
        std::vector<float> to;
        std::vector<bool> driven;  // the snapshot names the parameter
    };

    void StartTransition(const AudioMixerSnapshot& snapshot, float seconds) const;
    // Moves the transition on by `seconds` (the audio system, each frame); true while it goes on.
    bool AdvanceTransition(double seconds) const;
    // The parameters' run-time values, made from the starting values on first use (the content reader
    // fills the fields after construction).
    std::vector<Parameter>& Parameters() const;
    int IndexOf(std::string_view name) const;
    void Detach() const;

    std::vector<AudioMixerGroup> _groups;
    OrderedDictionary<float> _exposedParameters;
    std::vector<AudioMixerSnapshot> _snapshots;

    // Run-time state.
    mutable std::vector<Parameter> _parameters;
    mutable bool _initialised = false;
    mutable Transition _transition;
    mutable const AudioMixerSnapshot* _current = nullptr;
    mutable audio_detail::AudioSystem* _driver = nullptr;
};

}  // namespace engine
