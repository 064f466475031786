/*
 * Times an animator state against a float parameter and fires a trigger once per visit when the
 * time is up.
 */
#include "game/antagonist/animation/LockStateBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Time.h"

namespace MainGame::AntagonistBrain {

void LockStateBehaviour::Describe(engine::Fields<LockStateBehaviour>& f) {
    f.Field("_durationKey", &LockStateBehaviour::_durationKey)
        .Field("_triggerKey", &LockStateBehaviour::_triggerKey);
}

void LockStateBehaviour::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    _timer = 0;
    _triggered = false;
    // A trigger left from an earlier visit would let the state go at once.
    animator.ResetTrigger(_triggerKey);
}

void LockStateBehaviour::OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (_triggered) return;
    // Compared before the frame is added: with a duration of 1.0 and frames of 0.4 the timer reads
    // 0, 0.4, 0.8, then 1.2, so the fourth update fires.
    if (animator.GetFloat(_durationKey) <= _timer) {
        _triggered = true;
        animator.SetTrigger(_triggerKey);
    } else {
        _timer += engine::Time::deltaTime();
    }
}

}  // namespace MainGame::AntagonistBrain
