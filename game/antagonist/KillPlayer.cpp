/*
 * Kill locks the player and stops competing activity synchronously, then DeathRoutine awaits the
 * animation and gives back the camera and interaction. The token ties the two together: each Kill
 * refreshes it, so an earlier routine finds itself cancelled and leaves the shared state to the
 * newer one.
 */
#include "game/antagonist/KillPlayer.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/game_state/Chase.h"
#include "game/game_state/ContinuousControl.h"
#include "game/game_state/IPhrasePlayer.h"
#include "game/interaction/Interactor.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"

namespace MainGame {

using Extensions::Async::AsyncExtensions;

KillPlayer::KillPlayer(std::shared_ptr<Interaction::Interactor> interactor,
                       std::shared_ptr<Character::CameraMotion> camera,
                       std::shared_ptr<Character::Player> player,
                       std::shared_ptr<ContinuousControl> continuousControl, std::shared_ptr<Chase> chase,
                       std::shared_ptr<UI::IPhrasePlayer> phrasePlayer)
    : _interactor(engine::NotNull(std::move(interactor), "interactor")),
      _camera(engine::NotNull(std::move(camera), "camera")),
      _player(engine::NotNull(std::move(player), "player")),
      _continuousControl(engine::NotNull(std::move(continuousControl), "continuousControl")),
      _chase(std::move(chase)),
      _phrasePlayer(engine::NotNull(std::move(phrasePlayer), "phrasePlayer")) {}

KillPlayer::~KillPlayer() {
    Dispose();
}

void KillPlayer::Dispose() {
    AsyncExtensions::CancelAndDispose(_token);
}

void KillPlayer::Kill(DeathType type, DeathAnimationPlay animation) {
    // This lock is not lifted anywhere in this class, not even when the animation ends.
    _player->ChangeLockState(PlayerLock::LockFull);
    _player->StandUp();
    _camera->Stop();
    _camera->SetRotationTarget(nullptr, _player->CameraPoint());
    _interactor->SetIsActive(false);
    _continuousControl->Interrupt();
    _phrasePlayer->StopPhrase();
    // Listeners run with the player already locked, before the previous animation is cancelled and
    // the new one starts.
    OnDeath.Invoke(type);
    _token = AsyncExtensions::Refresh(_token);
    DeathRoutine(type, std::move(animation), _token->Token()).Forget();
}

// The parameters are taken by value so that the coroutine frame keeps the callable and token alive
// while suspended. An empty animation goes straight to the end steps.
engine::Task<> KillPlayer::DeathRoutine(DeathType type, DeathAnimationPlay animation,
                                        engine::CancellationToken token) {
    _deathAnimation = true;
    try {
        if (animation) {
            auto play = animation(token);
            co_await play;
        }
    } catch (const engine::OperationCanceledException&) {
        // Checked below.
    } catch (const std::exception& error) {
        // A missing cutscene must not leave the player frozen for good.
        if (!token.IsCancellationRequested())
            engine::Log::Error(std::string("The death animation failed: ") + error.what());
    }
    // No member may be touched before this test: after a cancel the owner may be gone or a newer
    // kill in charge.
    if (token.IsCancellationRequested()) co_return;
    if (_chase) _chase->StopChase();
    _camera->SetBorders(_camera->DefaultBorders());
    _camera->Stop();
    _interactor->SetIsActive(true);
    // Cleared before the event, so its listeners already read DeathAnimation() as false.
    _deathAnimation = false;
    OnDeathAnimationEnded.Invoke(type);
}

}  // namespace MainGame
