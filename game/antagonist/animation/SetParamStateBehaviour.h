#pragma once
// Sets a bool parameter when an animator state starts or ends, so flags such as the trap's "IsInTrap"
// follow the graph rather than code.
//
// "On exit" comes in two forms. With `_exitIsOnMove` the value is set from the update in which the state's
// normalised time reaches `_exitNormalizedTime` (and again in every later update while it plays), so it
// holds even when another transition cuts the state short after that point; without it, when the state is
// left.
//
// Content, inside a state's "behaviours":
//   {"type": "SetParamStateBehaviour", "_key": "IsInTrap", "_value": true, "_targetState": "Enter"}

#include <string>

#include "engine/animation/StateMachineBehaviour.h"
#include "game/antagonist/animation/BehaviourState.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

class SetParamStateBehaviour final : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<SetParamStateBehaviour>& f);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

private:
    std::string _key;
    bool _value = false;
    bool _exitIsOnMove = false;
    float _exitNormalizedTime = 0.9f;
    BehaviourState _targetState = BehaviourState::Enter;
};

}  // namespace MainGame::AntagonistBrain
