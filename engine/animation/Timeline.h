#pragma once
// Timelines: designer data that a PlayableDirector (PlayableDirector.h) plays. A timeline asset has a
// duration and tracks; a track has clips and, in the scene, one bound object (the director's bindings);
// each clip has a start, a duration and blends, which give it a weight in every evaluated frame.
//
//   content/assets/Timelines/Intro.json:
//   {"type": "TimelineAsset", "duration": 4, "tracks": [
//     {"type": "ActivationTrack", "name": "Cam2", "clips": [{"start": 2, "duration": 2}]},
//     {"type": "PoseTrack", "name": "Door", "clips": [{"start": 0, "duration": 1, "blendOut": 0.25,
//       "asset": {"type": "PoseClip", "positionKeys": [{"time": 0, "value": [0, 0, 0]},
//                                                        {"time": 1, "value": [0, 0, 2]}]}}]},
//     {"type": "CaptionTrack", "name": "Captions", "clips": [{"start": 1, "duration": 2,
//       "asset": {"type": "CaptionClip", "text": {"exposedName": "Canvas/Caption"}}}]}]}
//
// Custom tracks. A track kind is a TrackAsset whose CreateTrackMixer makes the behaviour that mixes its
// clips; a clip kind is a PlayableAsset whose CreatePlayable makes the clip's behaviour from its designer
// data. Both register once as content values, by the type name files write:
//   engine::Content::RegisterValue<CaptionTrack, engine::TrackAsset>("CaptionTrack");
//   engine::Content::RegisterValue<CaptionClip, engine::PlayableAsset>("CaptionClip");
//
// Weights. A clip weighs 0 outside start..end (both ends inside); inside it weighs 1 except in its blends:
// over the first `blendIn` seconds it rises linearly from 0, over the last `blendOut` seconds it falls to 0.
//
// Exposed references. Clip data lives in an asset, so it cannot point into a scene; an ExposedReference
// names an object instead, and the clip resolves it when a director builds its graph: first in the
// director's own table of references, else as a path in the director's scene (ExposedReference below).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Object;
class Playable;
class PlayableDirector;

// Names to objects, for exposed references: the director is one.
class IExposedPropertyTable {
public:
    virtual ~IExposedPropertyTable() = default;
    // The object under `name`, or null.
    [[nodiscard]] virtual Object* GetReferenceValue(std::string_view name) const = 0;
};

// The T that a bound or referenced object stands for, as designers mean it: the object itself when it is a
// T; for T = GameObject the object of a component; otherwise the first T on the object (on the component's
// object, for a component). Null for null, a destroyed object or no match.
template <class T>
T* ObjectAs(Object* object) {
    if (!object || object->IsDestroyed()) return nullptr;
    if (auto* same = dynamic_cast<T*>(object)) return same;
    GameObject* owner = dynamic_cast<GameObject*>(object);
    if (!owner) {
        auto* component = dynamic_cast<Component*>(object);
        if (!component) return nullptr;
        owner = &component->gameObject();
    }
    if constexpr (std::is_same_v<T, GameObject>) {
        return owner;
    } else {
        return owner->GetComponent<T>();
    }
}

// A reference from clip data to a scene object, by name. Files write {"exposedName": "Canvas/Subtitle"}.
// The name is looked up in the director's table (PlayableDirector::SetReferenceValue, its
// "exposedReferences"), else taken as a path in the director's scene: "Root/Child/Grandchild" from a root
// object down, or a lone name searched depth first over the whole scene; inactive objects count.
template <class T>
struct ExposedReference {
    std::string exposedName;

    [[nodiscard]] T* Resolve(const IExposedPropertyTable& resolver) const {
        if (exposedName.empty()) return nullptr;
        return ObjectAs<T>(resolver.GetReferenceValue(exposedName));
    }

    static void Describe(Fields<ExposedReference>& f) {
        f.Field("exposedName", &ExposedReference::exposedName);
    }
};

// What one evaluation tells the behaviours.
struct FrameData {
    enum class EvaluationType {
        Evaluate,  // PlayableDirector::Evaluate: a frame shown on request (scrubbing, manual time)
        Playback,  // the director advancing by itself in the frame loop
    };
    double time = 0;      // the director's time evaluated
    float deltaTime = 0;  // how far playback moved it this frame (0 for Evaluate)
    float weight = 1;     // the playable's weight: a clip's on its track, 1 for a mixer
    EvaluationType evaluationType = EvaluationType::Evaluate;
};

// The run-time part of a clip (made by its PlayableAsset) or of a track (its mixer, made by the TrackAsset).
// One graph of a director holds one of each; the hooks run on the main thread, inside the director's calls
// and its frame step:
//   OnGraphStart       the graph's first play or evaluation (once per graph)
//   OnBehaviourPlay    a mixer: the director starts or resumes playing; a clip: while the director plays,
//                      its time enters the clip (or the director starts inside it)
//   ProcessFrame       every evaluation: a mixer always, a clip while the time is inside it (before its
//                      track's mixer); `playerData` is the track's bound object (null when unbound)
//   OnBehaviourPause   the reverse of OnBehaviourPlay: the director pauses or stops, a clip's time leaves it
//   OnGraphStop        the graph ends (Stop, a new asset, the director disabled or destroyed)
//   OnPlayableDestroy  right after OnGraphStop; the behaviour is released afterwards
// Within a graph, tracks go in asset order, and per track the mixer's start/stop/destroy hooks come before
// its clips'. An exception thrown by a hook is logged and the rest of the frame goes on.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;

    virtual void OnGraphStart(Playable& /*playable*/) {}
    virtual void OnGraphStop(Playable& /*playable*/) {}
    virtual void OnBehaviourPlay(Playable& /*playable*/, const FrameData& /*info*/) {}
    virtual void OnBehaviourPause(Playable& /*playable*/, const FrameData& /*info*/) {}
    virtual void ProcessFrame(Playable& /*playable*/, const FrameData& /*info*/, Object* /*playerData*/) {}
    virtual void OnPlayableDestroy(Playable& /*playable*/) {}
};

struct TimelineClip;

// A node of a director's graph: a track's mixer, whose inputs are its clips (in the track's order), or a
// clip. Valid while its graph lives (in the hooks, and until the director stops).
class Playable {
public:
    Playable(const Playable&) = delete;
    Playable& operator=(const Playable&) = delete;

    [[nodiscard]] int GetInputCount() const { return static_cast<int>(_inputs.size()); }
    // 0 and null for an index out of range.
    [[nodiscard]] float GetInputWeight(int index) const;
    [[nodiscard]] Playable* GetInput(int index) const;
    // The behaviour of an input when it is a T.
    template <class T>
    [[nodiscard]] T* GetInputBehaviour(int index) const {
        Playable* input = GetInput(index);
        return input ? input->GetBehaviour<T>() : nullptr;
    }

    // May be null: a clip without a behaviour.
    [[nodiscard]] PlayableBehaviour* GetBehaviour() const { return _behaviour.get(); }
    template <class T>
    [[nodiscard]] T* GetBehaviour() const {
        return dynamic_cast<T*>(_behaviour.get());
    }

    // A clip: seconds since its start, within 0..its duration; a mixer: the director's time.
    [[nodiscard]] double GetTime() const { return _time; }
    // A clip's duration; a mixer: the timeline's.
    [[nodiscard]] double GetDuration() const { return _duration; }
    // The clip of a clip's playable; null for a mixer.
    [[nodiscard]] const TimelineClip* clip() const { return _clip; }
    [[nodiscard]] PlayableDirector& director() const { return *_director; }

private:
    friend struct TimelineGraph;
    friend class PlayableDirector;
    Playable() = default;

    PlayableDirector* _director = nullptr;
    std::shared_ptr<PlayableBehaviour> _behaviour;
    const TimelineClip* _clip = nullptr;
    std::vector<Playable*> _inputs;
    std::vector<float> _weights;
    double _time = 0;
    double _duration = 0;
    bool _playing = false;  // between OnBehaviourPlay and OnBehaviourPause
};

// The designer data of a clip. Abstract: each clip kind says what behaviour it makes.
class PlayableAsset {
public:
    virtual ~PlayableAsset() = default;
    // The clip's behaviour in `director`'s graph: its data copied, its exposed references resolved through
    // the director (an IExposedPropertyTable). Null: a clip without a behaviour.
    [[nodiscard]] virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(
        PlayableDirector& director) const = 0;
};

struct TimelineClip {
    std::string displayName;
    double start = 0;
    double duration = 1;  // 0 or less (or not finite): the clip never weighs
    double blendIn = 0;   // seconds; each cut to the clip's duration
    double blendOut = 0;
    std::shared_ptr<PlayableAsset> asset;  // null: no behaviour (an activation clip needs none)

    [[nodiscard]] double end() const { return start + duration; }
    [[nodiscard]] bool Contains(double time) const;
    // The weight at director time `time` (the rules at the top).
    [[nodiscard]] float WeightAt(double time) const;

    static void Describe(Fields<TimelineClip>& f) {
        f.Field("displayName", &TimelineClip::displayName)
            .Field("start", &TimelineClip::start)
            .Field("duration", &TimelineClip::duration)
            .Field("blendIn", &TimelineClip::blendIn)
            .Field("blendOut", &TimelineClip::blendOut)
            .Field("asset", &TimelineClip::asset);
    }
};

// A track: its name (what the director's bindings name) and clips. Derived kinds list the base's fields
// with f.Base<TrackAsset>().
class TrackAsset {
public:
    virtual ~TrackAsset() = default;

    std::string name;
    std::vector<TimelineClip> clips;

    // The track's mixer in `director`'s graph, which will have `inputCount` inputs (one per clip, in clip
    // order). Null: a track that only runs its clips' behaviours.
    [[nodiscard]] virtual std::shared_ptr<PlayableBehaviour> CreateTrackMixer(PlayableDirector& director,
                                                                              int inputCount) const;

    static void Describe(Fields<TrackAsset>& f) {
        f.Field("name", &TrackAsset::name).Field("clips", &TrackAsset::clips);
    }
};

// The asset ("type": "TimelineAsset"): "duration" (seconds; left out, the end of the last clip) and
// "tracks".
class TimelineAsset {
public:
    std::optional<double> fixedDuration;
    std::vector<std::shared_ptr<TrackAsset>> tracks;

    // At least 0.
    [[nodiscard]] double duration() const;
    // The first track of that name, or null.
    [[nodiscard]] const TrackAsset* FindTrack(std::string_view name) const;

    static void Describe(Fields<TimelineAsset>& f) {
        f.Field("duration", &TimelineAsset::fixedDuration).Field("tracks", &TimelineAsset::tracks);
    }
};

// Registers the component "PlayableDirector", the asset "TimelineAsset" and the content tracks
// (TimelineTracks.h) with the content registry. Safe to call more than once; RegisterAnimationContent calls
// it.
void RegisterTimelineContent();

}  // namespace engine
