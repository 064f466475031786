/*
 * Plays one camera flight: OnPlay checks its two references, hands the camera motion a goal and
 * waits, while OnSkip and OnStop act on that same shared motion and do nothing before one is
 * injected.
 */
#include "game/presentation/animation/MoveCamera.h"

#include "engine/animation/Ease.h"
#include "engine/core/Exception.h"
#include "game/core/TweenPoint.h"
#include "game/player/CameraMotion.h"

namespace MainGame::Animations {

engine::Task<> MoveCamera::OnPlay() {
    if (!_motion) throw engine::InvalidOperationException("MoveCamera: no camera motion was injected");
    if (!_targetPoint)
        throw engine::InvalidOperationException("MoveCamera \"" + name() + "\" has no target point");
    // The target's pose is read here, as play begins, for this one flight.
    const Utils::Transformation::TweenPoint goal(_targetPoint->position(), _targetPoint->rotation(), false,
                                                 _duration, engine::Ease::Linear);
    auto move = _motion->MoveTo(goal);
    co_await move;
}

void MoveCamera::OnSkip() {
    if (_motion) _motion->Skip();
}

void MoveCamera::OnStop() {
    if (_motion) _motion->Stop();
}

}  // namespace MainGame::Animations
