#pragma once
// Holds an animator state for as long as a float parameter says, then fires a trigger that the state's way
// out waits on: the trap stun lasts the "TrapDuration" that the stun state sets.
//
// Content, inside a state's "behaviours":
//   {"type": "LockStateBehaviour", "_durationKey": "TrapDuration", "_triggerKey": "TrapEnded"}

#include <string>

#include "engine/animation/StateMachineBehaviour.h"

namespace engine {
template <class T>
class Fields;
}

namespace MainGame::AntagonistBrain {

class LockStateBehaviour final : public engine::StateMachineBehaviour {
public:
    static void Describe(engine::Fields<LockStateBehaviour>& f);

    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    // The duration is read each update, so a change while the state plays counts; the time counted is the
    // frame's (scaled) time, whatever the animator's speed.
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;

private:
    std::string _durationKey;
    std::string _triggerKey;
    float _timer = 0;
    bool _triggered = false;
};

}  // namespace MainGame::AntagonistBrain
