/*
 * Writes one bool animator parameter at a single moment of a state's life: on entry, from a point
 * in its playback, or on leaving.
 */
#include "game/antagonist/animation/SetParamStateBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldReaders.h"

namespace MainGame::AntagonistBrain {

void SetParamStateBehaviour::Describe(engine::Fields<SetParamStateBehaviour>& f) {
    f.Field("_key", &SetParamStateBehaviour::_key)
        .Field("_value", &SetParamStateBehaviour::_value)
        .Field("_exitIsOnMove", &SetParamStateBehaviour::_exitIsOnMove)
        .Field("_exitNormalizedTime", &SetParamStateBehaviour::_exitNormalizedTime)
        .Field("_targetState", &SetParamStateBehaviour::_targetState);
}

void SetParamStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (_targetState == BehaviourState::Enter) animator.SetBool(_key, _value);
}

void SetParamStateBehaviour::OnStateUpdate(engine::Animator& animator,
                                           const engine::AnimatorStateInfo& stateInfo, int) {
    // With a threshold of 0.9, updates at 0.85, 0.92 and 0.97 write the value in the second and
    // third.
    if (_exitIsOnMove && _targetState == BehaviourState::Exit &&
        stateInfo.normalizedTime >= _exitNormalizedTime) {
        animator.SetBool(_key, _value);
    }
}

void SetParamStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    // The two exit forms exclude each other: with _exitIsOnMove set, a state left before the
    // threshold does not write the value at all.
    if (!_exitIsOnMove && _targetState == BehaviourState::Exit) animator.SetBool(_key, _value);
}

}  // namespace MainGame::AntagonistBrain
