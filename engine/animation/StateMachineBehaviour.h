#pragma once
// Code attached to an animator state. A behaviour type is registered for content once
// (Content::RegisterValue<SetParam, StateMachineBehaviour>("SetParam")) and listed under a state's
// "behaviours"; every animator plays its own copies, one per state that lists it, so fields a behaviour
// changes at run time belong to that animator and state alone. The copies are made when the animator first
// plays the controller; a behaviour whose type is not registered as a value cannot be copied and is left out
// (an error in the log).
//
// The hooks run inside the animator's evaluation (Animator.h), with the state's info at that moment:
// OnStateEnter when the state starts playing (a cross-fade's destination as the fade starts), after the
// exit hooks of what it replaces; OnStateUpdate in every evaluation while it plays, from the one that
// entered it, after that evaluation's events and root motion (so `velocity` is this evaluation's);
// OnStateExit when it stops (a cross-fade's source as the fade ends). A state left by a reset (deactivation,
// Rebind, a new controller) gets no exit hook.

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

}  // namespace engine
