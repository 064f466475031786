/*
 * Drives one use of the sleeping spray as a coroutine: raise the can, spray and aim, report the
 * outcome, then lower and hide it. Activate refuses calls while _isSpray is set and otherwise
 * cancels the previous run, which can by then only be lowering the can or be finished.
 * SprayAnimator does the moving, the particles and the aiming; the handler keeps the order, the
 * flags and the token that ends a run early.
 */
#include "game/player/gadgets/SleepingSprayHandler.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/NotNull.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/player/CameraMotion.h"

namespace MainGame::Character {

// Takes the camera through CameraMotion, looked up anew for each spray, and leaves _camera empty.
SleepingSprayHandler::SleepingSprayHandler(std::shared_ptr<const SleepingSprayConfig> config,
                                           std::shared_ptr<CameraMotion> cameraMotion,
                                           SprayAnimator& sprayAnimator, engine::Transform* sprayParent,
                                           engine::Transform& sprayPointUp, engine::Transform& sprayPointDown)
    : _config(engine::NotNull(std::move(config), "config")),
      _cameraMotion(engine::NotNull(std::move(cameraMotion), "cameraMotion")),
      _sprayAnimator(sprayAnimator),
      _sprayPointUp(sprayPointUp),
      _sprayPointDown(sprayPointDown) {
    Place(sprayParent);
}

// Takes a fixed camera transform instead and leaves _cameraMotion null; Spray tries this transform
// first.
SleepingSprayHandler::SleepingSprayHandler(std::shared_ptr<const SleepingSprayConfig> config,
                                           engine::Transform& camera, SprayAnimator& sprayAnimator,
                                           engine::Transform* sprayParent, engine::Transform& sprayPointUp,
                                           engine::Transform& sprayPointDown)
    : _config(engine::NotNull(std::move(config), "config")),
      _camera(camera),
      _sprayAnimator(sprayAnimator),
      _sprayPointUp(sprayPointUp),
      _sprayPointDown(sprayPointDown) {
    Place(sprayParent);
}

SleepingSprayHandler::~SleepingSprayHandler() {
    Dispose();
}

void SleepingSprayHandler::Place(engine::Transform* sprayParent) {
    engine::Transform& model = _sprayAnimator->transform();
    // Without a parent the model stays where it hangs. The pose need not be kept on reparenting,
    // as the next two lines overwrite it with the down point's.
    if (sprayParent) model.SetParent(sprayParent, false);
    model.SetLocalPosition(_sprayPointDown->localPosition());
    model.SetLocalRotation(_sprayPointDown->localRotation());
}

void SleepingSprayHandler::Activate(int charges) {
    if (_isSpray || !_sprayAnimator) return;
    if (_token) {
        // Cancelled before the new run starts, so that the old lowering cannot pull down or hide
        // the can while it is being raised again.
        _token->Cancel();
        _token->Dispose();
    }
    _token = std::make_unique<engine::CancellationTokenSource>();
    Spray(charges, _token->Token()).Forget();
}

void SleepingSprayHandler::SetSpray(bool spray) {
    // Changed before the event, so listeners that read the flag see the new state.
    _isSpray = spray;
    OnSprayChanged.Invoke();
}

engine::Task<> SleepingSprayHandler::Spray(int charges, engine::CancellationToken token) {
    SetSpray(true);
    _sprayAnimator->gameObject().SetActive(true);
    _sprayAnimator->IndicateCharges(charges);
    // The raise takes the hide duration too.
    co_await _sprayAnimator->PlayMoveAnimation(*_sprayPointUp, _config->HideAnimationDuration, token);
    // Cancelled during the raise: only when the scene ends, so IsSpray is left as it is.
    if (token.IsCancellationRequested() || !_sprayAnimator) co_return;

    try {
        _sprayAnimator->PlayParticles();
        // With no camera from either source there is nothing to aim along: UpdateAim is skipped
        // and the spray counts as not activated.
        engine::Transform* camera = _camera.Get();
        if (!camera && _cameraMotion && _cameraMotion->Camera())
            camera = &_cameraMotion->Camera()->transform();
        bool activated = false;
        if (camera) activated = co_await _sprayAnimator->UpdateAim(*this, *_config, *camera, token);
        // Stored before OnActivated, so listeners can read the result. The event is raised for a
        // miss as well, but not when the aiming is cancelled.
        _isActivated = activated;
        OnActivated.Invoke();
    } catch (const engine::OperationCanceledException&) {
    }
    // Reached after a cancelled aim too, so the flag does not stick. Clearing it before the
    // lowering lets a new spray begin while the can is still going down.
    SetSpray(false);

    if (!_sprayAnimator) co_return;
    co_await _sprayAnimator->PlayMoveAnimation(*_sprayPointDown, _config->HideAnimationDuration, token);
    // Only a run that was not cancelled may put the can to rest and hide it; otherwise a newer run
    // may be using it.
    if (token.IsCancellationRequested() || !_sprayAnimator || !_sprayPointDown) co_return;
    _sprayAnimator->transform().SetLocalPosition(_sprayPointDown->localPosition());
    _sprayAnimator->gameObject().SetActive(false);
}

void SleepingSprayHandler::Dispose() {
    if (!_token) return;
    _token->Cancel();
    _token->Dispose();
    // Dropping the source makes a second Dispose, such as the destructor's after an explicit one,
    // return at the first line.
    _token.reset();
}

}  // namespace MainGame::Character
