/*
 * Holds a mixer's run-time parameter values and moves them towards snapshots. FindSnapshot ties a
 * snapshot to its mixer, TransitionTo passes it to StartTransition, and AdvanceTransition then
 * writes interpolated values that GetFloat and GroupLevel read. Parameter values, transition
 * endpoints and driven flags are parallel arrays, all indexed by a name's position in
 * _exposedParameters. A value set through SetFloat is marked overridden, and transitions skip it
 * from then on.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioEvents.h"
#include "engine/audio/detail/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Time.h"

namespace engine {

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    if (!_mixer) {
        throw InvalidOperationException("The snapshot \"" + _name +
                                        "\" was not found through its mixer (AudioMixer::FindSnapshot)");
    }
    _mixer->StartTransition(*this, seconds);
}

AudioMixer::AudioMixer(std::vector<AudioMixerGroup> groups, OrderedDictionary<float> exposedParameters,
                       std::vector<AudioMixerSnapshot> snapshots)
    : _groups(std::move(groups)),
      _exposedParameters(std::move(exposedParameters)),
      _snapshots(std::move(snapshots)) {}

AudioMixer::~AudioMixer() {
    Detach();
}

void AudioMixer::Detach() const {
    // The driver knows the mixer by address, so it has to let go before the object is destroyed.
    if (_driver) _driver->RemoveMixer(*this);
}

const AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (const auto& group : _groups) {
        if (group.name() == name) return &group;
    }
    return nullptr;
}

const AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) const {
    for (const auto& snapshot : _snapshots) {
        if (snapshot.name() == name) {
            // The back pointer is set on lookup, since TransitionTo throws without it; it is
            // mutable because the mixer is const here.
            snapshot._mixer = this;
            return &snapshot;
        }
    }
    return nullptr;
}

float AudioMixer::GroupLevel(const AudioMixerGroup& group) const {
    float level = 0;
    const AudioMixerGroup* at = &group;
    // The depth bound ends the walk even when parent names form a cycle.
    for (std::size_t depth = 0; at && depth <= _groups.size(); ++depth) {
        for (const auto& name : at->volumeParameters()) {
            float value = 0;
            // A NaN or infinite parameter is skipped, so it cannot spoil the sum of the others: 0,
            // NaN and -6 give -6 dB.
            if (GetFloat(name, value) && std::isfinite(value)) level += value;
        }
        at = at->parent().empty() ? nullptr : FindGroup(at->parent());
    }
    return level;
}

std::vector<AudioMixer::Parameter>& AudioMixer::Parameters() const {
    // Filled in the iteration order of _exposedParameters, which is what makes IndexOf valid for
    // this vector too.
    if (!_initialised) {
        _initialised = true;
        _parameters.clear();
        for (const auto& [name, value] : _exposedParameters) _parameters.push_back({value, false});
    }
    return _parameters;
}

int AudioMixer::IndexOf(std::string_view name) const {
    int index = 0;
    for (const auto& entry : _exposedParameters) {
        if (entry.first == name) return index;
        ++index;
    }
    return -1;
}

bool AudioMixer::SetFloat(std::string_view name, float value) const {
    const int index = IndexOf(name);
    if (index < 0) return false;
    auto& parameter = Parameters()[static_cast<std::size_t>(index)];
    parameter.value = value;
    parameter.overridden = true;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const int index = IndexOf(name);
    if (index < 0) return false;
    value = Parameters()[static_cast<std::size_t>(index)].value;
    return true;
}

void AudioMixer::StartTransition(const AudioMixerSnapshot& snapshot, float seconds) const {
    auto& parameters = Parameters();
    _current = &snapshot;
    _transition = {};
    // Both ends start at the current values, so a transition that replaces another continues from
    // where that one got to: interrupted at -5 dB, it leaves from -5, not from the old snapshot's
    // value.
    _transition.from.resize(parameters.size());
    _transition.to.resize(parameters.size());
    _transition.driven.assign(parameters.size(), false);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        _transition.from[i] = _transition.to[i] = parameters[i].value;
    for (const auto& [name, value] : snapshot.values()) {
        const int index = IndexOf(name);
        if (index < 0) continue;
        _transition.to[static_cast<std::size_t>(index)] = value;
        _transition.driven[static_cast<std::size_t>(index)] = true;
    }

    // Recorded before any value moves and with the seconds as requested, even when the change is
    // then applied at once.
    AudioEvent event;
    event.kind = AudioEvent::Kind::Transition;
    event.frame = Application::TryCurrent() ? Time::frameCount() : 0;
    event.mixer = this;
    event.snapshot = snapshot.name();
    event.duration = seconds;
    AudioEvents::Record(std::move(event));

    // No system is looked up for a zero, negative or non-finite time, so those share the immediate
    // path with having no audio system.
    auto* system = std::isfinite(seconds) && seconds > 0 ? audio_detail::AudioSystem::TryCurrent() : nullptr;
    _transition.active = true;
    _transition.duration = system ? seconds : 0;
    if (!system) {
        // A duration of 0 makes the progress 1, so this single call lands on the targets; Detach
        // then drops any registration an earlier timed transition left behind.
        AdvanceTransition(0);
        Detach();
        return;
    }
    system->AddMixer(*this);
}

bool AudioMixer::AdvanceTransition(double seconds) const {
    if (!_transition.active) return false;
    _transition.elapsed += seconds;
    // Linear progress capped at 1; the test on duration avoids dividing by zero. With duration 2
    // and elapsed 0.5, t is 0.25, and a parameter going from 0 to -10 dB stands at -2.5.
    const double t =
        _transition.duration > 0 ? std::min(1.0, _transition.elapsed / _transition.duration) : 1.0;
    auto& parameters = Parameters();
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Checked on every advance, so a SetFloat in the middle of a transition takes hold at once
        // and is not overwritten by the next frame.
        if (!_transition.driven[i] || parameters[i].overridden) continue;
        const double from = _transition.from[i];
        parameters[i].value = static_cast<float>(from + (_transition.to[i] - from) * t);
    }
    if (t >= 1.0) _transition.active = false;
    return _transition.active;
}

}  // namespace engine
