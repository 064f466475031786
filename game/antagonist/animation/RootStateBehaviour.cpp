/*
 * Ties an animator state to the navigation agent on the same object. Entry looks the agent up and
 * may lock its turning, updates may feed it the animation's velocity, and exit gives the turning
 * back. Each part has its own flag, and the agent parts are skipped when there is no agent.
 */
#include "game/antagonist/animation/RootStateBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldReaders.h"

namespace MainGame::AntagonistBrain {

namespace {
constexpr engine::AnimatorUpdateMode RootMotionUpdateMode = engine::AnimatorUpdateMode::AnimatePhysics;
}  // namespace

void RootStateBehaviour::Describe(engine::Fields<RootStateBehaviour>& f) {
    f.Field("_changeRootMotion", &RootStateBehaviour::_changeRootMotion)
        .Field("_rootMotion", &RootStateBehaviour::_rootMotion)
        .Field("_targetState", &RootStateBehaviour::_targetState)
        .Field("_updateRoot", &RootStateBehaviour::_updateRoot)
        .Field("_lockNavmeshRotation", &RootStateBehaviour::_lockNavmeshRotation);
}

void RootStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _agent = animator.GetComponent<engine::NavAgent>();
    if (_lockNavmeshRotation) {
        if (engine::NavAgent* agent = _agent.Get()) agent->SetUpdateRotation(false);
    }
    // _targetState picks one end only, so a state that must switch root motion on and off again
    // needs two of these behaviours.
    if (_changeRootMotion && _targetState == BehaviourState::Enter) ChangeRootMotion(animator);
}

void RootStateBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (!_updateRoot) return;
    if (engine::NavAgent* agent = _agent.Get()) agent->SetVelocity(animator.velocity());
}

void RootStateBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (_lockNavmeshRotation) {
        // Sets the flag to true outright rather than restoring the value found on entry.
        if (engine::NavAgent* agent = _agent.Get()) agent->SetUpdateRotation(true);
    }
    if (_changeRootMotion && _targetState == BehaviourState::Exit) ChangeRootMotion(animator);
}

void RootStateBehaviour::ChangeRootMotion(engine::Animator& animator) const {
    animator.SetApplyRootMotion(_rootMotion);
    animator.SetUpdateMode(_rootMotion ? RootMotionUpdateMode : engine::AnimatorUpdateMode::Normal);
}

}  // namespace MainGame::AntagonistBrain
