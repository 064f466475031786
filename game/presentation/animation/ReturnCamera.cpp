/*
 * Waits on the injected camera motion's own return move; OnPlay throws without a motion, while
 * OnSkip and OnStop then do nothing.
 */
#include "game/presentation/animation/ReturnCamera.h"

#include "engine/core/Exception.h"
#include "game/player/CameraMotion.h"

namespace MainGame::Animations {

engine::Task<> ReturnCamera::OnPlay() {
    if (!_cameraMotion)
        throw engine::InvalidOperationException("ReturnCamera: no camera motion was injected");
    // The motion is given just a duration, no goal pose.
    auto move = _cameraMotion->ReturnCamera(_duration);
    co_await move;
}

void ReturnCamera::OnSkip() {
    if (_cameraMotion) _cameraMotion->Skip();
}

void ReturnCamera::OnStop() {
    if (_cameraMotion) _cameraMotion->Stop();
}

}  // namespace MainGame::Animations
