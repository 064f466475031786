#pragma once
// The content tracks every timeline may use (registered by RegisterTimelineContent):
//
//   "ActivationTrack"  bound to an object: active while one of its clips weighs (clips need no asset)
//   "PoseTrack"        bound to a Transform: each clip ("asset": a "PoseClip") keys the local position
//                      and/or rotation over the clip's time; weights blend the clips, and a total below 1
//                      blends towards the pose the transform had when the track first moved it. Outside
//                      every clip the transform is left alone.
//   "AudioTrack"       bound to an AudioSource: each clip ("asset": an "AudioTrackClip") plays its sound
//                      when playback reaches the clip (from the offset into it, when the play starts
//                      inside), and stops it when the time leaves the clip or the director pauses or stops.
//                      Evaluate alone plays nothing, so scrubbing is silent.
//
//   {"type": "PoseClip", "positionKeys": [{"time": 0, "value": [0, 1, 0]}, {"time": 2, "value": [0, 1, 4]}],
//    "rotationKeys": [{"time": 0, "value": [0, 0, 0]}, {"time": 2, "value": [0, 90, 0]}]}
//   {"type": "AudioTrackClip", "clip": "Audio/DoorCreak"}
//
// Key times are seconds from the clip's start; values between keys are linear (rotations the shortest way,
// from Euler angles in degrees), and hold the first and last key beyond them.

#include <memory>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Types.h"

namespace engine {

class ActivationTrack final : public TrackAsset {
public:
    [[nodiscard]] std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector& director,
                                                                      int inputCount) const override;
    static void Describe(Fields<ActivationTrack>& f) { f.Base<TrackAsset>(); }
};

struct PoseKey {
    float time = 0;
    Vector3 value{0, 0, 0};

    static void Describe(Fields<PoseKey>& f) {
        f.Field("time", &PoseKey::time).Field("value", &PoseKey::value);
    }
};

class PoseClip final : public PlayableAsset {
public:
    std::vector<PoseKey> positionKeys;
    std::vector<PoseKey> rotationKeys;  // Euler angles, degrees

    [[nodiscard]] std::shared_ptr<PlayableBehaviour> CreatePlayable(
        PlayableDirector& director) const override;
    // The keyed values at `time` seconds into the clip; only meaningful when the keys exist.
    [[nodiscard]] Vector3 PositionAt(double time) const;
    [[nodiscard]] Quaternion RotationAt(double time) const;

    static void Describe(Fields<PoseClip>& f) {
        f.Field("positionKeys", &PoseClip::positionKeys).Field("rotationKeys", &PoseClip::rotationKeys);
    }
};

class PoseTrack final : public TrackAsset {
public:
    [[nodiscard]] std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector& director,
                                                                      int inputCount) const override;
    static void Describe(Fields<PoseTrack>& f) { f.Base<TrackAsset>(); }
};

class AudioTrackClip final : public PlayableAsset {
public:
    std::shared_ptr<const AudioClip> clip;

    [[nodiscard]] std::shared_ptr<PlayableBehaviour> CreatePlayable(
        PlayableDirector& director) const override;
    static void Describe(Fields<AudioTrackClip>& f) { f.Asset("clip", &AudioTrackClip::clip); }
};

class AudioTrack final : public TrackAsset {
public:
    static void Describe(Fields<AudioTrack>& f) { f.Base<TrackAsset>(); }
};

}  // namespace engine
