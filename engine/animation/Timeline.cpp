/*
 * Works out the weights and lengths that playing a timeline rests on, and registers the timeline's
 * types with the content registry. A clip's weight follows from its own start, duration and blends
 * alone, so times can be asked for in any order. Clips with a non-finite start or no positive
 * duration weigh 0, and lookups that find nothing answer 0 or null.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/PlayableDirector.h"
#include "engine/animation/TimelineTracks.h"
#include "engine/content/Content.h"

namespace engine {

float Playable::GetInputWeight(int index) const {
    if (index < 0 || index >= static_cast<int>(_weights.size())) return 0;
    return _weights[static_cast<std::size_t>(index)];
}

Playable* Playable::GetInput(int index) const {
    if (index < 0 || index >= static_cast<int>(_inputs.size())) return nullptr;
    return _inputs[static_cast<std::size_t>(index)];
}

bool TimelineClip::Contains(double time) const {
    if (!std::isfinite(start) || !std::isfinite(duration) || duration <= 0) return false;
    return time >= start && time <= end();
}

float TimelineClip::WeightAt(double time) const {
    if (!Contains(time)) return 0;
    double weight = 1;
    // A blend is cut to the clip's duration, and where the two overlap the lower one wins. With
    // start 2, duration 4, blendIn 1 and blendOut 2, time 2.5 gives min(1, 0.5, 1.75) = 0.5, and
    // time 5 gives min(1, 3, 0.5) = 0.5.
    const double in = std::min(std::isfinite(blendIn) ? blendIn : 0.0, duration);
    const double out = std::min(std::isfinite(blendOut) ? blendOut : 0.0, duration);
    if (in > 0) weight = std::min(weight, (time - start) / in);
    if (out > 0) weight = std::min(weight, (end() - time) / out);
    return static_cast<float>(std::clamp(weight, 0.0, 1.0));
}

std::shared_ptr<PlayableBehaviour> TrackAsset::CreateTrackMixer(PlayableDirector&, int) const {
    return nullptr;
}

double TimelineAsset::duration() const {
    // A fixed duration wins even when clips run past it; a negative or non-finite one counts as 0.
    if (fixedDuration) return std::isfinite(*fixedDuration) ? std::max(*fixedDuration, 0.0) : 0.0;
    double end = 0;
    for (const auto& track : tracks) {
        if (!track) continue;
        for (const auto& clip : track->clips) {
            if (std::isfinite(clip.end())) end = std::max(end, clip.end());
        }
    }
    return end;
}

const TrackAsset* TimelineAsset::FindTrack(std::string_view name) const {
    for (const auto& track : tracks) {
        if (track && track->name == name) return track.get();
    }
    return nullptr;
}

void RegisterTimelineContent() {
    Content::RegisterComponent<PlayableDirector>("PlayableDirector");
    Content::RegisterAsset<TimelineAsset>("TimelineAsset");
    Content::RegisterValue<ActivationTrack, TrackAsset>("ActivationTrack");
    Content::RegisterValue<PoseTrack, TrackAsset>("PoseTrack");
    Content::RegisterValue<AudioTrack, TrackAsset>("AudioTrack");
    Content::RegisterValue<PoseClip, PlayableAsset>("PoseClip");
    Content::RegisterValue<AudioTrackClip, PlayableAsset>("AudioTrackClip");
}

}  // namespace engine
