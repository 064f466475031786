/*
 * Runs the close look at an object as two coroutines that share one permission record, one
 * cancellation source and one camera animation. OnInteract starts ViewRun, which walks the player
 * up, then moves the camera in; Back starts ReturnRun, which aims the same animation at the
 * player's camera point and plays it again. Interrupt cancels the shared source, so whichever run
 * is waiting leaves at its next check. Construct has to come first, as it stores the player that
 * the return needs.
 */
#include "game/presentation/interactions/ViewInteraction.h"

#include <utility>

#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "game/core/ExtensionUtilities.h"
#include "game/player/Player.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

// The cancellation source and the permission record are left out: if they were shared,
// interrupting one object could cancel the other's run, and a row written by one would show on
// both.
ViewInteraction::ViewInteraction(const ViewInteraction& other)
    : EnvironmentInteraction(other),
      _comeInteraction(other._comeInteraction),
      _changeCameraView(other._changeCameraView),
      _startInteraction(other._startInteraction),
      _endAnimation(other._endAnimation),
      _endInteraction(other._endInteraction),
      _player(other._player) {}

void ViewInteraction::OnCloned(const engine::CloneMap& map) {
    map.Remap(_comeInteraction);
    map.Remap(_changeCameraView);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_endAnimation, map);
    engine::CloneValues(_endInteraction, map);
}

void ViewInteraction::Construct(std::shared_ptr<Character::Player> player) {
    InteractableEntity::Construct();
    _player = std::move(player);
    SetInitialPermissions();
    _token = AsyncExtensions::Refresh(_token);
}

void ViewInteraction::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

// ---- Permission rows: the returnable, the camera and the held item differ.

void ViewInteraction::SetInitialPermissions() {
    _permessions.ChangeData(PlayerLock::LockFull, nullptr, nullptr, nullptr, true, true, false, false, false,
                            /*canMoveCamera*/ false, /*canInteractItem*/ false);
}

void ViewInteraction::SetViewingPermissions() {
    // Of the three rows only this one passes the object as the returnable, so the return button
    // reaches Back only once the close view has begun. The leaving row clears it again, which
    // keeps a second press from starting a second return.
    _permessions.ChangeData(PlayerLock::LockFull, this, nullptr, nullptr, true, true, false, false, false,
                            /*canMoveCamera*/ true, /*canInteractItem*/ true);
}

void ViewInteraction::SetLeavingPermissions() {
    _permessions.ChangeData(PlayerLock::LockFull, nullptr, nullptr, nullptr, true, true, false, false, false,
                            /*canMoveCamera*/ false, /*canInteractItem*/ true);
}

ComeToInteraction& ViewInteraction::Approach() const {
    ComeToInteraction* approach = _comeInteraction.Get();
    if (!approach)
        throw engine::InvalidOperationException("ViewInteraction \"" + name() + "\" has no _comeInteraction");
    return *approach;
}

Animations::ChangeCameraView& ViewInteraction::View() const {
    Animations::ChangeCameraView* view = _changeCameraView.Get();
    if (!view)
        throw engine::InvalidOperationException("ViewInteraction \"" + name() +
                                                "\" has no _changeCameraView");
    return *view;
}

void ViewInteraction::CheckParts() const {
    static_cast<void>(Approach());
    static_cast<void>(View());
}

// ---- The look and the return.

void ViewInteraction::OnInteract(Character::Player& /*actor*/) {
    ExtensionUtilities::Invoke(_startInteraction);
    ViewRun().Forget();
}

engine::Task<> ViewInteraction::ViewRun() {
    // Comes before the token and the availability change, so a missing reference throws without
    // leaving the object unavailable.
    CheckParts();
    _token = AsyncExtensions::Refresh(_token);
    // Copied out of the source because a later look replaces _token while this coroutine may still
    // be suspended; the checks below must ask about this run.
    const engine::CancellationToken token = _token->Token();
    // Held by the coroutine itself: a handler or an await may outlast the object, and then `alive`
    // has to be readable without touching a member.
    const auto life = Life();
    View().Stop();
    SetIsAvailable(false);
    // The approach always has the initial row, also after an earlier look left the leaving row.
    SetInitialPermissions();
    OnEnter.Invoke();
    if (!life->alive) co_return;
    // The approach always ends: an interruption meanwhile only skips what follows.
    auto approach = Approach().Play();
    co_await approach;
    if (!life->alive || token.IsCancellationRequested()) co_return;
    SetViewingPermissions();
    Animations::ChangeCameraView& view = View();
    // An earlier return left the animation aimed at the player's camera point with the player's
    // borders. Without this reset a second look would play towards the player instead of the
    // prepared view.
    view.ToDefault();
    auto play = view.Play(token);
    co_await play;
    if (!life->alive || token.IsCancellationRequested()) co_return;
    ExtensionUtilities::Invoke(_endAnimation);
}

void ViewInteraction::Back() {
    ReturnRun().Forget();
}

engine::Task<> ViewInteraction::ReturnRun() {
    CheckParts();
    const auto life = Life();
    OnExiting.Invoke();
    if (!life->alive) co_return;
    // Stop does nothing on a disposed animation.
    ComeToInteraction& approach = Approach();
    // Both movements end before the view gets its new target, so neither keeps driving the player
    // or the camera during the way back.
    approach.Stop();
    Animations::ChangeCameraView& view = View();
    view.Stop();
    SetLeavingPermissions();
    engine::Transform* cameraPoint = _player ? _player->CameraPoint() : nullptr;
    // Turned before it becomes the target, so that the camera comes back to the approach's exit
    // rotation.
    if (cameraPoint) cameraPoint->SetRotation(approach.ExitCameraRotation());
    view.SetTarget(cameraPoint, cameraPoint);
    view.SetPlayerBorders();
    // The run's token: an interruption during the return ends the camera's way back, and the return with
    // it (Interrupt already made the object available; it never ends with OnExit).
    const engine::CancellationToken token = _token ? _token->Token() : engine::CancellationToken{};
    auto play = view.Play(token);
    co_await play;
    if (!life->alive || token.IsCancellationRequested()) co_return;
    // Precedes the closing events, so their handlers already find the object available.
    SetIsAvailable(true);
    ExtensionUtilities::Invoke(_endInteraction);
    OnExit.Invoke();
}

void ViewInteraction::Interrupt() {
    // Cancelling first makes a waiting run skip its remaining events, OnExit among them.
    AsyncExtensions::TryCancel(_token);
    SetIsAvailable(true);
    // Reads the reference directly because View() would throw when it is missing, and
    // OnInterrupted would then never be raised.
    if (auto* view = _changeCameraView.Get()) view->ToDefault();
    OnInterrupted.Invoke();
}

}  // namespace MainGame::Interaction
