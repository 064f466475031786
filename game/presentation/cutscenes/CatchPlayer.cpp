/*
 * Subscribes to the state machine at construction and passes the catch sequence to the kill as a
 * callback, so the kill decides when it runs and with which token. PlayAnimation picks one
 * staging, waits for it and then returns the body to its agent. The antagonist is held through a
 * Ref, which is read afresh once the staging is over.
 */
#include "game/presentation/cutscenes/CatchPlayer.h"

#include <utility>

#include "engine/animation/Ease.h"
#include "engine/async/WhenAll.h"
#include "engine/core/Exception.h"
#include "engine/core/NotNull.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/KillPlayer.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/core/TweenPoint.h"
#include "game/game_state/HidePlayer.h"
#include "game/game_state/IShelter.h"
#include "game/game_state/VisualSettings.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/presentation/cutscenes/CatchCutsceneManager.h"

namespace MainGame::Presentation {

CatchPlayer::CatchPlayer(
    std::shared_ptr<KillPlayer> killPlayer, AntagonistBrain::AntagonistBody& antagonist,
    std::shared_ptr<Character::Player> player,
    std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> antagonistStateMachine,
    std::shared_ptr<Character::CameraMotion> camera,
    std::shared_ptr<CatchCutsceneManager> catchCutsceneManager,
    std::shared_ptr<const VisualSettings> visualSettings,
    std::shared_ptr<const Data::OtherGameSettings> otherSettings, std::shared_ptr<HidePlayer> hidePlayer)
    : _killPlayer(engine::NotNull(std::move(killPlayer), "killPlayer")),
      _antagonist(antagonist),
      _player(engine::NotNull(std::move(player), "player")),
      _antagonistStateMachine(engine::NotNull(std::move(antagonistStateMachine), "antagonistStateMachine")),
      _camera(engine::NotNull(std::move(camera), "camera")),
      _visualSettings(engine::NotNull(std::move(visualSettings), "visualSettings")),
      _otherSettings(engine::NotNull(std::move(otherSettings), "otherSettings")),
      _catchCutsceneManager(engine::NotNull(std::move(catchCutsceneManager), "catchCutsceneManager")),
      _hidePlayer(engine::NotNull(std::move(hidePlayer), "hidePlayer")) {
    // Connected last, when the members the handler uses are set. The lambda captures `this`, so
    // the destructor runs Dispose to end the subscription first.
    _stateChanged = _antagonistStateMachine->OnStateChanged.Connect([this] { AntagonistStateChange(); });
}

CatchPlayer::~CatchPlayer() {
    Dispose();
}

void CatchPlayer::Dispose() {
    _stateChanged.Reset();
}

void CatchPlayer::AntagonistStateChange() {
    if (_antagonistStateMachine->CurrentStateType() != AntagonistBrain::States::EnemyState::CatchPlayer)
        return;
    OnCatch.Invoke();
    _killPlayer->Kill(DeathType::Catch,
                      [this](engine::CancellationToken token) { return PlayAnimation(token); });
}

engine::Task<> CatchPlayer::PlayAnimation(engine::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    AntagonistBrain::AntagonistBody& body = *_antagonist;
    // The link is tested before the hiding place, so an antagonist on a link gets the look-at
    // cutscene even when the player is hidden.
    if (body.Linking()) {
        auto lookAt = _catchCutsceneManager->PlayLookAtAbduction();
        co_await lookAt;
    } else if (IShelter* shelter = _hidePlayer->IsHid() ? _hidePlayer->CurrentShelter() : nullptr) {
        body.ActiveAgentUpdating(false);
        const float duration = _otherSettings->SetPositionDuration();
        // The turn and the move share one duration, and the longest of the three tasks ends the
        // branch: with a duration of 0.5 and a catch lasting 4, the antagonist is in place at 0.5
        // and the wait ends at 4.
        auto together = engine::WhenAll(body.ChangeRotationTo(shelter->Rotation(), duration, token),
                                        body.ChangePositionTo(shelter->Position(), duration, token),
                                        _catchCutsceneManager->PlayAbduction(*shelter, token));
        co_await together;
    } else {
        auto open = CatchInTheOpen(token);
        co_await open;
    }
    if (token.IsCancellationRequested()) co_return;
    // The antagonist may have been destroyed during the wait, so the Ref is read again; `body`
    // could dangle by now.
    AntagonistBrain::AntagonistBody* alive = _antagonist.Get();
    if (!alive) co_return;
    // Asked again rather than remembered, because the link may have ended during the cutscene. It
    // is broken before the agent resumes.
    if (alive->Linking()) alive->BreakLink();
    alive->ActiveAgentUpdating(true);
}

engine::Task<> CatchPlayer::CatchInTheOpen(engine::CancellationToken token) {
    engine::Transform* cameraPoint = _player->CameraPoint();
    if (!cameraPoint) throw engine::InvalidOperationException("The player has no camera point");
    // A camera already at the point skips the whole alignment, the antagonist's turn included;
    // only positions are compared, not rotations.
    if (!engine::Vector::Equal(_camera->CameraPosition(), cameraPoint->position())) {
        AntagonistBrain::AntagonistBody& body = *_antagonist;
        // Parenting comes before the move, as zero and identity describe the point's own pose only
        // relative to it.
        _camera->SetParent(cameraPoint);
        engine::Vector3 toPlayer = _player->Position() - body.Position();
        // Dropping the height keeps the antagonist upright: an offset of (3, 1.5, 4) becomes (3,
        // 0, 4).
        toPlayer.y = 0;
        const engine::Quaternion facing = engine::Rotation::LookRotation(toPlayer, engine::Vectors::up);
        auto together =
            engine::WhenAll(_camera->MoveRotationTo(::Utils::Transformation::TweenPoint(
                                engine::Vectors::zero, engine::Rotation::identity, true,
                                _visualSettings->CatchCameraReturn(), engine::Ease::Linear)),
                            body.ChangeRotationTo(facing, _visualSettings->CatchCameraTime(), token));
        co_await together;
        if (token.IsCancellationRequested()) co_return;
    }
    // This overload takes no token, so a cancellation during the cutscene is noticed only by the
    // caller's check afterwards.
    auto catchCutscene = _catchCutsceneManager->PlayAbduction();
    co_await catchCutscene;
}

}  // namespace MainGame::Presentation
