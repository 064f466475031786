/*
 * Runs the jolt as a fire-and-forget coroutine governed by one cancellation source. Each touch
 * renews that source, so at most the latest jolt is meant to reach its end events. Switching off
 * and the player's death both go through Cancel, which also stops the vignette, while Dispose ends
 * the source and the death subscription for good.
 */
#include "game/antagonist/obstacles/PlayerWallsRepel.h"

#include <utility>

#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/obstacles/PlayerWall.h"
#include "game/game_state/IVisualizationService.h"
#include "game/player/CameraShake.h"

namespace MainGame::Traps {

using Extensions::Async::AsyncExtensions;

PlayerWallsRepel::PlayerWallsRepel(std::shared_ptr<Character::CameraShake> cameraShake,
                                   std::shared_ptr<KillPlayer> killPlayer,
                                   std::shared_ptr<UI::IVisualizationService> visualizationService)
    : _cameraShake(std::move(cameraShake)),
      _killPlayer(std::move(killPlayer)),
      _visualizationService(std::move(visualizationService)) {
    // The handler captures this, so the subscription must not outlive the object; Dispose, which
    // the destructor also runs, resets it.
    _onDeath = _killPlayer->OnDeath.Connect([this](DeathType type) { PlayerKilled(type); });
}

PlayerWallsRepel::~PlayerWallsRepel() {
    Dispose();
}

void PlayerWallsRepel::SetActive(bool active) {
    _isActive = active;
    if (!active) Cancel();
}

void PlayerWallsRepel::Touch(PlayerWall& obstacle) {
    if (!_isActive) return;
    _token = AsyncExtensions::Refresh(_token);
    // The wall travels as a Ref because the coroutine outlives this call and the wall may be
    // destroyed during the shock; it is looked up again after the wait.
    TouchAnimation(engine::Ref<PlayerWall>(&obstacle), _token->Token()).Forget();
}

engine::Task<> PlayerWallsRepel::TouchAnimation(engine::Ref<PlayerWall> obstacle,
                                                engine::CancellationToken token) {
    if (PlayerWall* wall = obstacle.Get()) {
        wall->InvokeStartEvents();
        wall->PlayCooldown();
    }
    _visualizationService->PlayVignetteAnimation();
    // Any failure from here on, a cancellation included, ends the jolt quietly; a cancellation has already
    // stopped the vignette.
    try {
        if (_cameraShake) {
            auto shock = _cameraShake->ElectricShockAnimation(token);
            co_await shock;
        }
        // Covers a shock that returns normally despite the cancellation. Without this check a
        // replaced jolt would stop the vignette that its successor has just started, and would
        // raise the end events of a jolt that was broken off.
        if (token.IsCancellationRequested()) co_return;
        _visualizationService->StopVignetteAnimation();
        if (PlayerWall* wall = obstacle.Get()) wall->InvokeEndEvents();
    } catch (...) {
    }
}

void PlayerWallsRepel::Cancel() {
    AsyncExtensions::TryCancel(_token);
    _visualizationService->StopVignetteAnimation();
}

void PlayerWallsRepel::PlayerKilled(DeathType /*deathType*/) {
    Cancel();
}

void PlayerWallsRepel::Dispose() {
    // An explicit Dispose is followed by another from the destructor; the flag makes the second
    // one a no-op.
    if (_disposed) return;
    _disposed = true;
    AsyncExtensions::CancelAndDispose(_token);
    _token.reset();
    _onDeath.Reset();
}

}  // namespace MainGame::Traps
