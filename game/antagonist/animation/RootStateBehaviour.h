#pragma once
// Couples an animator state's root motion with the navigation agent of the animated object: while the
// state plays the agent may be kept from turning the object and may take the animation's velocity, and the
// state may switch root motion on or off as it starts or ends.
//
// Root motion switched on also moves the animator to the physics step (AnimatorUpdateMode::AnimatePhysics),
// off back to the frame update.
//
// Content, inside a state's "behaviours":
//   {"type": "RootStateBehaviour", "_changeRootMotion": true, "_rootMotion": true, "_targetState": "Enter",
//    "_updateRoot": true, "_lockNavmeshRotation": true}

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/animation/BehaviourState.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

class RootStateBehaviour final : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<RootStateBehaviour>& f);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    // Runs after the evaluation's root motion, so the velocity handed on is this evaluation's.
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

private:
    void ChangeRootMotion(engine::Animator& animator) const;

    bool _changeRootMotion = false;
    bool _rootMotion = false;
    BehaviourState _targetState = BehaviourState::Enter;
    bool _updateRoot = false;
    bool _lockNavmeshRotation = false;
    engine::Ref<engine::NavAgent> _agent;  // found on entry
};

}  // namespace MainGame::AntagonistBrain
