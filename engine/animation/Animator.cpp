/*
 * Plays layered state machines described by a shared controller: it moves state times on, fires
 * the events they pass, takes transitions, cross-fades, moves the object by root motion and calls
 * state behaviours and the IK handler. The controller is read-only data; everything that changes
 * while playing sits in a Runtime that is built at first use and thrown away when another
 * controller is set. A stepper per Application updates the enabled animators in the frame or fixed
 * phase, and each update runs one evaluation. Play and cross-fade calls only change the layer at
 * once; their exit and enter hooks wait for the next settle inside an evaluation. User code may
 * switch states or replace the controller from any hook, so the evaluation compares a layer's
 * serial and the Runtime's identity after calling out.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/animation/ClipAnimation.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/VideoPlayer.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Goals and hints share this size, and IKSlot checks the indices of both against it.
constexpr int kIKSlots = 4;
// The tolerance is in the unit of the value compared: normalised time for events and exit times,
// seconds for the end of a fade.
constexpr double kTimeEpsilon = 1e-6;  // frame times are floats summed up
// Enter and exit hooks that keep switching states give up after this many rounds in one evaluation; what
// is left waits for the next one, so a pair of behaviours that play each other cannot hang the frame.
constexpr int kSettleRounds = 8;

// NaN fails both comparisons and comes back unchanged.
float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

// The animator of a slot is cleared when it is disabled or destroyed; the list drops the slot at its next
// step, so an animator may go in the middle of a step.
struct AnimatorSlot {
    // Null means the animator is gone. The slot itself stays valid, since the stepper's list and
    // the animator share it.
    Animator* animator = nullptr;
};

class AnimatorStepper;
// Lets For find the stepper of an Application. The entries are not owned: each stepper adds itself
// when constructed and takes itself out when destroyed.
std::vector<AnimatorStepper*> g_animatorSteppers;

// The enabled animators of one Application, in the order they were enabled.
class AnimatorStepper {
public:
    explicit AnimatorStepper(Application& app) : _app(&app) { g_animatorSteppers.push_back(this); }
    // Without this, For would read a dead stepper, and a later Application at the same address
    // could be matched with it.
    ~AnimatorStepper() { std::erase(g_animatorSteppers, this); }
    AnimatorStepper(const AnimatorStepper&) = delete;
    AnimatorStepper& operator=(const AnimatorStepper&) = delete;

    // There is one stepper per Application, told apart by address and created when the first
    // animator is enabled under it.
    static AnimatorStepper& For(Application& app) {
        for (AnimatorStepper* stepper : g_animatorSteppers) {
            if (stepper->_app == &app) return *stepper;
        }
        // The phase handlers own the stepper, so it lives exactly as long as the Application's handlers.
        auto stepper = std::make_shared<AnimatorStepper>(app);
        AnimatorStepper* raw = stepper.get();
        raw->_frame = app.AddPhaseHandler(Phase::Animation, [stepper] { stepper->Step(false); });
        // After the fixed updates and tickables (and the routines of the fixed step), before the physics
        // step.
        raw->_fixed = app.AddPhaseHandler(Phase::FixedRoutines, [stepper] { stepper->Step(true); });
        return *raw;
    }

    // The animator keeps the returned slot and clears its pointer to leave. It never touches the
    // list, so leaving is possible while Step walks it.
    std::shared_ptr<AnimatorSlot> Add(Animator& animator) {
        auto slot = std::make_shared<AnimatorSlot>(AnimatorSlot{&animator});
        _slots.push_back(slot);
        return slot;
    }

private:
    void Step(bool fixedStep) {
        // Both the frame step and the fixed step sweep the list, so cleared slots go at whichever
        // comes first.
        std::erase_if(_slots, [](const auto& slot) { return !slot->animator; });
        const Clock& clock = _app->GetClock();
        const auto slots = _slots;  // an animator enabled meanwhile waits for the next step
        for (const auto& slot : slots) {
            Animator* animator = slot->animator;
            // An animator earlier in this same step may have disabled or destroyed this one after
            // the list was copied.
            if (!animator) continue;
            const AnimatorUpdateMode mode = animator->updateMode();
            // The fixed step takes AnimatePhysics alone and the frame step takes the others.
            // Manual would pass the first test in the frame step (false against false), so it is
            // excluded by name and moves only when someone calls Update.
            if (fixedStep != (mode == AnimatorUpdateMode::AnimatePhysics) ||
                mode == AnimatorUpdateMode::Manual) {
                continue;
            }
            animator->Update(mode == AnimatorUpdateMode::UnscaledTime ? clock.unscaledDeltaTime
                                                                      : clock.deltaTime);
        }
    }

    Application* _app;
    std::vector<std::shared_ptr<AnimatorSlot>> _slots;
    std::shared_ptr<void> _frame;
    std::shared_ptr<void> _fixed;
};

}  // namespace

// ---------------------------------------------------------------------------------------------------------
struct Animator::Handler {
    // Compared with the event's function name, letter for letter.
    std::string function;
    std::function<void(const AnimationEvent&)> call;  // cleared when removed, releasing what it holds
};

struct Animator::Runtime {
    // The default value is stored in all three forms, but the accessors only touch the one that
    // belongs to the declared type.
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;  // bools and triggers
    };
    struct Condition {
        // Resolve has already checked that the mode suits the parameter's type, so Holds need not.
        AnimatorConditionMode mode;
        // Index into both params and the controller's parameters, which run in the same order.
        int parameter;
        float threshold;
    };
    // A transition with its names looked up once; an invalid one (an error in the log) is never taken.
    struct Transition {
        // Points into the controller, which the Runtime keeps alive.
        const AnimatorStateTransition* data = nullptr;
        // Index of a state in the same layer; transitions do not cross layers.
        int destination = -1;
        std::vector<Condition> conditions;
        bool valid = true;
    };
    struct State {
        std::vector<Transition> transitions;
        std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;  // this animator's copies
    };
    // A state as it plays in a layer.
    struct Playing {
        // Below zero when nothing plays, as in a layer without states or in next while no fade
        // runs.
        int state = -1;
        // It is not wrapped when a state loops: 2.25 is a quarter into the third pass. Event and
        // exit-time tests count on this running value.
        double time = 0;    // normalised
        bool fresh = true;  // its time has not moved yet: an event at the start time is still due
        // Set just before the enter hooks run. A state that was replaced before that gets neither
        // enter nor exit hook.
        bool entered = false;
    };
    struct Exit {
        int state;
        // Taken at the moment of the switch, because the Playing it describes is overwritten right
        // after.
        AnimatorStateInfo info;
    };
    // The playing state of one layer. current always carries the layer, next is the target of a
    // running fade, and both move on in time while the fade lasts.
    struct Layer {
        int defaultState = -1;
        std::vector<State> states;
        Playing current;
        Playing next;  // state >= 0 while the layer cross-fades to it
        // Seconds of animator time, that is after the animator's speed is applied.
        float fadeElapsed = 0;
        float fadeDuration = 0;
        float weight = 1;
        // Bumped by every switch, so an evaluation notices that a handler played something meanwhile.
        unsigned serial = 0;
        // Filled by Leave and emptied by Settle, so that exit hooks run inside an evaluation and
        // not inside the call that switched.
        std::vector<Exit> pendingExits;
    };
    struct Goal {
        Vector3 position{0, 0, 0};
        Quaternion rotation{1, 0, 0, 0};
        float positionWeight = 0;
        float rotationWeight = 0;
    };
    struct Hint {
        Vector3 position{0, 0, 0};
        float weight = 0;
    };

    std::shared_ptr<const AnimatorController> controller;  // keeps the data the pointers above point into
    // One hash for each controller parameter, in the same order, duplicates included, so that an
    // index found here fits params and the controller too.
    std::vector<int> paramHashes;
    std::vector<Param> params;
    std::vector<Layer> layers;
    Goal goals[kIKSlots];
    Hint hints[kIKSlots];
    float rigWeight = 1;
    Vector3 velocity{0, 0, 0};
    Vector3 deltaPosition{0, 0, 0};
};

// The evaluation and the lookups, in one place, with access to the animator's innards.
struct AnimatorInternals {
    using Runtime = Animator::Runtime;
    using Playing = Runtime::Playing;
    using Layer = Runtime::Layer;

    static const AnimatorControllerLayer& LayerData(const Runtime& run, int layer) {
        return run.controller->layers[static_cast<std::size_t>(layer)];
    }
    static const AnimatorState& StateData(const Runtime& run, int layer, int state) {
        return LayerData(run, layer).states[static_cast<std::size_t>(state)];
    }
    static Layer& LayerOf(Runtime& run, int layer) { return run.layers[static_cast<std::size_t>(layer)]; }
    // A new Playing is fresh and not entered: an event exactly at its start time is still due, and
    // Settle still owes it the enter hooks.
    static Playing Starting(int state, double time) {
        Playing playing;
        playing.state = state;
        playing.time = time;
        return playing;
    }

    // Searches the controller's data and not run.layers, so Build can resolve names while the
    // layers are still being filled. If two states have the same hash, the first wins; -1 means
    // none.
    static int FindState(const Runtime& run, int layer, int hash) {
        const auto& states = LayerData(run, layer).states;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (AnimatorHash(states[i].name) == hash) return static_cast<int>(i);
        }
        return -1;
    }
    static int FindParameter(const Runtime& run, int hash) {
        const auto it = std::find(run.paramHashes.begin(), run.paramHashes.end(), hash);
        return it == run.paramHashes.end() ? -1 : static_cast<int>(it - run.paramHashes.begin());
    }

    // ---- Building and resetting.
    static void ResetParams(Runtime& run) {
        // Rebuilds the list, so pointers handed out by FindParam do not survive a reset.
        run.params.clear();
        if (!run.controller) return;
        for (const auto& p : run.controller->parameters) {
            Runtime::Param v;
            v.f = p.defaultValue;
            // The conversion cuts off the fraction: a default of 2.7 is 2.7 as a float, 2 as an
            // int and true as a bool.
            v.i = static_cast<int>(p.defaultValue);
            v.b = p.defaultValue != 0;
            run.params.push_back(v);
        }
    }

    static void ResetLayers(Runtime& run) {
        if (!run.controller) return;
        for (std::size_t i = 0; i < run.layers.size(); ++i) {
            Layer& layer = run.layers[i];
            // Starts over without exit hooks: the playing states are simply replaced, and exits
            // still waiting are cleared below. With a default state of -1 the layer plays nothing.
            layer.current = Starting(layer.defaultState, 0);
            layer.next = Playing{};
            layer.fadeElapsed = layer.fadeDuration = 0;
            // The base layer starts at full weight whatever its default weight says.
            layer.weight = i == 0 ? 1 : Clamp01(run.controller->layers[i].defaultWeight);
            layer.pendingExits.clear();
            // Tells an evaluation that is under way that its layer has changed.
            ++layer.serial;
        }
    }

    // Puts the values back to the authored ones but keeps the layers' built states, so the
    // behaviour copies live on with whatever they have stored. Event handlers and the IK handler
    // are not touched either.
    static void Reset(const Animator& animator, Runtime& run) {
        ResetParams(run);
        ResetLayers(run);
        for (auto& goal : run.goals) goal = Runtime::Goal{};
        for (auto& hint : run.hints) hint = Runtime::Hint{};
        run.rigWeight = Clamp01(animator._rigWeight);
        run.velocity = run.deltaPosition = Vector3(0, 0, 0);
    }

    static bool TestsBools(AnimatorConditionMode mode) {
        return mode == AnimatorConditionMode::If || mode == AnimatorConditionMode::IfNot;
    }
    static bool IsBoolLike(AnimatorControllerParameterType type) {
        return type == AnimatorControllerParameterType::Bool ||
               type == AnimatorControllerParameterType::Trigger;
    }

    // Looks up the names of a transition once, so that the evaluation works with indices. Problems
    // are logged and mark the transition invalid instead of throwing, and the checks go on after
    // the first one so that each bad condition gets its own message.
    static Runtime::Transition Resolve(const Animator& animator, const Runtime& run, int li,
                                       const AnimatorState& from, const AnimatorStateTransition& data) {
        const auto& layerName = LayerData(run, li).name;
        auto fail = [&](const std::string& problem) {
            Log::Error(
                Format("Animator: the transition from \"{0}\" to \"{1}\" in layer \"{2}\" {3}; it is never "
                       "taken",
                       from.name, data.destination, layerName, problem),
                &animator);
        };
        Runtime::Transition t;
        t.data = &data;
        t.destination = FindState(run, li, AnimatorHash(data.destination));
        if (t.destination < 0) {
            fail("goes to no state of the layer");
            t.valid = false;
        }
        for (const auto& c : data.conditions) {
            const int index = FindParameter(run, AnimatorHash(c.parameter));
            if (index < 0) {
                fail(Format("tests \"{0}\", which is no parameter", c.parameter));
                t.valid = false;
                continue;
            }
            const auto type = run.controller->parameters[static_cast<std::size_t>(index)].type;
            // Mode and type must be of the same kind. Greater on a Bool gives false against true
            // and is refused, and so is If on a Float.
            if (TestsBools(c.mode) != IsBoolLike(type)) {
                fail(Format("tests the {0} \"{1}\" with {2}", type, c.parameter, c.mode));
                t.valid = false;
                continue;
            }
            t.conditions.push_back({c.mode, index, c.threshold});
        }
        return t;
    }

    // Makes the playing counterpart of the controller. Parameter hashes come first because Resolve
    // looks conditions up in them, and Reset comes last because it needs the layers and their
    // default states. Without a controller the result is an empty Runtime, which the evaluation
    // leaves alone.
    static std::shared_ptr<Runtime> Build(const Animator& animator) {
        auto run = std::make_shared<Runtime>();
        run->controller = animator._controller;
        if (const auto& controller = run->controller) {
            for (const auto& p : controller->parameters) {
                const int hash = AnimatorHash(p.name);
                if (FindParameter(*run, hash) >= 0) {
                    Log::Error(Format("Animator: the parameter \"{0}\" is listed twice; the first one counts",
                                      p.name),
                               &animator);
                }
                // A duplicate is stored as well, to keep the indices in line with the
                // controller's. Lookups find the first one, so the second is never reached.
                run->paramHashes.push_back(hash);
            }
            run->layers.resize(controller->layers.size());
            const CloneMap none;
            for (std::size_t li = 0; li < controller->layers.size(); ++li) {
                const auto& data = controller->layers[li];
                Layer& layer = run->layers[li];
                // A layer without states keeps -1 and is skipped in each evaluation.
                if (!data.states.empty()) layer.defaultState = 0;
                if (!data.defaultState.empty()) {
                    const int found = FindState(*run, static_cast<int>(li), AnimatorHash(data.defaultState));
                    if (found >= 0) {
                        layer.defaultState = found;
                    } else {
                        Log::Error(
                            Format("Animator: the default state \"{0}\" of layer \"{1}\" is no state of the "
                                   "layer; it starts in the first",
                                   data.defaultState, data.name),
                            &animator);
                    }
                }
                for (const auto& state : data.states) {
                    Runtime::State built;
                    for (const auto& prototype : state.behaviours) {
                        // Empty entries in the authored list are passed over, so the built list
                        // holds no null.
                        if (!prototype) continue;
                        auto copy = prototype;
                        try {
                            CloneValue(copy, none);
                        } catch (const std::exception& error) {
                            // Sharing the prototype would let animators change each other's behaviours.
                            Log::Error(
                                Format("Animator: a behaviour of the state \"{0}\" cannot be copied and is "
                                       "left out: {1}",
                                       state.name, error.what()),
                                &animator);
                            // Leaves out this one behaviour; the state keeps its others.
                            continue;
                        }
                        built.behaviours.push_back(std::move(copy));
                    }
                    for (const auto& transition : state.transitions) {
                        built.transitions.push_back(
                            Resolve(animator, *run, static_cast<int>(li), state, transition));
                    }
                    layer.states.push_back(std::move(built));
                }
            }
        }
        // Puts each layer into the default state found above and fills the parameters.
        Reset(animator, *run);
        return run;
    }

    // ---- What the state info reports.
    static AnimatorStateInfo Info(const Runtime& run, int layer, const Playing& playing) {
        AnimatorStateInfo info;
        // With nothing playing, the caller gets a default-constructed info.
        if (playing.state < 0) return info;
        const auto& data = StateData(run, layer, playing.state);
        info.name = data.name;
        info.shortNameHash = AnimatorHash(data.name);
        // Loops passed stay in the value: 2.25 is reported as 2.25, not as 0.25.
        info.normalizedTime = static_cast<float>(playing.time);
        info.length = data.length;
        info.speed = data.speed;
        info.loop = data.loop;
        return info;
    }

    // How far next has taken over from current: 0 without a fade, and 0.25 when 0.1 s of a 0.4 s
    // fade have gone. A fade without a duration counts as complete, which also avoids a division
    // by zero.
    static float FadeWeight(const Layer& layer) {
        if (layer.next.state < 0) return 0;
        return layer.fadeDuration > 0 ? Clamp01(layer.fadeElapsed / layer.fadeDuration) : 1;
    }

    static std::vector<AnimatorClipInfo> ClipInfo(const Runtime& run, int li, const Playing& playing,
                                                  float weight) {
        if (playing.state < 0) return {};
        const auto& data = StateData(run, li, playing.state);
        // A state without a clip name is reported under its own name.
        return {AnimatorClipInfo{data.clip.empty() ? data.name : data.clip, data.length, weight}};
    }

    // A duration in fractions of a state's length as seconds of animator time.
    static float NormalizedSeconds(const AnimatorState& data, float normalized) {
        // No length gives no duration, and StartFade turns that into an immediate switch.
        if (data.length <= 0) return 0;
        // A quarter of a 4 s state at speed 2 is 0.25 * 4 / 2 = 0.5 s. The sign is dropped because
        // a state played backwards takes just as long, and speed 0 counts as 1 to avoid dividing
        // by zero.
        const float speed = std::abs(data.speed);
        return normalized * data.length / (speed > 0 ? speed : 1);
    }

    // ---- Switching. What leaves after it was entered gets its exit hook at the next settle.
    static void Leave(Runtime& run, int li, const Playing& playing) {
        // Must be called before the Playing is overwritten, since it records the state and its
        // info as they are now.
        if (playing.state >= 0 && playing.entered) {
            LayerOf(run, li).pendingExits.push_back({playing.state, Info(run, li, playing)});
        }
    }

    // Replaces whatever the layer plays, fade included, with one state. Switching to the state
    // that plays already is a real restart: it gets an exit and then an enter hook.
    static void Switch(Runtime& run, int li, int state, double time) {
        Layer& layer = LayerOf(run, li);
        // The fade's target leaves before the current state, and the exit hooks run in this order.
        Leave(run, li, layer.next);
        Leave(run, li, layer.current);
        layer.next = Playing{};
        layer.fadeElapsed = layer.fadeDuration = 0;
        layer.current = Starting(state, time);
        ++layer.serial;
    }

    // Ends a running fade at once: the destination becomes the current state.
    static void FinishFade(Runtime& run, int li) {
        Layer& layer = LayerOf(run, li);
        if (layer.next.state < 0) return;
        Leave(run, li, layer.current);
        // The whole Playing moves over, with its time and its entered mark, so the state plays on
        // and its enter hooks do not run a second time.
        layer.current = layer.next;
        layer.next = Playing{};
        layer.fadeElapsed = layer.fadeDuration = 0;
        ++layer.serial;
    }

    // The reverse of FinishFade: the target leaves and the current state goes on undisturbed.
    static void DropFade(Runtime& run, int li) {
        Layer& layer = LayerOf(run, li);
        if (layer.next.state < 0) return;
        Leave(run, li, layer.next);
        layer.next = Playing{};
        layer.fadeElapsed = layer.fadeDuration = 0;
        ++layer.serial;
    }

    static void StartFade(Runtime& run, int li, int state, float seconds, double offset) {
        Layer& layer = LayerOf(run, li);
        // There is nothing to blend over no time, or from a layer that plays nothing.
        if (seconds <= 0 || layer.current.state < 0) {
            Switch(run, li, state, offset);
            return;
        }
        FinishFade(run, li);  // a fade that interrupts a fade starts from where that one was going
        // After FinishFade the wanted state may be the current one already, and a state does not
        // fade into itself. When A fades to B and A is asked for again, B becomes current first
        // and then fades to a newly started A.
        if (layer.current.state == state) return;
        layer.next = Starting(state, offset);
        layer.fadeElapsed = 0;
        layer.fadeDuration = seconds;
        ++layer.serial;
    }

    // Play without a time keeps the time of a state that plays already.
    static void PlayIn(Runtime& run, int li, int state, std::optional<float> normalizedTime) {
        Layer& layer = LayerOf(run, li);
        if (normalizedTime) {
            // A given time always restarts, even for the state that plays now.
            Switch(run, li, state, *normalizedTime);
        } else if (layer.current.state == state) {
            // Asking for the state being left calls the fade off; asking for the one being
            // entered, below, completes it at once. In both cases the time is kept.
            DropFade(run, li);
        } else if (layer.next.state == state) {
            FinishFade(run, li);
        } else {
            Switch(run, li, state, 0);
        }
    }

    static void CrossFadeIn(Runtime& run, int li, int state, float seconds, float offset) {
        const Layer& layer = LayerOf(run, li);
        if (seconds <= 0) {
            Switch(run, li, state, offset);
            return;
        }
        // Already there, or already on the way there: repeated calls, say one per frame, neither
        // restart the state nor the fade. Asking for the state that a running fade leaves is not
        // covered here and goes on to StartFade.
        if ((layer.current.state == state && layer.next.state < 0) || layer.next.state == state) return;
        StartFade(run, li, state, seconds, offset);
    }

    // The first layer in `layer` (-1: any) with the state, or {-1, -1}.
    static std::pair<int, int> Locate(const Runtime& run, int hash, int layer) {
        const int count = static_cast<int>(run.layers.size());
        const int first = layer < 0 ? 0 : layer;
        // A layer past the end makes the loop empty: layer 5 of 2 gives first 5 and end 2, so the
        // result is {-1, -1} and no index goes out of range.
        const int end = layer < 0 ? count : std::min(layer + 1, count);
        for (int li = first; li < end; ++li) {
            const int state = FindState(run, li, hash);
            if (state >= 0) return {li, state};
        }
        return {-1, -1};
    }

    static void WarnNoState(const Animator& animator, std::string_view name, int hash, int layer) {
        // The overloads that take a hash pass an empty name, and the message then shows the hash
        // instead.
        const std::string what = name.empty() ? Format("with hash {0}", hash) : Format("\"{0}\"", name);
        Log::Warning(layer < 0 ? Format("Animator: no state {0}", what)
                               : Format("Animator: no state {0} in layer {1}", what, layer),
                     &animator);
    }

    // ---- Parameters.
    static Runtime::Param* FindParam(const Animator& animator, int hash, AnimatorControllerParameterType type,
                                     std::string_view name) {
        // Run builds the Runtime if needed, so parameters can be read and set before the first
        // update. The returned pointer goes into run.params and is for immediate use, as a reset
        // or a new controller invalidates it.
        Runtime& run = animator.Run();
        const int index = FindParameter(run, hash);
        if (index < 0) {
            Log::Warning(name.empty() ? Format("Animator: no parameter with hash {0}", hash)
                                      : Format("Animator: no parameter \"{0}\"", name),
                         &animator);
            return nullptr;
        }
        const auto& p = run.controller->parameters[static_cast<std::size_t>(index)];
        // The types must match exactly: a Trigger cannot be read with GetBool, although both are
        // stored in b. After the warning, getters answer 0 or false and setters change nothing.
        if (p.type != type) {
            Log::Warning(
                Format("Animator: the parameter \"{0}\" is of type {1}, not {2}", p.name, p.type, type),
                &animator);
            return nullptr;
        }
        return &run.params[static_cast<std::size_t>(index)];
    }

    static bool Holds(const Runtime& run, const Runtime::Condition& c) {
        const auto& v = run.params[static_cast<std::size_t>(c.parameter)];
        const auto type = run.controller->parameters[static_cast<std::size_t>(c.parameter)].type;
        // Thresholds are floats, so an Int is converted for the comparison.
        const float number = type == AnimatorControllerParameterType::Int ? static_cast<float>(v.i) : v.f;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                return v.b;
            case AnimatorConditionMode::IfNot:
                return !v.b;
            case AnimatorConditionMode::Greater:
                return number > c.threshold;
            case AnimatorConditionMode::Less:
                return number < c.threshold;
            case AnimatorConditionMode::Equals:
                // An exact comparison without tolerance.
                return number == c.threshold;
            case AnimatorConditionMode::NotEqual:
                return number != c.threshold;
        }
        return false;
    }

    // ---- The evaluation.
    // False once a handler gave the animator another controller: the rest of the evaluation is dropped.
    static bool Alive(const Animator& animator, const Runtime& run) { return animator._run.get() == &run; }

    // Calls one hook on the behaviours of a state, in their authored order. An exception is logged
    // and does not keep the next behaviour from its turn. False means that a hook replaced the
    // Runtime; the behaviours after it are then skipped and the caller must stop too.
    template <class Hook>
    static bool CallBehaviours(Animator& animator, Runtime& run, int li, int state,
                               const AnimatorStateInfo& info, Hook hook) {
        // A copy of the list: a hook may set another controller.
        const auto behaviours = LayerOf(run, li).states[static_cast<std::size_t>(state)].behaviours;
        for (const auto& behaviour : behaviours) {
            try {
                ((*behaviour).*hook)(animator, info, li);
            } catch (...) {
                Log::Exception(std::current_exception(), &animator);
            }
            if (!Alive(animator, run)) return false;
        }
        return true;
    }

    // Exits left over from switches, then the entries of what plays now.
    static bool Settle(Animator& animator, Runtime& run, int li) {
        Layer& layer = LayerOf(run, li);
        // A plain switch takes three rounds: exits, then the enter hooks, then one that finds
        // nothing left and returns.
        for (int round = 0; round < kSettleRounds; ++round) {
            if (!layer.pendingExits.empty()) {
                // Taken out first, so that exits caused by these hooks collect in an empty list
                // and get a round of their own.
                const auto exits = std::move(layer.pendingExits);
                layer.pendingExits.clear();
                for (const auto& exit : exits) {
                    if (!CallBehaviours(animator, run, li, exit.state, exit.info,
                                        &StateMachineBehaviour::OnStateExit)) {
                        return false;
                    }
                }
                // Back to the top, as the hooks may have switched again. No state is entered while
                // exits are waiting.
                continue;
            }
            Playing* entering = nullptr;
            // The current state is entered before the fade's target, one per round.
            if (layer.current.state >= 0 && !layer.current.entered) {
                entering = &layer.current;
            } else if (layer.next.state >= 0 && !layer.next.entered) {
                entering = &layer.next;
            }
            if (!entering) return true;
            // Set before the hooks, because a hook may switch away. Leave then sees an entered
            // state and queues its exit; set afterwards, the mark would land on the state that
            // replaced it.
            entering->entered = true;
            if (!CallBehaviours(animator, run, li, entering->state, Info(run, li, *entering),
                                &StateMachineBehaviour::OnStateEnter)) {
                return false;
            }
        }
        return true;
    }

    // Moves a state's time on by `dt` seconds of animator time and fires the events passed, in time order.
    // Returns the time before, or nullopt when a handler set another controller.
    static std::optional<double> Advance(Animator& animator, Runtime& run, int li, Playing& playing,
                                         float dt) {
        const double before = playing.time;
        const auto& data = StateData(run, li, playing.state);
        // Converts seconds to normalised time: 0.1 s at speed 2 in a 0.5 s state is a step of 0.4.
        // A state without length passes a whole unit in any positive time, so an exit time of 1 is
        // reached at once.
        const double step = data.length > 0 ? double(dt) * data.speed / data.length : (dt > 0 ? 1.0 : 0.0);
        if (step <= 0) {
            playing.time += step;  // backwards or held: no events
            return before;
        }
        playing.time += step;
        // The new time is stored and copied before any handler runs. After that playing is not
        // used again, since a handler may have switched the layer and put another state there.
        const double now = playing.time;
        const bool inclusive = playing.fresh;
        playing.fresh = false;
        struct Due {
            double at;
            std::size_t index;
        };
        std::vector<Due> due;
        for (std::size_t e = 0; e < data.events.size(); ++e) {
            const double t = data.events[e].time;
            auto passed = [&](double at) {
                // Takes what lies after before, up to and including now. The tolerance is added on
                // both ends, so an event right at the border between two evaluations belongs to
                // exactly one of them. Only a fresh state includes its starting point.
                return (inclusive ? at >= before - kTimeEpsilon : at > before + kTimeEpsilon) &&
                       at <= now + kTimeEpsilon;
            };
            if (!data.loop) {
                if (passed(t)) due.push_back({t, e});
                continue;
            }
            // Walks the event's occurrences, one per loop, from the last one not after before.
            // With t = 0.25, before = 0.9 and now = 2.3 it tries 0.25, 1.25 and 2.25; the first
            // lies before the step and the other two are due, so a long step fires an event
            // several times.
            for (double at = t + std::floor(before - t); at <= now + kTimeEpsilon; at += 1) {
                if (passed(at)) due.push_back({at, e});
            }
        }
        // Events were collected one by one, so loops can be mixed up. The stable sort puts them in
        // time order and keeps the authored order for equal times.
        std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.at < b.at; });
        for (const auto& d : due) {
            animator.FireEvent(data.events[d.index]);  // the controller outlives this: `run` holds it
            // Only a new Runtime ends the firing. If a handler merely switches the state, the
            // remaining events of this step still come.
            if (!Alive(animator, run)) return std::nullopt;
        }
        return before;
    }

    // `before` and `now`: the state's time before and after this evaluation.
    static bool ExitTimeReached(const AnimatorState& data, const AnimatorStateTransition& t, double before,
                                double now) {
        // Without an exit time the conditions alone decide.
        if (!t.hasExitTime) return true;
        // Here the test stays true once the time is reached, so the transition can wait for its
        // conditions. An exit time of 1 or more counts whole loops: 2.5 means halfway through the
        // third pass.
        if (!data.loop || t.exitTime >= 1) return now + kTimeEpsilon >= t.exitTime;
        // Once per loop: the point exitTime + k was passed in this evaluation.
        const double k = std::floor(now + kTimeEpsilon - t.exitTime);
        // With exitTime 0.75, before 1.7 and now 1.8, k is 1 and 1.75 lies after 1.7, so the point
        // was passed. In the next evaluation before is 1.8 and the test fails until 2.75. A
        // negative k means the first pass has not got there yet.
        return k >= 0 && t.exitTime + k > before + kTimeEpsilon;
    }

    static void TryTransitions(Runtime& run, int li, double before) {
        Layer& layer = LayerOf(run, li);
        // A running fade blocks transitions; only Play and the cross-fade calls can interrupt it.
        if (layer.current.state < 0 || layer.next.state >= 0) return;
        const auto& data = StateData(run, li, layer.current.state);
        // The authored order is the priority: the first transition that may be taken wins, and a
        // layer takes at most one per call.
        for (const auto& t : layer.states[static_cast<std::size_t>(layer.current.state)].transitions) {
            if (!t.valid || !ExitTimeReached(data, *t.data, before, layer.current.time)) continue;
            // True for an empty list, so a transition without conditions depends on its exit time
            // alone.
            if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                             [&](const Runtime::Condition& c) { return Holds(run, c); })) {
                continue;
            }
            // A trigger is used up only by a transition that is really taken. Layers are evaluated
            // in order, so a trigger used in a lower layer is no longer set for the ones above in
            // the same evaluation.
            for (const auto& c : t.conditions) {
                if (run.controller->parameters[static_cast<std::size_t>(c.parameter)].type ==
                    AnimatorControllerParameterType::Trigger) {
                    run.params[static_cast<std::size_t>(c.parameter)].b = false;
                }
            }
            // StartFade would do nothing here, as it does not fade a state into itself.
            if (t.destination == layer.current.state) {
                Switch(run, li, t.destination, t.data->offset);  // a transition to itself restarts the state
            } else {
                // A duration that is not fixed is a fraction of the state being left, not of the
                // destination.
                const float seconds =
                    t.data->fixedDuration ? t.data->duration : NormalizedSeconds(data, t.data->duration);
                StartFade(run, li, t.destination, seconds, t.data->offset);
            }
            return;
        }
    }

    // The base layer's root velocity in world space, per second of the caller's time.
    static Vector3 RootVelocity(const Animator& animator, const Runtime& run) {
        if (run.layers.empty()) return Vector3(0, 0, 0);
        const Layer& layer = run.layers[0];
        // No playing state, no motion.
        if (layer.current.state < 0) return Vector3(0, 0, 0);
        const auto& current = StateData(run, 0, layer.current.state);
        Vector3 local = current.velocity * current.speed;
        if (layer.next.state >= 0) {
            const auto& next = StateData(run, 0, layer.next.state);
            const float w = FadeWeight(layer);
            // A linear blend by the fade: speeds of 2 and 6 with w = 0.25 give 2 * 0.75 + 6 * 0.25
            // = 3.
            local = local * (1 - w) + next.velocity * next.speed * w;
        }
        // The states' velocities are in the object's own axes, so they turn with it. The
        // animator's speed is included here, which is why the caller multiplies by the unscaled
        // deltaTime.
        return animator.transform().rotation() * (local * animator._speed);
    }

    // One update, in fixed order: for every layer, time, events, fade and transitions; then root
    // motion; then the update hooks; then the IK passes. After each call into user code it checks
    // whether the Runtime is still the animator's and returns at once if not.
    static void Evaluate(Animator& animator, float deltaTime) {
        // An event handler or hook that calls Update would otherwise move the layers in the middle
        // of their own step.
        if (animator._evaluating) {
            Log::Warning("Animator: Update from inside its own evaluation is skipped", &animator);
            return;
        }
        // Adding NaN or infinity to a state's time would leave it unusable for every later
        // evaluation.
        if (!std::isfinite(deltaTime)) {
            Log::Warning(Format("Animator: Update by {0} seconds is skipped", deltaTime), &animator);
            return;
        }
        (void)animator.Run();
        const std::shared_ptr<Runtime> keep = animator._run;  // alive to the end, whatever handlers do
        Runtime& run = *keep;
        if (!run.controller) return;
        animator._evaluating = true;
        // Clears the flag on every way out, the early returns included; otherwise the animator
        // would refuse all later updates.
        struct Done {
            Animator& animator;
            ~Done() { animator._evaluating = false; }
        } done{animator};

        const float dt = deltaTime * animator._speed;
        const int count = static_cast<int>(run.layers.size());
        for (int li = 0; li < count; ++li) {
            // Delivers the hooks owed from Play and cross-fade calls since the last evaluation,
            // before any time passes in the new states.
            if (!Settle(animator, run, li)) return;
            Layer& layer = LayerOf(run, li);
            if (layer.current.state < 0) continue;
            // Every switch raises the serial, so comparing it later shows whether a handler
            // changed what the layer plays.
            const unsigned serial = layer.serial;
            const auto before = Advance(animator, run, li, layer.current, dt);
            if (!before) return;
            // If an event handler switched the layer, next may be gone or may just have started,
            // so it is not moved on in this step.
            if (layer.serial == serial && layer.next.state >= 0) {
                if (!Advance(animator, run, li, layer.next, dt)) return;
                if (layer.serial == serial) {
                    // A fade goes forward even when the animator runs backwards.
                    layer.fadeElapsed += std::abs(dt);
                    // Finishing the fade raises the serial, so the transition test below is
                    // skipped: its before time belongs to the state just left.
                    if (layer.fadeElapsed + kTimeEpsilon >= layer.fadeDuration) FinishFade(run, li);
                }
            }
            if (layer.serial == serial) TryTransitions(run, li, *before);
            // The second settle lets states reached by a transition or by an event handler get
            // their enter hooks in this same evaluation.
            if (!Settle(animator, run, li)) return;
        }

        run.velocity = RootVelocity(animator, run);
        // Uses deltaTime and not dt, since the velocity contains the animator's speed already and
        // would be scaled twice. Both values are stored even when root motion is not applied, so
        // callers can move the object themselves.
        run.deltaPosition = run.velocity * deltaTime;
        if (animator._applyRootMotion && run.deltaPosition != Vector3(0, 0, 0)) {
            Transform& transform = animator.transform();
            transform.SetPosition(transform.position() + run.deltaPosition);
        }

        // A loop of its own, so that the update hooks of any layer run after all layers have moved
        // on and the object has its new position.
        for (int li = 0; li < count; ++li) {
            Layer& layer = LayerOf(run, li);
            const unsigned serial = layer.serial;
            // Copies, because a hook may switch the layer while the original would still be
            // needed.
            const Playing current = layer.current;
            const Playing next = layer.next;
            // A state whose enter hooks are still outstanding gets no update.
            if (current.state >= 0 && current.entered &&
                !CallBehaviours(animator, run, li, current.state, Info(run, li, current),
                                &StateMachineBehaviour::OnStateUpdate)) {
                return;
            }
            // After a switch by the first hook, the copied next is no longer what the layer plays.
            if (layer.serial == serial && next.state >= 0 && next.entered &&
                !CallBehaviours(animator, run, li, next.state, Info(run, li, next),
                                &StateMachineBehaviour::OnStateUpdate)) {
                return;
            }
        }

        for (int li = 0; li < count; ++li) {
            if (!LayerData(run, li).ikPass) continue;
            // Counts the passes whether or not a handler is set.
            ++animator._ikPassCount;
            if (!animator._ikHandler) continue;
            const auto handler = animator._ikHandler;  // it may replace itself
            try {
                handler(li);
            } catch (...) {
                Log::Exception(std::current_exception(), &animator);
            }
            if (!Alive(animator, run)) return;
        }
    }
};

// ---------------------------------------------------------------------------------------------------------
Animator::Animator() = default;

// A copy (Instantiate) takes the authored values and starts afresh: its own runtime, behaviours, handlers.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      _controller(other._controller),
      _speed(other._speed),
      _applyRootMotion(other._applyRootMotion),
      _updateMode(other._updateMode),
      _rigWeight(other._rigWeight) {}

// Clears the slot so that the stepper skips it and drops it later. The list itself may be in use
// by a step right now.
Animator::~Animator() {
    if (_stepping) std::static_pointer_cast<AnimatorSlot>(_stepping)->animator = nullptr;
}

// The copy constructor does not take over the slot, so the copy is stepped only after its own
// OnEnable.
std::unique_ptr<Component> Animator::CloneInto(GameObject&) const {
    return std::make_unique<Animator>(*this);
}

// The way to the Runtime for nearly everything here: builds it on first use, even from const
// getters, and carries out a reset left over from OnDisable. While the object is inactive that
// reset keeps waiting, so readers still see the last state.
Animator::Runtime& Animator::Run() const {
    if (!_run) _run = AnimatorInternals::Build(*this);
    if (_resetPending && gameObject().activeInHierarchy()) {
        _resetPending = false;
        AnimatorInternals::Reset(*this, *_run);
    }
    return *_run;
}

// Takes effect at once for the evaluation in progress, which sees that its Runtime was replaced
// and stops. Parameter values, playing states, IK targets and behaviour copies go with the old
// Runtime, and no exit hooks are called.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    _run.reset();
    _resetPending = false;
}

// Starts over with the same behaviour copies. States that were playing get no exit hook, but the
// default states are entered again at the next evaluation.
void Animator::Rebind() {
    AnimatorInternals::Reset(*this, Run());
}

void Animator::OnEnable() {
    // Without a current Application the animator is not stepped, though Update still works when
    // called directly.
    if (Application* app = Application::TryCurrent()) _stepping = AnimatorStepper::For(*app).Add(*this);
}

// Disabling only this component pauses it: the Runtime stays and playback goes on from there. Only
// when the whole object has become inactive is a reset noted, to be done by Run after it is active
// again.
void Animator::OnDisable() {
    if (_stepping) std::static_pointer_cast<AnimatorSlot>(_stepping)->animator = nullptr;
    _stepping.reset();
    // Left for later: the object's other components may still read the animator in their OnDisable.
    if (_run && !gameObject().activeInHierarchy()) _resetPending = true;
}

void Animator::Update(float deltaTime) {
    AnimatorInternals::Evaluate(*this, deltaTime);
}

// ---- Parameters.
float Animator::GetFloat(int hash) const {
    const auto* p = AnimatorInternals::FindParam(*this, hash, AnimatorControllerParameterType::Float, {});
    // A missing parameter or one of another type has already been logged by FindParam. The same
    // goes for the accessors below.
    return p ? p->f : 0;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* p =
        AnimatorInternals::FindParam(*this, AnimatorHash(name), AnimatorControllerParameterType::Float, name);
    return p ? p->f : 0;
}
void Animator::SetFloat(int hash, float value) {
    if (auto* p = AnimatorInternals::FindParam(*this, hash, AnimatorControllerParameterType::Float, {}))
        p->f = value;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = AnimatorInternals::FindParam(*this, AnimatorHash(name),
                                               AnimatorControllerParameterType::Float, name))
        p->f = value;
}
int Animator::GetInteger(int hash) const {
    const auto* p = AnimatorInternals::FindParam(*this, hash, AnimatorControllerParameterType::Int, {});
    return p ? p->i : 0;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* p =
        AnimatorInternals::FindParam(*this, AnimatorHash(name), AnimatorControllerParameterType::Int, name);
    return p ? p->i : 0;
}
void Animator::SetInteger(int hash, int value) {
    if (auto* p = AnimatorInternals::FindParam(*this, hash, AnimatorControllerParameterType::Int, {}))
        p->i = value;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = AnimatorInternals::FindParam(*this, AnimatorHash(name),
                                               AnimatorControllerParameterType::Int, name))
        p->i = value;
}
bool Animator::GetBool(int hash) const {
    const auto* p = AnimatorInternals::FindParam(*this, hash, AnimatorControllerParameterType::Bool, {});
    return p && p->b;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* p =
        AnimatorInternals::FindParam(*this, AnimatorHash(name), AnimatorControllerParameterType::Bool, name);
    return p && p->b;
}
void Animator::SetBool(int hash, bool value) {
    if (auto* p = AnimatorInternals::FindParam(*this, hash, AnimatorControllerParameterType::Bool, {}))
        p->b = value;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = AnimatorInternals::FindParam(*this, AnimatorHash(name),
                                               AnimatorControllerParameterType::Bool, name))
        p->b = value;
}
// The trigger stays set across evaluations until a transition that tests it is taken, or until
// ResetTrigger or a reset clears it.
void Animator::SetTrigger(int hash) {
    if (auto* p = AnimatorInternals::FindParam(*this, hash, AnimatorControllerParameterType::Trigger, {}))
        p->b = true;
}
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = AnimatorInternals::FindParam(*this, AnimatorHash(name),
                                               AnimatorControllerParameterType::Trigger, name))
        p->b = true;
}
void Animator::ResetTrigger(int hash) {
    if (auto* p = AnimatorInternals::FindParam(*this, hash, AnimatorControllerParameterType::Trigger, {}))
        p->b = false;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = AnimatorInternals::FindParam(*this, AnimatorHash(name),
                                               AnimatorControllerParameterType::Trigger, name))
        p->b = false;
}
// Asks the controller and not the Runtime, so counting does not build one.
int Animator::parameterCount() const {
    return _controller ? static_cast<int>(_controller->parameters.size()) : 0;
}
// The reference points into the controller's data and holds the authored default, not the current
// value.
const AnimatorControllerParameter& Animator::GetParameter(int index) const {
    if (index < 0 || index >= parameterCount()) {
        throw ArgumentOutOfRangeException(Format("Animator: no parameter at index {0}", index));
    }
    return _controller->parameters[static_cast<std::size_t>(index)];
}

// ---- States.
namespace {
// Stricter than Locate: -1 for any layer is not accepted here, since these callers need one
// definite layer.
void CheckLayer(const Animator& animator, int layer) {
    if (layer < 0 || layer >= animator.layerCount()) {
        throw ArgumentOutOfRangeException(Format("Animator: no layer at index {0}", layer));
    }
}
}  // namespace

// A negative layer searches all of them and takes the first that has the state. The layer changes
// immediately, so the state info is new right after the call, while the hooks follow in the next
// evaluation.
void Animator::Play(int stateNameHash, int layer, std::optional<float> normalizedTime) {
    Runtime& run = Run();
    const auto [li, state] = AnimatorInternals::Locate(run, stateNameHash, layer);
    if (state < 0) return AnimatorInternals::WarnNoState(*this, {}, stateNameHash, layer);
    AnimatorInternals::PlayIn(run, li, state, normalizedTime);
}

void Animator::Play(std::string_view stateName, int layer, std::optional<float> normalizedTime) {
    Runtime& run = Run();
    const auto [li, state] = AnimatorInternals::Locate(run, AnimatorHash(stateName), layer);
    if (state < 0) return AnimatorInternals::WarnNoState(*this, stateName, 0, layer);
    AnimatorInternals::PlayIn(run, li, state, normalizedTime);
}

// The duration is in seconds of animator time; the offset is the normalised time at which the new
// state starts.
void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float normalizedTimeOffset) {
    Runtime& run = Run();
    const auto [li, state] = AnimatorInternals::Locate(run, AnimatorHash(stateName), layer);
    if (state < 0) return AnimatorInternals::WarnNoState(*this, stateName, 0, layer);
    AnimatorInternals::CrossFadeIn(run, li, state, fixedTransitionDuration, normalizedTimeOffset);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
    Runtime& run = Run();
    const auto [li, state] = AnimatorInternals::Locate(run, AnimatorHash(stateName), layer);
    if (state < 0) return AnimatorInternals::WarnNoState(*this, stateName, 0, layer);
    // Normalised to the state it leaves.
    const int current = AnimatorInternals::LayerOf(run, li).current.state;
    // A fraction of 0.25 when leaving a 2 s state at speed 1 gives a fade of 0.5 s. A layer that
    // plays nothing has no length to measure by and switches at once.
    const float seconds =
        current < 0 ? 0
                    : AnimatorInternals::NormalizedSeconds(AnimatorInternals::StateData(run, li, current),
                                                           normalizedTransitionDuration);
    AnimatorInternals::CrossFadeIn(run, li, state, normalizedTransitionDuration > 0 ? seconds : 0,
                                   normalizedTimeOffset);
}

bool Animator::HasState(int layer, int stateNameHash) const {
    // Answers false instead of throwing, and must come first because FindState does not check the
    // layer index.
    if (layer < 0 || layer >= layerCount()) return false;
    return AnimatorInternals::FindState(Run(), layer, stateNameHash) >= 0;
}

int Animator::layerCount() const {
    return _controller ? static_cast<int>(_controller->layers.size()) : 0;
}
std::string Animator::GetLayerName(int layer) const {
    CheckLayer(*this, layer);
    return _controller->layers[static_cast<std::size_t>(layer)].name;
}
// Compares exact names and takes the first match; -1 if there is none.
int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (_controller->layers[static_cast<std::size_t>(i)].name == layerName) return i;
    }
    return -1;
}
float Animator::GetLayerWeight(int layer) const {
    CheckLayer(*this, layer);
    return AnimatorInternals::LayerOf(Run(), layer).weight;
}
void Animator::SetLayerWeight(int layer, float weight) {
    CheckLayer(*this, layer);
    AnimatorInternals::LayerOf(Run(), layer).weight = Clamp01(weight);
}
AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    CheckLayer(*this, layer);
    Runtime& run = Run();
    return AnimatorInternals::Info(run, layer, AnimatorInternals::LayerOf(run, layer).current);
}
// Without a fade next is empty and the default info comes back; IsInTransition tells the two
// apart.
AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    CheckLayer(*this, layer);
    Runtime& run = Run();
    return AnimatorInternals::Info(run, layer, AnimatorInternals::LayerOf(run, layer).next);
}
bool Animator::IsInTransition(int layer) const {
    CheckLayer(*this, layer);
    return AnimatorInternals::LayerOf(Run(), layer).next.state >= 0;
}
std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    CheckLayer(*this, layer);
    Runtime& run = Run();
    const auto& data = AnimatorInternals::LayerOf(run, layer);
    // The two clip weights add up to 1: a quarter into a fade, the current clip has 0.75 and the
    // next one 0.25.
    return AnimatorInternals::ClipInfo(run, layer, data.current, 1 - AnimatorInternals::FadeWeight(data));
}
std::vector<AnimatorClipInfo> Animator::GetNextAnimatorClipInfo(int layer) const {
    CheckLayer(*this, layer);
    Runtime& run = Run();
    const auto& data = AnimatorInternals::LayerOf(run, layer);
    // An empty list when no fade runs.
    return AnimatorInternals::ClipInfo(run, layer, data.next, AnimatorInternals::FadeWeight(data));
}

// ---- Events.
std::shared_ptr<void> Animator::AddEventHandler(std::string function, std::function<void()> handler) {
    // An empty function is passed on as empty and dropped at the next FireEvent. Wrapped in the
    // lambda below it would look callable and throw when called.
    if (!handler) return AddEventHandler(std::move(function), std::function<void(const AnimationEvent&)>{});
    return AddEventHandler(std::move(function),
                           [call = std::move(handler)](const AnimationEvent&) { call(); });
}

std::shared_ptr<void> Animator::AddEventHandler(std::string function,
                                                std::function<void(const AnimationEvent&)> handler) {
    // The caller must keep the returned handle: when its last copy goes, the handler is removed.
    auto entry = std::make_shared<Handler>(Handler{std::move(function), std::move(handler)});
    _handlers.push_back(entry);
    // Weak, so that a handle may outlive the animator; its deleter then finds no entry and does
    // nothing.
    std::weak_ptr<Handler> weak = entry;
    // The handle points at the entry without owning it; resetting it clears the entry, which the next
    // FireEvent drops.
    return std::shared_ptr<void>(entry.get(), [weak](void*) {
        if (auto h = weak.lock()) h->call = nullptr;
    });
}

// Sends an event that carries only the function name, with its other fields at their defaults.
void Animator::FireEvent(std::string_view function) {
    AnimationEvent event;
    event.function = std::string(function);
    FireEvent(event);
}

void Animator::FireEvent(const AnimationEvent& event) {
    // Removed handlers are dropped here and not in the handle's deleter, which may run while a
    // snapshot is being walked.
    std::erase_if(_handlers, [](const auto& h) { return !h->call; });
    const auto handlers = _handlers;  // a snapshot: handlers may add and remove handlers
    for (const auto& h : handlers) {
        // The check for an empty call is needed again, because an earlier handler of this same
        // event may have removed this one.
        if (!h->call || h->function != event.function) continue;
        const auto call = h->call;  // it may remove itself
        try {
            call(event);
        } catch (...) {
            Log::Exception(std::current_exception(), this);
        }
    }
}

// ---- Root motion.
Vector3 Animator::velocity() const {
    // The value of the last evaluation, and zero after a reset.
    return Run().velocity;
}
// The reference goes into the Runtime, so it must not be kept across SetController.
const Vector3& Animator::deltaPosition() const {
    return Run().deltaPosition;
}

// ---- IK and rig.
namespace {
// Turns a goal or hint enum into an array index and throws for values outside the slots, for
// example from a cast integer.
std::size_t IKSlot(int index) {
    if (index < 0 || index >= kIKSlots)
        throw ArgumentOutOfRangeException(Format("Animator: no IK slot {0}", index));
    return static_cast<std::size_t>(index);
}
}  // namespace

// Goals and hints keep their values from one evaluation to the next, until they are set again or
// the animator is reset.
void Animator::SetIKPosition(AvatarIKGoal goal, const Vector3& position) {
    Run().goals[IKSlot(int(goal))].position = position;
}
void Animator::SetIKRotation(AvatarIKGoal goal, const Quaternion& rotation) {
    Run().goals[IKSlot(int(goal))].rotation = rotation;
}
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float weight) {
    Run().goals[IKSlot(int(goal))].positionWeight = Clamp01(weight);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float weight) {
    Run().goals[IKSlot(int(goal))].rotationWeight = Clamp01(weight);
}
Vector3 Animator::GetIKPosition(AvatarIKGoal goal) const {
    return Run().goals[IKSlot(int(goal))].position;
}
Quaternion Animator::GetIKRotation(AvatarIKGoal goal) const {
    return Run().goals[IKSlot(int(goal))].rotation;
}
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const {
    return Run().goals[IKSlot(int(goal))].positionWeight;
}
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const {
    return Run().goals[IKSlot(int(goal))].rotationWeight;
}
void Animator::SetIKHintPosition(AvatarIKHint hint, const Vector3& position) {
    Run().hints[IKSlot(int(hint))].position = position;
}
void Animator::SetIKHintPositionWeight(AvatarIKHint hint, float weight) {
    Run().hints[IKSlot(int(hint))].weight = Clamp01(weight);
}
Vector3 Animator::GetIKHintPosition(AvatarIKHint hint) const {
    return Run().hints[IKSlot(int(hint))].position;
}
float Animator::GetIKHintPositionWeight(AvatarIKHint hint) const {
    return Run().hints[IKSlot(int(hint))].weight;
}
float Animator::rigWeight() const {
    return Run().rigWeight;
}
// Changes only the running value. The authored weight stays as it was, so Rebind, a new controller
// or a copy of the animator goes back to it.
void Animator::SetRigWeight(float weight) {
    Run().rigWeight = Clamp01(weight);
}

void RegisterAnimationContent() {
    Content::RegisterComponent<Animator>("Animator");
    Content::RegisterAsset<AnimatorController>("AnimatorController");
    RegisterTimelineContent();
    RegisterClipAnimationContent();
    RegisterVideoContent();
}

}  // namespace engine
