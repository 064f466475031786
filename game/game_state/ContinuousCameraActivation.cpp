/*
 * Drives the view camera from three events: the start and end of a continuous interaction, and a
 * travel. `_isCameraDisposed` is a one-way latch set by the travel, after which starts and ends no
 * longer touch the camera.
 */
#include "game/game_state/ContinuousCameraActivation.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "game/game_state/ContiniousPermissions.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/cutscenes/Travel.h"

namespace MainGame {

ContinuousCameraActivation::ContinuousCameraActivation(engine::Ref<engine::GameObject> viewCamera,
                                                       std::shared_ptr<ContinuousControl> continuousControl,
                                                       std::shared_ptr<Travel> travel)
    : _viewCamera(std::move(viewCamera)),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")),
      _travel(engine::NotNull(std::move(travel), "travel")) {
    // The callbacks capture `this`, so the subscriptions are kept in one list that Dispose clears
    // to disconnect them together.
    _subscriptions.push_back(
        _continuousControl->OnContiniousStart.Connect([this](IPermissive& p) { ContiniousStart(p); }));
    _subscriptions.push_back(_continuousControl->OnContiniousEnd.Connect([this] { ContiniousEnd(); }));
    _subscriptions.push_back(_travel->OnTravel.Connect([this] { DisposeCamera(); }));
}

void ContinuousCameraActivation::Dispose() {
    _subscriptions.clear();
}

// Only the lock the interaction starts with counts: its later permission changes are not followed.
void ContinuousCameraActivation::ContiniousStart(IPermissive& permissive) {
    const auto permissions = permissive.Permessions();
    // An interaction without a record is treated like one that leaves the player unlocked: the
    // camera stays as it is.
    if (!permissions || permissions->PlayerLock() == PlayerLock::Unlock) return;
    if (!_isCameraDisposed) SetCameraActive(false);
}

void ContinuousCameraActivation::ContiniousEnd() {
    if (!_isCameraDisposed) SetCameraActive(true);
}

void ContinuousCameraActivation::DisposeCamera() {
    // SetCameraActive does not look at the latch, its other callers do. An interaction that ends
    // after the travel therefore leaves the camera off.
    SetCameraActive(false);
    _isCameraDisposed = true;
}

void ContinuousCameraActivation::SetCameraActive(bool active) {
    if (engine::GameObject* camera = _viewCamera.Get()) camera->SetActive(active);
}

}  // namespace MainGame
