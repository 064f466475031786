/*
 * Fans each recorded event out to the AudioEvents objects that are alive, which enter a shared
 * list on construction and leave it on destruction.
 */
#include "engine/audio/AudioEvents.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<AudioEvents*>& Records() {
    static std::vector<AudioEvents*> records;
    return records;
}

}  // namespace

AudioEvents::AudioEvents() {
    Records().push_back(this);
}

AudioEvents::~AudioEvents() {
    std::erase(Records(), this);
}

std::vector<AudioEvent> AudioEvents::Of(AudioEvent::Kind kind) const {
    std::vector<AudioEvent> found;
    std::copy_if(_entries.begin(), _entries.end(), std::back_inserter(found),
                 [kind](const AudioEvent& e) { return e.kind == kind; });
    return found;
}

void AudioEvents::Record(AudioEvent event) {
    auto& records = Records();
    // The last record takes the event by move and the others get copies; back() needs a non-empty
    // list, hence the early return.
    if (records.empty()) return;
    for (std::size_t i = 0; i + 1 < records.size(); ++i) records[i]->_entries.push_back(event);
    records.back()->_entries.push_back(std::move(event));
}

}  // namespace engine
