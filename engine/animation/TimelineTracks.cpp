/*
 * Supplies the behaviours behind the activation, pose and audio tracks. Activation and pose work
 * in the track's mixer, which reads the weights of its inputs each evaluation and writes one
 * result to the bound object. Audio has no mixer: each clip's behaviour starts and stops its own
 * sound. Pose clips have a behaviour that merely carries their keys, which PoseMixer samples at
 * the input's clip time.
 */
#include "engine/animation/TimelineTracks.h"

#include <algorithm>

#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// ---- Activation.
class ActivationMixer final : public PlayableBehaviour {
public:
    void ProcessFrame(Playable& playable, const FrameData&, Object* playerData) override {
        GameObject* target = ObjectAs<GameObject>(playerData);
        // A track without clips leaves its object alone instead of switching it off.
        if (!target || playable.GetInputCount() == 0) return;
        bool active = false;
        for (int i = 0; i < playable.GetInputCount(); ++i) active = active || playable.GetInputWeight(i) > 0;
        // Set on a change only, so a steady state does not call SetActive on every evaluation.
        if (target->activeSelf() != active) target->SetActive(active);
    }
};

// ---- Pose.
class PoseBehaviour final : public PlayableBehaviour {
public:
    explicit PoseBehaviour(const PoseClip& clip) : clip(&clip) {}
    const PoseClip* clip;  // lives in the timeline asset, which the graph holds
};

class PoseMixer final : public PlayableBehaviour {
public:
    // Position and rotation are summed apart, because a clip may key just one of them: each is
    // averaged over the clips that key it, and one that no weighing clip keys is not written.
    void ProcessFrame(Playable& playable, const FrameData&, Object* playerData) override {
        Transform* target = ObjectAs<Transform>(playerData);
        if (!target) return;
        float positionWeight = 0;
        float rotationWeight = 0;
        Vector3 position{0, 0, 0};
        Quaternion rotation = Rotation::identity;
        for (int i = 0; i < playable.GetInputCount(); ++i) {
            const float weight = playable.GetInputWeight(i);
            const auto* behaviour = playable.GetInputBehaviour<PoseBehaviour>(i);
            if (weight <= 0 || !behaviour) continue;
            const double time = playable.GetInput(i)->GetTime();
            if (!behaviour->clip->positionKeys.empty()) {
                positionWeight += weight;
                position += behaviour->clip->PositionAt(time) * weight;
            }
            if (!behaviour->clip->rotationKeys.empty()) {
                // A running weighted average, one slerp per clip.
                const Quaternion keyed = behaviour->clip->RotationAt(time);
                const bool first = rotationWeight <= 0;
                rotationWeight += weight;
                // The share of the newest clip in the total so far. Weights 0.5, 0.25 and 0.25
                // take the first rotation whole, then slerp by 0.25 / 0.75, then by 0.25 / 1, so
                // each clip ends up with about its own weight.
                rotation = first ? keyed : Rotation::Slerp(rotation, keyed, weight / rotationWeight);
            }
        }
        if (positionWeight <= 0 && rotationWeight <= 0) return;
        // The rest pose must be read before the first write below, or the blends would start from
        // a pose this track made. It is read again when another transform is bound.
        if (_rest.Get() != target) {
            _rest = target;
            _restPosition = target->localPosition();
            _restRotation = target->localRotation();
        }
        if (positionWeight > 0) {
            // Dividing first gives the plain average, and the rest pose then fills what is missing
            // from 1. Two clips weighing 0.25 at z 0 and z 2 sum to 0.5; divided by 0.5 that is z
            // 1, and the transform goes halfway from its rest position to z 1.
            position /= positionWeight;
            if (positionWeight < 1) position = Vector::Lerp(_restPosition, position, positionWeight);
            target->SetLocalPosition(position);
        }
        if (rotationWeight > 0) {
            if (rotationWeight < 1) rotation = Rotation::Slerp(_restRotation, rotation, rotationWeight);
            target->SetLocalRotation(rotation);
        }
    }

private:
    Ref<Transform> _rest;  // whose pose the blends start from, as it was when the track first moved it
    Vector3 _restPosition{0, 0, 0};
    Quaternion _restRotation = Rotation::identity;
};

// The segment of `keys` around `time` (keys in time order): the two keys and how far between them.
template <class Value, class Lerp>
Value Sample(const std::vector<PoseKey>& keys, double time, Value (*convert)(const Vector3&), Lerp lerp) {
    // `keys` must not be empty; PositionAt and RotationAt check that before calling.
    if (time <= keys.front().time) return convert(keys.front().value);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // The first key at or after `time` ends the segment. With keys at 0 and 2, time 0.5 gives
        // t = 0.25. Two keys at the same time make a jump: at that time the earlier one holds,
        // just after it the later one.
        if (time > keys[i].time) continue;
        const PoseKey& a = keys[i - 1];
        const PoseKey& b = keys[i];
        const double span = static_cast<double>(b.time) - a.time;
        const float t = span > 0 ? static_cast<float>((time - a.time) / span) : 1.0f;
        return lerp(convert(a.value), convert(b.value), t);
    }
    return convert(keys.back().value);
}

Vector3 AsPosition(const Vector3& value) {
    return value;
}
Quaternion AsRotation(const Vector3& euler) {
    return Rotation::Euler(euler);
}

// ---- Audio.
class AudioTrackBehaviour final : public PlayableBehaviour {
public:
    explicit AudioTrackBehaviour(std::shared_ptr<const AudioClip> clip) : _clip(std::move(clip)) {}

    void ProcessFrame(Playable& playable, const FrameData& info, Object* playerData) override {
        // `_started` keeps later frames from restarting the sound. It stays false while no source
        // is bound, so the clip starts once one is, from the clip time reached by then.
        if (_started || !_clip || info.evaluationType != FrameData::EvaluationType::Playback) return;
        AudioSource* source = ObjectAs<AudioSource>(playerData);
        if (!source) return;
        _started = true;
        _source = source;
        source->SetClip(_clip);
        source->SetTime(static_cast<float>(playable.GetTime()));
        source->Play();
    }
    void OnBehaviourPause(Playable&, const FrameData&) override { StopSound(); }
    void OnGraphStop(Playable&) override { StopSound(); }

private:
    // Only the sound this clip started: the source may have moved on to another clip meanwhile.
    void StopSound() {
        AudioSource* source = _source.Get();
        if (_started && source && source->clip() == _clip && source->isPlaying()) source->Stop();
        // Cleared even when nothing was stopped, so the clip plays again the next time playback
        // enters it.
        _started = false;
        _source.Reset();
    }

    std::shared_ptr<const AudioClip> _clip;
    Ref<AudioSource> _source;
    bool _started = false;
};

}  // namespace

std::shared_ptr<PlayableBehaviour> ActivationTrack::CreateTrackMixer(PlayableDirector&, int) const {
    return std::make_shared<ActivationMixer>();
}

std::shared_ptr<PlayableBehaviour> PoseClip::CreatePlayable(PlayableDirector&) const {
    return std::make_shared<PoseBehaviour>(*this);
}

Vector3 PoseClip::PositionAt(double time) const {
    if (positionKeys.empty()) return Vector3{0, 0, 0};
    return Sample(positionKeys, time, &AsPosition,
                  [](const Vector3& a, const Vector3& b, float t) { return Vector::LerpUnclamped(a, b, t); });
}

Quaternion PoseClip::RotationAt(double time) const {
    if (rotationKeys.empty()) return Rotation::identity;
    return Sample(rotationKeys, time, &AsRotation,
                  [](const Quaternion& a, const Quaternion& b, float t) { return Rotation::Slerp(a, b, t); });
}

std::shared_ptr<PlayableBehaviour> PoseTrack::CreateTrackMixer(PlayableDirector&, int) const {
    return std::make_shared<PoseMixer>();
}

std::shared_ptr<PlayableBehaviour> AudioTrackClip::CreatePlayable(PlayableDirector&) const {
    return std::make_shared<AudioTrackBehaviour>(clip);
}

}  // namespace engine
