/*
 * Plays a timeline by building a graph of mixer and clip nodes from its asset and calling their
 * behaviours' hooks as time moves. A stepper per Application advances the enabled directors in the
 * Animation phase, and Evaluate shows a frame on demand; both reach the nodes through EvaluateAt.
 * Hooks may call back into the director, so code that runs them holds its own reference to the
 * graph and checks afterwards whether it is still alive or current. Each way of ending a graph
 * goes through StopPlay, which detaches it and resets the state before any hook runs.
 */
#include "engine/animation/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

// ---------------------------------------------------------------------------------------------------------
// The graph of one play (or evaluation): per track a mixer node with one input node per clip. It holds the
// asset, so the clips its nodes point at live as long as it does. `alive` turns false when it ends: an
// evaluation that a hook ended (Stop, a new asset) stops touching it.
struct TimelineGraph {
    // One index serves the whole track: clip i of the asset is clips[i], input i of the mixer and
    // weight i. `clips` owns the nodes, while the mixer's inputs are plain pointers to them, so
    // both must live and die together.
    struct Track {
        const TrackAsset* asset = nullptr;
        std::unique_ptr<Playable> mixer;
        std::vector<std::unique_ptr<Playable>> clips;
    };

    std::shared_ptr<const TimelineAsset> asset;
    std::vector<Track> tracks;
    bool started = false;
    bool alive = true;

    // Logs what a hook throws against the director and carries on, so one failing behaviour does
    // not keep the others from their hooks. EvaluateAt depends on this too: an exception passing
    // through it would leave `_evaluating` set and block later evaluations.
    template <class F>
    static void Guarded(const PlayableDirector& director, F&& hook) {
        try {
            hook();
        } catch (...) {
            Log::Exception(std::current_exception(), &director);
        }
    }

    static std::shared_ptr<TimelineGraph> Build(PlayableDirector& director,
                                                std::shared_ptr<const TimelineAsset> asset) {
        auto graph = std::make_shared<TimelineGraph>();
        graph->asset = std::move(asset);
        const double duration = graph->asset->duration();
        for (const auto& trackAsset : graph->asset->tracks) {
            if (!trackAsset) continue;
            Track track;
            track.asset = trackAsset.get();
            const int inputs = static_cast<int>(trackAsset->clips.size());
            track.mixer.reset(new Playable);
            track.mixer->_director = &director;
            track.mixer->_duration = duration;
            // If the factory throws, the mixer simply has no behaviour; the track and its clips
            // are still built.
            Guarded(director,
                    [&] { track.mixer->_behaviour = trackAsset->CreateTrackMixer(director, inputs); });
            for (const TimelineClip& clip : trackAsset->clips) {
                std::unique_ptr<Playable> node(new Playable);
                node->_director = &director;
                // Points into the asset's own clip list, which the graph keeps alive through
                // `asset`.
                node->_clip = &clip;
                // A duration that is negative or not finite becomes 0, so the node's range is
                // never inverted when EvaluateAt clamps the local time to it.
                node->_duration = std::isfinite(clip.duration) ? std::max(clip.duration, 0.0) : 0.0;
                if (clip.asset)
                    Guarded(director, [&] { node->_behaviour = clip.asset->CreatePlayable(director); });
                // The node is added even without a behaviour, so inputs and weights keep the same
                // order as the asset's clips.
                track.mixer->_inputs.push_back(node.get());
                track.clips.push_back(std::move(node));
            }
            track.mixer->_weights.assign(track.clips.size(), 0.0f);
            graph->tracks.push_back(std::move(track));
        }
        return graph;
    }

    // Calls `hook(node, behaviour)` on every node with a behaviour: per track the mixer, then its clips.
    // With `whileAlive`, stops once the graph has ended.
    template <class F>
    void ForEach(const PlayableDirector& director, bool whileAlive, F&& hook) {
        // `alive` is read again before each node because the previous hook may have ended the
        // graph. End passes false for `whileAlive`, since it has already cleared the flag and
        // still has to reach the nodes.
        for (auto& track : tracks) {
            if (whileAlive && !alive) return;
            if (auto* behaviour = track.mixer->GetBehaviour()) {
                Guarded(director, [&] { hook(*track.mixer, *behaviour); });
            }
            for (auto& clip : track.clips) {
                if (whileAlive && !alive) return;
                if (auto* behaviour = clip->GetBehaviour())
                    Guarded(director, [&] { hook(*clip, *behaviour); });
            }
        }
    }

    void Start(const PlayableDirector& director) {
        // Set before the first hook: if an OnGraphStart stops the director, End still sends
        // OnGraphStop, also to nodes whose OnGraphStart was skipped.
        started = true;
        ForEach(director, true, [](Playable& node, PlayableBehaviour& b) { b.OnGraphStart(node); });
    }

    // The mixers (and the clips that were playing) pause.
    void PauseAll(const PlayableDirector& director, const FrameData& info, bool whileAlive) {
        ForEach(director, whileAlive, [&](Playable& node, PlayableBehaviour& b) {
            if (!node._playing) return;
            // Cleared before the hook runs, so a Stop called from inside it does not pause this
            // node a second time.
            node._playing = false;
            FrameData own = info;
            // A clip reports its own weight at the time of the pause; a mixer reports 1.
            own.weight = node._clip ? node._clip->WeightAt(info.time) : 1.0f;
            b.OnBehaviourPause(node, own);
        });
        // ForEach passes over nodes without a behaviour, so their flags are cleared here.
        for (auto& track : tracks) {
            track.mixer->_playing = false;
            for (auto& clip : track.clips) clip->_playing = false;
        }
    }

    // Clears `alive` first, so an evaluation further up the call stack stops at its next check.
    // Every behaviour gets OnGraphStop before any gets OnPlayableDestroy, so a stop hook can still
    // rely on the other nodes.
    void End(const PlayableDirector& director) {
        alive = false;
        if (started)
            ForEach(director, false, [](Playable& node, PlayableBehaviour& b) { b.OnGraphStop(node); });
        ForEach(director, false, [](Playable& node, PlayableBehaviour& b) { b.OnPlayableDestroy(node); });
    }
};

// ---------------------------------------------------------------------------------------------------------
namespace {

// The director of a slot is cleared when it is disabled or destroyed; the list drops the slot at its next
// step, so a director may go in the middle of a step.
struct DirectorSlot {
    PlayableDirector* director = nullptr;
};

// Where an exposed name points in a scene: a path from a root, or a lone name anywhere (inactive objects
// too, since a cutscene often shows what was hidden).
GameObject* FindInScene(const Scene& scene, std::string_view name) {
    if (name.empty()) return nullptr;
    // A leading slash is optional: "/Level/Door" and "Level/Door" search alike, and "/Door" counts
    // as the lone name "Door".
    if (name.front() == '/') name.remove_prefix(1);
    const std::size_t slash = name.find('/');
    const auto roots = scene.GetRootGameObjects();
    if (slash != std::string_view::npos) {
        const std::string_view rootName = name.substr(0, slash);
        // Several roots may share a name, so the search goes on to the next one when the rest of
        // the path is not found. "Level/Door" looks for "Door" under each root named "Level".
        for (GameObject* root : roots) {
            if (root->IsDestroyed() || root->name() != rootName) continue;
            if (Transform* found = root->transform().Find(name.substr(slash + 1))) {
                if (!found->gameObject().IsDestroyed()) return &found->gameObject();
            }
        }
        // A path that fails does not fall back to searching for its last name.
        return nullptr;
    }
    // Depth first, parent before children, so the first match in hierarchy order wins. A destroyed
    // object hides its whole subtree. The lambda takes itself as `self` because it cannot name
    // itself.
    auto search = [&](auto& self, Transform& node) -> GameObject* {
        if (node.gameObject().IsDestroyed()) return nullptr;
        if (node.gameObject().name() == name) return &node.gameObject();
        for (int i = 0; i < node.childCount(); ++i) {
            if (GameObject* found = self(self, node.GetChild(i))) return found;
        }
        return nullptr;
    };
    for (GameObject* root : roots) {
        if (GameObject* found = search(search, root->transform())) return found;
    }
    return nullptr;
}

}  // namespace

class DirectorStepper;
namespace {
// Plain pointers, kept valid by the stepper's constructor and destructor. Removal matters because
// For matches on the Application's address, which a later Application could reuse.
std::vector<DirectorStepper*> g_directorSteppers;
}

// The enabled directors of one Application, in the order they were enabled.
class DirectorStepper {
public:
    explicit DirectorStepper(Application& app) : _app(&app) { g_directorSteppers.push_back(this); }
    ~DirectorStepper() { std::erase(g_directorSteppers, this); }
    DirectorStepper(const DirectorStepper&) = delete;
    DirectorStepper& operator=(const DirectorStepper&) = delete;

    static DirectorStepper& For(Application& app) {
        for (DirectorStepper* stepper : g_directorSteppers) {
            if (stepper->_app == &app) return *stepper;
        }
        // The phase handler owns the stepper, so it lives exactly as long as the Application's handlers.
        auto stepper = std::make_shared<DirectorStepper>(app);
        DirectorStepper* raw = stepper.get();
        raw->_frame = app.AddPhaseHandler(Phase::Animation, [stepper] { stepper->Step(); });
        return *raw;
    }

    std::shared_ptr<DirectorSlot> Add(PlayableDirector& director) {
        auto slot = std::make_shared<DirectorSlot>(DirectorSlot{&director});
        _slots.push_back(slot);
        return slot;
    }

private:
    // Removes cleared slots here, before the loop, and not when a director is disabled, so the
    // list does not shrink while it is being walked.
    void Step() {
        std::erase_if(_slots, [](const auto& slot) { return !slot->director; });
        const Clock& clock = _app->GetClock();
        const auto slots = _slots;  // a director enabled meanwhile waits for the next step
        for (const auto& slot : slots) {
            // Read at its turn and not when the list was copied, because an earlier director's
            // hooks may have disabled this one.
            PlayableDirector* director = slot->director;
            if (!director) continue;
            switch (director->timeUpdateMode()) {
                case DirectorUpdateMode::GameTime:
                    director->Advance(clock.deltaTime);
                    break;
                case DirectorUpdateMode::UnscaledGameTime:
                    director->Advance(clock.unscaledDeltaTime);
                    break;
                // A Manual director stays in the list, so a change of mode takes effect at the
                // next step without registering again.
                case DirectorUpdateMode::Manual:
                    break;
            }
        }
    }

    Application* _app;
    std::vector<std::shared_ptr<DirectorSlot>> _slots;
    std::shared_ptr<void> _frame;
};

// ---------------------------------------------------------------------------------------------------------
PlayableDirector::PlayableDirector(const PlayableDirector& other)
    : Behaviour(other),
      IExposedPropertyTable(other),
      _asset(other._asset),
      _extrapolationMode(other._extrapolationMode),
      _timeUpdateMode(other._timeUpdateMode),
      _playOnAwake(other._playOnAwake),
      _bindings(other._bindings),
      _references(other._references) {}

PlayableDirector::~PlayableDirector() {
    // A director whose object never woke gets no OnDestroy; a graph it evaluated still ends its hooks.
    if (_graph) StopPlay(false);
}

void PlayableDirector::OnCloned(const CloneMap& map) {
    Behaviour::OnCloned(map);
    for (auto& binding : _bindings) map.Remap(binding.object);
    for (auto& reference : _references) map.Remap(reference.object);
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<const TimelineAsset> asset) {
    // Setting the same asset again leaves a running play untouched.
    if (asset == _asset) return;
    StopPlay(true);
    _asset = std::move(asset);
}

Object* PlayableDirector::GetGenericBinding(std::string_view trackName) const {
    for (const auto& binding : _bindings) {
        // The first entry of that name decides, even if content lists the track twice.
        if (binding.track == trackName) return binding.object.Get();
    }
    return nullptr;
}

void PlayableDirector::SetGenericBinding(std::string_view trackName, Object* object) {
    if (!object) {
        // Removes every entry of the name, so that a duplicate does not take effect once the first
        // is gone.
        std::erase_if(_bindings, [&](const TrackBinding& b) { return b.track == trackName; });
        return;
    }
    for (auto& binding : _bindings) {
        if (binding.track == trackName) {
            binding.object = object;
            return;
        }
    }
    _bindings.push_back(TrackBinding{std::string(trackName), Ref<Object>(object)});
}

Object* PlayableDirector::GetReferenceValue(std::string_view name) const {
    for (const auto& reference : _references) {
        // An entry in the table settles the matter even when its object is null; the scene is
        // searched only when the name has no entry.
        if (reference.name == name) return reference.object.Get();
    }
    return FindInScene(gameObject().scene(), name);
}

void PlayableDirector::SetReferenceValue(std::string_view name, Object* object) {
    std::erase_if(_references, [&](const ExposedReferenceValue& r) { return r.name == name; });
    if (object) _references.push_back(ExposedReferenceValue{std::string(name), Ref<Object>(object)});
}

void PlayableDirector::SetTime(double seconds) {
    // The range is not limited here: a negative time or one past the end is kept, and Evaluate and
    // Advance bring it into range when they use it.
    _time = std::isfinite(seconds) ? seconds : 0.0;
}

double PlayableDirector::duration() const {
    return _asset ? _asset->duration() : 0.0;
}

bool PlayableDirector::EnsureGraph() {
    if (_graph) return true;
    if (!_asset) return false;
    auto graph = TimelineGraph::Build(*this, _asset);
    // Stored before Start, so an OnGraphStart hook that calls Stop finds this graph and ends it.
    _graph = graph;
    graph->Start(*this);
    // False when a start hook stopped the director or replaced the graph; callers must then leave
    // it alone.
    return _graph == graph;
}

void PlayableDirector::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning(
            Format("PlayableDirector {0}: Play ignored, the director is not active and enabled", name()),
            this);
        return;
    }
    if (!_asset) {
        Log::Warning(Format("PlayableDirector {0}: Play ignored, there is no timeline to play", name()),
                     this);
        return;
    }
    // From Paused it goes on: the graph and the time are still there, so the play resumes where it
    // was held.
    if (_state == PlayState::Playing) return;
    if (!EnsureGraph()) return;
    // Keeps the nodes alive while the loop runs, even if a hook calls Stop and the director lets
    // go of the graph.
    auto graph = _graph;
    _state = PlayState::Playing;
    const FrameData info{_time, 0, 1, FrameData::EvaluationType::Playback};
    // Only mixers start here. A clip gets its OnBehaviourPlay from EvaluateAt, once the time lies
    // inside it.
    for (auto& track : graph->tracks) {
        if (!graph->alive || _state != PlayState::Playing) return;
        Playable& mixer = *track.mixer;
        // Already started, for example by a Play called from inside one of the hooks.
        if (mixer._playing) continue;
        mixer._playing = true;
        if (auto* behaviour = mixer.GetBehaviour()) {
            TimelineGraph::Guarded(*this, [&] { behaviour->OnBehaviourPlay(mixer, info); });
        }
    }
}

void PlayableDirector::Pause() {
    if (_state != PlayState::Playing) return;
    // Changed before the hooks run, so they see a paused director and a nested Pause does nothing.
    // The graph and the time stay for the next Play.
    _state = PlayState::Paused;
    auto graph = _graph;
    if (graph) graph->PauseAll(*this, FrameData{_time, 0, 1, FrameData::EvaluationType::Playback}, true);
}

void PlayableDirector::Stop() {
    StopPlay(true);
}

void PlayableDirector::StopPlay(bool notify) {
    const bool ended = _state != PlayState::Stopped;
    const bool wasPlaying = _state == PlayState::Playing;
    // The graph, state and time are reset before any hook runs, so a Stop called from a hook finds
    // nothing to end and `stopped` is not raised twice for one play.
    auto graph = std::move(_graph);
    _graph.reset();
    _state = PlayState::Stopped;
    // The pause hooks are given the time at which the play ended, though time() already returns 0
    // by then.
    const double stoppedAt = _time;
    _time = 0;
    if (graph) {
        graph->alive = false;
        if (wasPlaying)
            graph->PauseAll(*this, FrameData{stoppedAt, 0, 1, FrameData::EvaluationType::Playback}, false);
        graph->End(*this);
    }
    // Comes last, when the graph's hooks are done, so a handler may call Play at once and get a
    // new graph.
    if (notify && ended) stopped.Invoke(*this);
}

void PlayableDirector::Evaluate() {
    if (_evaluating) return;
    if (!EnsureGraph()) return;
    const double d = duration();
    double t = _time;
    if (_extrapolationMode == DirectorWrapMode::Loop && d > 0) {
        // fmod keeps the sign of its first argument, hence the correction: with a duration of 10,
        // a time of 23 gives 3 and -3 gives 7. The duration itself wraps to 0. Only the local `t`
        // is wrapped; time() keeps the value that was set.
        t = std::fmod(t, d);
        if (t < 0) t += d;
    } else {
        t = std::clamp(t, 0.0, d);
    }
    const auto graph = _graph;
    EvaluateAt(t, 0, FrameData::EvaluationType::Evaluate);
    // Unless a hook already ended this play (or started another).
    if (_extrapolationMode == DirectorWrapMode::None && _timeUpdateMode != DirectorUpdateMode::Manual &&
        _state == PlayState::Playing && _graph == graph && _time >= d) {
        // Brings an overshooting time back to the end, so the pause hooks in StopPlay report the
        // duration.
        _time = d;
        StopPlay(true);
    }
}

void PlayableDirector::Advance(float deltaTime) {
    if (_state != PlayState::Playing || !_graph) return;
    // Held for comparison after the hooks: the state may read Playing again, but for another graph
    // that this step must not stop.
    const auto graph = _graph;
    _time += deltaTime;
    const double d = duration();
    if (_time < d) {
        // A negative time shows the first frame until it has counted up to 0: SetTime(-2) holds
        // that frame for two seconds of playback.
        EvaluateAt(std::max(_time, 0.0), deltaTime, FrameData::EvaluationType::Playback);
        return;
    }
    switch (_extrapolationMode) {
        case DirectorWrapMode::None:
            _time = d;
            EvaluateAt(d, deltaTime, FrameData::EvaluationType::Playback);
            // Unless a hook already ended this play (or started another).
            if (_state == PlayState::Playing && _graph == graph) StopPlay(true);
            break;
        case DirectorWrapMode::Hold:
            // The time is set back to the end at each step, so it does not grow while the last
            // frame is held.
            _time = d;
            EvaluateAt(d, deltaTime, FrameData::EvaluationType::Playback);
            break;
        case DirectorWrapMode::Loop:
            // Keeps the overshoot: with a duration of 10, a time of 10.25 goes on at 0.25. The
            // check for 0 is needed because fmod by zero gives NaN.
            _time = d > 0 ? std::fmod(_time, d) : 0.0;
            EvaluateAt(_time, deltaTime, FrameData::EvaluationType::Playback);
            break;
    }
}

// Handles each track's clips before its mixer, so the mixer's ProcessFrame sees the weights and
// local times of this same frame. For each clip, play or pause comes before ProcessFrame.
void PlayableDirector::EvaluateAt(double time, float deltaTime, FrameData::EvaluationType type) {
    if (_evaluating) return;
    const auto graph = _graph;
    if (!graph) return;
    _evaluating = true;
    // Without a play, clips still process their frame but get no OnBehaviourPlay, so showing a
    // single frame does not start them.
    const bool playing = _state == PlayState::Playing;
    for (auto& track : graph->tracks) {
        if (!graph->alive) break;
        Playable& mixer = *track.mixer;
        mixer._time = time;
        // The weight and local time are updated for every clip, also those outside the current
        // time, so the mixer does not read values left from an earlier frame.
        for (std::size_t i = 0; i < track.clips.size() && graph->alive; ++i) {
            Playable& node = *track.clips[i];
            const TimelineClip& clip = *node._clip;
            const float weight = clip.WeightAt(time);
            const bool inside = clip.Contains(time);
            mixer._weights[i] = weight;
            // Time within the clip: a clip that starts at 2 and lasts 3 is at 2 when the timeline
            // is at 4, at 0 before its start and at 3 after its end.
            node._time = std::clamp(time - clip.start, 0.0, node._duration);
            const FrameData info{time, deltaTime, weight, type};
            PlayableBehaviour* behaviour = node.GetBehaviour();
            if (playing && inside && !node._playing) {
                node._playing = true;
                if (behaviour) TimelineGraph::Guarded(*this, [&] { behaviour->OnBehaviourPlay(node, info); });
            } else if (!inside && node._playing) {
                node._playing = false;
                if (behaviour)
                    TimelineGraph::Guarded(*this, [&] { behaviour->OnBehaviourPause(node, info); });
            }
            // The play hook just above may have ended the graph, so `alive` is checked again
            // before the frame is processed.
            if (inside && behaviour && graph->alive) {
                TimelineGraph::Guarded(*this, [&] {
                    behaviour->ProcessFrame(node, info, GetGenericBinding(track.asset->name));
                });
            }
        }
        if (!graph->alive) break;
        if (auto* behaviour = mixer.GetBehaviour()) {
            const FrameData info{time, deltaTime, 1, type};
            TimelineGraph::Guarded(
                *this, [&] { behaviour->ProcessFrame(mixer, info, GetGenericBinding(track.asset->name)); });
        }
    }
    // The loops leave by break and not by return, so this line is reached even when a hook ended
    // the graph.
    _evaluating = false;
}

void PlayableDirector::OnEnable() {
    auto slot = DirectorStepper::For(gameObject().scene().manager().application()).Add(*this);
    // Owns no memory of its own: the deleter clears the slot's director, and its captured `slot`
    // keeps the slot alive until then. Resetting `_stepping`, or destroying the director, is
    // therefore enough to leave the stepper's list.
    _stepping = std::shared_ptr<void>(slot.get(), [slot](void*) { slot->director = nullptr; });
    // After registering, so a director that starts playing here is already in line for its steps.
    if (_playOnAwake) Play();
}

void PlayableDirector::OnDisable() {
    // Leaves the list first, so the stepper no longer reaches this director whatever the stop
    // hooks do.
    _stepping.reset();
    StopPlay(true);
}

void PlayableDirector::OnDestroy() {
    // Also ends a graph that only Evaluate built.
    StopPlay(false);
}

}  // namespace engine
