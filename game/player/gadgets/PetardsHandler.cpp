/*
 * Drives one use of the petard box as a coroutine: raise, throw, hold for a second, lower, hide.
 * Activate turns calls away while _isLaunching is set and otherwise gives the new run a fresh
 * token. The flag drops before the lowering starts, so two runs can overlap there, and the token
 * checks after each move decide which of them may still touch the box. The petard itself flies
 * under DropPetard's own token, apart from this one.
 */
#include "game/player/gadgets/PetardsHandler.h"

#include <exception>

#include "engine/async/Wait.h"
#include "engine/core/NotNull.h"
#include "engine/scene/GameObject.h"
#include "game/core/AsyncExtensions.h"
#include "game/player/CameraMotion.h"
#include "game/player/gadgets/DropPetard.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/PetardsLauncher.h"

namespace MainGame::Character {

using Extensions::Async::AsyncExtensions;

PetardsHandler::PetardsHandler(std::shared_ptr<const PetardsConfig> config,
                               std::shared_ptr<DropPetard> dropPetard,
                               std::shared_ptr<CameraMotion> cameraMotion, PetardsLauncher& launcher,
                               engine::Transform* petardsParent, engine::Transform& petardsPointUp,
                               engine::Transform& petardsPointDown)
    : _config(engine::NotNull(std::move(config), "config")),
      _dropPetard(engine::NotNull(std::move(dropPetard), "dropPetard")),
      _cameraMotion(std::move(cameraMotion)),
      _launcher(&launcher),
      _petardsPointUp(&petardsPointUp),
      _petardsPointDown(&petardsPointDown) {
    engine::Transform& box = launcher.transform();
    // Parent first: the pose set next is local, so it only means the down point's place once the
    // box hangs under its final parent.
    box.SetParent(petardsParent, true);
    box.SetLocalPosition(petardsPointDown.localPosition());
    box.SetLocalRotation(petardsPointDown.localRotation());
}

PetardsHandler::~PetardsHandler() {
    Dispose();
}

void PetardsHandler::Activate(int charges) {
    if (_isLaunching) return;
    _token = AsyncExtensions::Refresh(_token);
    Launch(charges, _token->Token()).Forget();
}

void PetardsHandler::Dispose() {
    if (_token && !_token->IsDisposed()) AsyncExtensions::CancelAndDispose(_token);
}

void PetardsHandler::SetLaunching(bool launching) {
    // Set before the event, so a listener that asks IsLaunching already gets the new value.
    _isLaunching = launching;
    OnLaunchingChanged.Invoke();
}

engine::Task<> PetardsHandler::Launch(int charges, engine::CancellationToken token) {
    SetLaunching(true);
    // The box or its points may have gone with their scene since construction. The flag is cleared
    // again so that a later Activate is not ignored.
    if (!_launcher || !_petardsPointUp || !_petardsPointDown) {
        SetLaunching(false);
        co_return;
    }
    _launcher->gameObject().SetActive(true);
    // The same number serves as count here and as index in LaunchPetard: with 3 charges in a box
    // of 5, models 0 to 2 show and model 3 is the one copied and thrown.
    _launcher->IndicateCharges(charges);
    {
        auto raise = _launcher->PlayMoveAnimation(*_petardsPointUp, _config->HideAnimationDuration, token);
        co_await raise;
    }
    // PlayMoveAnimation ends normally when cancelled, so without this check a cancelled raise
    // would go on to throw a petard.
    if (token.IsCancellationRequested()) co_return;
    // Whatever fails or is cancelled in the block is held back until the flag is cleared, then
    // rethrown, which skips the lowering.
    std::exception_ptr error;
    try {
        _launcher->LaunchPetard(*_dropPetard, charges);
        // Keeps the box up and further launches blocked: with a HideAnimationDuration of 0.5,
        // IsLaunching lasts about 1.5 seconds and the whole run about 2.
        co_await engine::Delay(1.0, token);
    } catch (...) {
        error = std::current_exception();
    }
    SetLaunching(false);
    if (error) std::rethrow_exception(error);
    if (!_launcher || !_petardsPointDown) co_return;
    {
        auto lower = _launcher->PlayMoveAnimation(*_petardsPointDown, _config->HideAnimationDuration, token);
        co_await lower;
    }
    // A cancelled run must not snap or hide the box, since a newer launch may already be raising
    // it.
    if (token.IsCancellationRequested() || !_launcher || !_petardsPointDown) co_return;
    _launcher->transform().SetLocalPosition(_petardsPointDown->localPosition());
    _launcher->gameObject().SetActive(false);
}

}  // namespace MainGame::Character
