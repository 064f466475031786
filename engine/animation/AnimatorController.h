#pragma once
// The data an Animator plays: parameters, layers of states and the transitions between them. Designers write
// it as an asset ("type": "AnimatorController"); tests may also build one in code. Nothing here moves: the
// Animator (Animator.h) holds the running state, so one controller serves many animators.
//
//   {"type": "AnimatorController",
//    "parameters": [{"name": "Speed", "type": "Float", "defaultValue": 0}, {"name": "Hit", "type":
//    "Trigger"}], "layers": [{"name": "Base", "defaultState": "Idle", "states": [
//      {"name": "Idle", "length": 2, "loop": true,
//       "events": [{"time": 0.5, "function": "Step"}],
//       "behaviours": [{"type": "SetParamStateBehaviour", "_name": "Busy"}],
//       "transitions": [{"destination": "Walk", "duration": 0.25,
//                        "conditions": [{"mode": "Greater", "parameter": "Speed", "threshold": 0.1}]}]},
//      {"name": "Walk", "length": 1, "loop": true, "velocity": [0, 0, 1.4]}]}]}
//
// Lengths are seconds at speed 1; event times, exit times and normalised durations are fractions of the
// state's length. A transition's "duration" is normalised (of the state it leaves, so it shrinks with that
// state's speed) unless "fixedDuration" says seconds. A transition with neither conditions nor an exit time
// is taken at once. "velocity" is the state's root motion, in the object's space, at speed 1.
//
// Names that point nowhere (a transition's destination or condition parameter, a layer's default state, a
// condition that tests a parameter of the wrong type) are errors in the log when an animator starts playing
// the controller, naming the layer and state; such a transition is never taken.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/math/Types.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };
HUSH_ENUM_NAMES(AnimatorControllerParameterType, Float, Int, Bool, Trigger)

// If/IfNot test bools and triggers; the others compare floats and ints with the threshold.
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
HUSH_ENUM_NAMES(AnimatorConditionMode, If, IfNot, Greater, Less, Equals, NotEqual)

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultValue = 0;  // bools and triggers: non-zero is set; ints: truncated

    static void Describe(Fields<AnimatorControllerParameter>& f) {
        f.Field("name", &AnimatorControllerParameter::name)
            .Field("type", &AnimatorControllerParameter::type)
            .Field("defaultValue", &AnimatorControllerParameter::defaultValue);
    }
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;

    static void Describe(Fields<AnimatorCondition>& f) {
        f.Field("mode", &AnimatorCondition::mode)
            .Field("parameter", &AnimatorCondition::parameter)
            .Field("threshold", &AnimatorCondition::threshold);
    }
};

struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // normalised; below 1 on a looping state it is reached once per loop
    float duration = 0;
    bool fixedDuration = false;
    float offset = 0;  // the destination's normalised start time

    static void Describe(Fields<AnimatorStateTransition>& f) {
        f.Field("destination", &AnimatorStateTransition::destination)
            .Field("conditions", &AnimatorStateTransition::conditions)
            .Field("hasExitTime", &AnimatorStateTransition::hasExitTime)
            .Field("exitTime", &AnimatorStateTransition::exitTime)
            .Field("duration", &AnimatorStateTransition::duration)
            .Field("fixedDuration", &AnimatorStateTransition::fixedDuration)
            .Field("offset", &AnimatorStateTransition::offset);
    }
};

struct AnimationEvent {
    float time = 0;  // normalised
    std::string function;
    // What the handler may read (Animator::AddEventHandler with an event argument): a sound's clip path and
    // the like.
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;

    static void Describe(Fields<AnimationEvent>& f) {
        f.Field("time", &AnimationEvent::time)
            .Field("function", &AnimationEvent::function)
            .Field("stringParameter", &AnimationEvent::stringParameter)
            .Field("floatParameter", &AnimationEvent::floatParameter)
            .Field("intParameter", &AnimationEvent::intParameter);
    }
};

struct AnimatorState {
    std::string name;
    std::string clip;  // the clip it plays, as the clip infos name it; empty: the state's name
    float length = 1;  // seconds; 0 or less counts as one frame's worth (the state ends at once)
    float speed = 1;
    bool loop = false;
    std::vector<AnimationEvent> events;
    // Prototypes: each animator plays copies of its own (Content::RegisterValue<T, StateMachineBehaviour>).
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
    Vector3 velocity{0, 0, 0};
    std::vector<AnimatorStateTransition> transitions;  // tried in order; the first that holds is taken

    static void Describe(Fields<AnimatorState>& f) {
        f.Field("name", &AnimatorState::name)
            .Field("clip", &AnimatorState::clip)
            .Field("length", &AnimatorState::length)
            .Field("speed", &AnimatorState::speed)
            .Field("loop", &AnimatorState::loop)
            .Field("events", &AnimatorState::events)
            .Field("behaviours", &AnimatorState::behaviours)
            .Field("velocity", &AnimatorState::velocity)
            .Field("transitions", &AnimatorState::transitions);
    }
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1;
    bool ikPass = false;
    std::string defaultState;  // empty: the first state
    std::vector<AnimatorState> states;

    static void Describe(Fields<AnimatorControllerLayer>& f) {
        f.Field("name", &AnimatorControllerLayer::name)
            .Field("defaultWeight", &AnimatorControllerLayer::defaultWeight)
            .Field("ikPass", &AnimatorControllerLayer::ikPass)
            .Field("defaultState", &AnimatorControllerLayer::defaultState)
            .Field("states", &AnimatorControllerLayer::states);
    }
};

class AnimatorController {
public:
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    static void Describe(Fields<AnimatorController>& f) {
        f.Field("parameters", &AnimatorController::parameters).Field("layers", &AnimatorController::layers);
    }
};

}  // namespace engine
