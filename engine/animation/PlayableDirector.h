#pragma once
// The director: plays a timeline (Timeline.h) on the objects of its scene.
//
//   auto& director = object.AddComponent<engine::PlayableDirector>();
//   director.SetPlayableAsset(engine::Content::LoadAsset<engine::TimelineAsset>("Timelines/Intro"));
//   director.SetGenericBinding("Door", &door.transform());
//   auto sub = director.stopped.Connect([](engine::PlayableDirector&) { engine::Log::Info("done"); });
//   director.Play();
//   ...
//   director.SetTime(director.duration() * 0.5);   // show a frame without playing
//   director.Evaluate();
//
// Content ("type": "PlayableDirector"): "playableAsset" (a TimelineAsset), "extrapolationMode" (Hold, Loop,
// None), "timeUpdateMode" (GameTime, UnscaledGameTime, Manual), "playOnAwake" (false when left out),
// "bindings" ([{"track": "Door", "object": "Level/Door:Transform"}]) and "exposedReferences"
// ([{"name": "Subtitle", "object": "Canvas/Subtitle"}]).
//
// Rules.
// - States: Stopped (no play going on; time 0 unless set), Playing, Paused (a play held where it is).
//   Play starts or resumes, Pause holds, Stop ends the play: the time goes back to 0, the graph goes (its
//   behaviours get their pause, graph-stop and destroy hooks) and nothing is reset: what the tracks wrote
//   stays. `stopped` is raised after that, only when a play (playing or paused) ended; stopping a director
//   that only evaluated raises nothing.
// - Stepping. A playing director on an active object, enabled, advances once a frame in the Application's
//   Animation phase (after late update, Application.h) by the frame's scaled delta time (GameTime) or the
//   unscaled one (UnscaledGameTime), and is evaluated at its new time. One played before that phase of a
//   frame advances in it; one played inside it, from the next frame on. In Manual mode it never advances:
//   the caller sets the time (backwards too) and calls Evaluate. Directors step in the order they were
//   enabled.
// - The end, when the time reaches the duration: None evaluates the last frame and stops (raising
//   `stopped`); Hold stays playing at the duration, evaluating it each frame; Loop wraps around.
// - Evaluate shows the frame at the current time (kept within 0..duration; wrapped for Loop) whatever the
//   state, mode or enabled flag, building the graph when there is none. It does not change the state, but
//   for one: a playing director with None, not Manual, whose time was set to (or past) the duration stops
//   right after that frame, raising `stopped` once, as its next step would have (how a cutscene is
//   skipped). Called from inside an evaluation it does nothing.
// - The graph is built on the first Play or Evaluate: one mixer per track, one behaviour per clip, exposed
//   references resolved then. Bindings are read in every evaluation, so SetGenericBinding takes effect at
//   the next frame.
// - Play is refused with a warning on a director that is not active and enabled or has no asset. Disabling
//   the director (or deactivating its object) stops it; destroying it ends its graph without `stopped`.
// - Main thread only. Hooks and `stopped` handlers may call the director (Stop, Play, SetTime...); what is
//   left of an evaluation whose graph went meanwhile is skipped.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/json/Enums.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

enum class DirectorWrapMode { Hold, Loop, None };
HUSH_ENUM_NAMES(DirectorWrapMode, Hold, Loop, None)

enum class DirectorUpdateMode { GameTime, UnscaledGameTime, Manual };
HUSH_ENUM_NAMES(DirectorUpdateMode, GameTime, UnscaledGameTime, Manual)

enum class PlayState { Stopped, Paused, Playing };
HUSH_ENUM_NAMES(PlayState, Stopped, Paused, Playing)

// A director's designer data: the object a track is bound to, and a named exposed reference.
struct TrackBinding {
    std::string track;
    Ref<Object> object;

    static void Describe(Fields<TrackBinding>& f) {
        f.Field("track", &TrackBinding::track).Ref("object", &TrackBinding::object);
    }
};
struct ExposedReferenceValue {
    std::string name;
    Ref<Object> object;

    static void Describe(Fields<ExposedReferenceValue>& f) {
        f.Field("name", &ExposedReferenceValue::name).Ref("object", &ExposedReferenceValue::object);
    }
};

struct TimelineGraph;

class PlayableDirector final : public Behaviour, public IExposedPropertyTable {
public:
    PlayableDirector() = default;
    // A copy has the designer data (asset, modes, bindings, references), not the play.
    PlayableDirector(const PlayableDirector& other);
    PlayableDirector& operator=(const PlayableDirector&) = delete;
    ~PlayableDirector() override;
    HUSH_CLONABLE(PlayableDirector)
    void OnCloned(const CloneMap& map) override;

    static void Describe(Fields<PlayableDirector>& f) {
        f.Asset("playableAsset", &PlayableDirector::_asset)
            .Field("extrapolationMode", &PlayableDirector::_extrapolationMode)
            .Field("timeUpdateMode", &PlayableDirector::_timeUpdateMode)
            .Field("playOnAwake", &PlayableDirector::_playOnAwake)
            .Field("bindings", &PlayableDirector::_bindings)
            .Field("exposedReferences", &PlayableDirector::_references);
    }

    // ---- Designer data.
    [[nodiscard]] const std::shared_ptr<const TimelineAsset>& playableAsset() const { return _asset; }
    // Another asset stops the director first (Stop's rules) and drops the graph.
    void SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset);
    [[nodiscard]] DirectorWrapMode extrapolationMode() const { return _extrapolationMode; }
    void SetExtrapolationMode(DirectorWrapMode mode) { _extrapolationMode = mode; }
    [[nodiscard]] DirectorUpdateMode timeUpdateMode() const { return _timeUpdateMode; }
    void SetTimeUpdateMode(DirectorUpdateMode mode) { _timeUpdateMode = mode; }
    [[nodiscard]] bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // The object bound to the track of that name (every track of it), or null.
    [[nodiscard]] Object* GetGenericBinding(std::string_view trackName) const;
    // Null unbinds.
    void SetGenericBinding(std::string_view trackName, Object* object);

    // Exposed references: the table first, then a path in the director's scene (Timeline.h).
    [[nodiscard]] Object* GetReferenceValue(std::string_view name) const override;
    // Null clears the entry. Takes effect when the graph is next built.
    void SetReferenceValue(std::string_view name, Object* object);

    // ---- Playing.
    // Seconds into the timeline. Setting it does not evaluate; a value that is not finite counts as 0.
    [[nodiscard]] double time() const { return _time; }
    void SetTime(double seconds);
    // The asset's duration; 0 without one.
    [[nodiscard]] double duration() const;
    [[nodiscard]] PlayState state() const { return _state; }

    void Play();
    void Pause();
    void Stop();
    void Evaluate();

    // A play ended (Stop, the end with None, the director disabled); after the state changed.
    Event<PlayableDirector&> stopped;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend struct TimelineGraph;
    friend class DirectorStepper;

    // One frame of playback: advances by `deltaTime` and evaluates (the end rules above).
    void Advance(float deltaTime);
    // Builds (and starts) the graph when there is none; false without an asset.
    bool EnsureGraph();
    void EvaluateAt(double time, float deltaTime, FrameData::EvaluationType type);
    // Ends the graph (pause hooks first when playing), then raises `stopped` when `notify` and a play ended.
    void StopPlay(bool notify);

    std::shared_ptr<const TimelineAsset> _asset;
    DirectorWrapMode _extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode _timeUpdateMode = DirectorUpdateMode::GameTime;
    bool _playOnAwake = false;
    std::vector<TrackBinding> _bindings;
    std::vector<ExposedReferenceValue> _references;

    double _time = 0;
    PlayState _state = PlayState::Stopped;
    std::shared_ptr<TimelineGraph> _graph;
    bool _evaluating = false;
    std::shared_ptr<void> _stepping;  // the entry in the Application's list of directors while enabled
};

}  // namespace engine
