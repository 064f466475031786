/*
 * Runs the player's stay in a hiding place and answers the antagonist's questions about it.
 * Construct must come before use, since it supplies the camera controller and builds the interest
 * that handles searches. Entering and leaving are coroutines sharing one token source: each
 * refreshes it at its start, and after its waits checks both the place's life and its own token,
 * so an overtaken run changes nothing more. The permission rows follow these steps and decide when
 * the back action can reach the place. Interrupt and Restore set the state directly, without
 * running either sequence.
 */
#include "game/presentation/shelters/Shelter.h"

#include <utility>

#include "engine/animation/Ease.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "engine/scene/Instantiate.h"
#include "game/antagonist/animation/AgentAnimator.h"
#include "game/antagonist/body/AntagonistBody.h"
#include "game/antagonist/interest/ShelterInterest.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/antagonist/stats/AntagonistStats.h"
#include "game/core/ExtensionUtilities.h"
#include "game/core/TweenPoint.h"
#include "game/game_state/data/OtherGameSettings.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"
#include "game/player/PlayerBindings.h"
#include "game/presentation/animation/ChangeCameraView.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;
using Utils::Transformation::TweenPoint;

// The strings are the keys used in the content data, so renaming one breaks existing assets.
// Members set by Construct or by the sequences are not listed here.
void Shelter::Describe(engine::Fields<Shelter>& f) {
    f.Base<EnvironmentInteraction>()
        .Ref("ChangeCameraView", &Shelter::ChangeCameraView)
        .Ref("_interactionPoint", &Shelter::_interactionPoint)
        .Ref("_startAnimationPoint", &Shelter::_startAnimationPoint)
        .Ref("_startCatchPoint", &Shelter::_startCatchPoint)
        .Ref("_defaultCameraPoint", &Shelter::_defaultCameraPoint)
        .Field("_comeInteractionDuration", &Shelter::_comeInteractionDuration)
        .Field("_interestWeight", &Shelter::_interestWeight)
        .Field("_timeAvailable", &Shelter::_timeAvailable)
        .Field("_availableAtStart", &Shelter::_availableAtStart)
        .Field("_startInteraction", &Shelter::_startInteraction)
        .Field("_startAnimationEnd", &Shelter::_startAnimationEnd)
        .Field("_endInteractionStart", &Shelter::_endInteractionStart)
        .Field("_endInteraction", &Shelter::_endInteraction);
}

Shelter::Shelter() {
    SetInitialPermissions();
}

// The camera controller, player camera, token and interest are left empty, so a copy needs its own
// Construct: until then Available() is false and entering throws.
Shelter::Shelter(const Shelter& other)
    : EnvironmentInteraction(other),
      ChangeCameraView(other.ChangeCameraView),
      _comeInteractionDuration(other._comeInteractionDuration),
      _interactionPoint(other._interactionPoint),
      _startAnimationPoint(other._startAnimationPoint),
      _startCatchPoint(other._startCatchPoint),
      _defaultCameraPoint(other._defaultCameraPoint),
      _interestWeight(other._interestWeight),
      _timeAvailable(other._timeAvailable),
      _availableAtStart(other._availableAtStart),
      _startInteraction(other._startInteraction),
      _startAnimationEnd(other._startAnimationEnd),
      _endInteractionStart(other._endInteractionStart),
      _endInteraction(other._endInteraction) {
    SetInitialPermissions();
}

// Repeats OnDestroy's clean-up. The interest pointer is not reset there, so Dispose can reach the
// same interest twice and must tolerate it.
Shelter::~Shelter() {
    AsyncExtensions::CancelAndDispose(_token);
    if (_shelterInterest) _shelterInterest->Dispose();
}

// Points the copied references and the objects inside the event lists at the clone's counterparts.
// A new reference or event list among the editor data needs a line here as well as in the copy
// constructor.
void Shelter::OnCloned(const engine::CloneMap& map) {
    map.Remap(ChangeCameraView);
    map.Remap(_interactionPoint);
    map.Remap(_startAnimationPoint);
    map.Remap(_startCatchPoint);
    map.Remap(_defaultCameraPoint);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_startAnimationEnd, map);
    engine::CloneValues(_endInteractionStart, map);
    engine::CloneValues(_endInteraction, map);
}

void Shelter::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
    if (_shelterInterest) _shelterInterest->Dispose();
}

void Shelter::Construct(
    std::shared_ptr<Character::CameraMotion> cameraMotion,
    std::shared_ptr<Character::PlayerBindings> playerBindings,
    std::shared_ptr<AntagonistBrain::AntagonistBody> antagonist,
    std::shared_ptr<AntagonistBrain::AgentAnimator> animator,
    std::shared_ptr<AntagonistBrain::AntagonistStats> stats,
    std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> antagonistStateMachine,
    std::shared_ptr<const Data::OtherGameSettings> otherGameSettings) {
    InteractableEntity::Construct();
    _cameraMotion = std::move(cameraMotion);
    // Without bindings the camera reference stays empty, and leaving then skips copying the look
    // direction.
    _playerCamera = playerBindings ? playerBindings->CameraPoint() : nullptr;
    _token = AsyncExtensions::Refresh(_token);
    // The first row again: a place injected twice starts over as it was built.
    SetInitialPermissions();
    // Required here, although Position() and Rotation() can do without it, because the interest is
    // given a fixed pose at construction.
    const engine::Transform* catchPoint = _startCatchPoint.Get();
    if (!catchPoint)
        throw engine::InvalidOperationException("The hiding place \"" + name() +
                                                "\" has no _startCatchPoint");
    // Disposed explicitly because the assignment below builds the new interest before it destroys
    // the old one; otherwise the two would overlap. The animator and the antagonist are passed as
    // raw pointers, so their owners must keep them alive while the interest uses them.
    if (_shelterInterest) _shelterInterest->Dispose();
    _shelterInterest = std::make_unique<AntagonistBrain::ShelterInterest>(
        *this, animator.get(), antagonist.get(), std::move(stats), std::move(antagonistStateMachine),
        _availableAtStart, catchPoint->position(), catchPoint->rotation(), _interestWeight,
        otherGameSettings ? otherGameSettings->SetPositionDuration() : 0.f,
        otherGameSettings ? otherGameSettings->Delay() : 0.f, _timeAvailable);
}

// ---- Permission rows: only the returnable, the camera and the held item differ.

void Shelter::SetInitialPermissions() {
    // With no returnable, the back action cannot reach the place while the player is still being
    // moved in.
    _permessions.ChangeData(PlayerLock::LockFull, nullptr, nullptr, nullptr, true, true, false, false, false,
                            /*canMoveCamera*/ false, /*canInteractItem*/ false);
}

// Passing this as the returnable is what lets the back action call Back().
void Shelter::SetHiddenPermissions() {
    _permessions.ChangeData(PlayerLock::LockFull, this, nullptr, nullptr, true, true, false, false, false,
                            /*canMoveCamera*/ true, /*canInteractItem*/ true);
}

// Clears the returnable again, so a second back action cannot restart the leaving. Unlike the
// entering row, the held item stays usable.
void Shelter::SetLeavingPermissions() {
    _permessions.ChangeData(PlayerLock::LockFull, nullptr, nullptr, nullptr, true, true, false, false, false,
                            /*canMoveCamera*/ false, /*canInteractItem*/ true);
}

Animations::ChangeCameraView& Shelter::View() const {
    Animations::ChangeCameraView* view = ChangeCameraView.Get();
    if (!view)
        throw engine::InvalidOperationException("The hiding place \"" + name() + "\" has no camera view");
    return *view;
}

// ---- Entering and leaving.

void Shelter::OnInteract(Character::Player& actor) {
    if (!IsAvailable()) return;
    // These events run to the end of Invoke before the sequence takes a new token or raises
    // OnEnter.
    ExtensionUtilities::Invoke(_startInteraction);
    PlayAnimation(actor).Forget();
}

engine::Task<> Shelter::PlayAnimation(Character::Player& actor) {
    // Refreshing cancels the run before this one; the token is then kept locally, because `_token`
    // may belong to a later run by the time this one resumes.
    _token = AsyncExtensions::Refresh(_token);
    const engine::CancellationToken token = _token->Token();
    const auto life = Life();
    SetActiveIcon(false);
    OnEnter.Invoke();
    // Listeners of OnEnter may destroy or interrupt the place, so the check is needed even though
    // nothing has been awaited yet.
    if (!life->alive || token.IsCancellationRequested()) co_return;
    co_await EnterAnimation(actor, token);
    if (!life->alive || token.IsCancellationRequested()) co_return;
    // Set before the look-out view plays, so the player can already go back during that move. Back
    // then refreshes the token, and the check after Play ends this run before it can mark the
    // place unavailable behind the leaving sequence.
    SetHiddenPermissions();
    Animations::ChangeCameraView& view = View();
    view.ToDefault();
    co_await view.Play(token);
    if (!life->alive || token.IsCancellationRequested()) co_return;
    SetIsAvailable(false);
    ExtensionUtilities::Invoke(_startAnimationEnd);
}

engine::Task<> Shelter::EnterAnimation(Character::Player& actor, engine::CancellationToken token) {
    co_await ComeInteractionPoint(actor, token);
}

engine::Task<> Shelter::ComeInteractionPoint(Character::Player& actor, engine::CancellationToken token) {
    if (!_cameraMotion)
        throw engine::InvalidOperationException("The hiding place \"" + name() + "\" was not constructed");
    const engine::Transform* point = _interactionPoint.Get();
    if (!point)
        throw engine::InvalidOperationException("The hiding place \"" + name() +
                                                "\" has no _interactionPoint");
    _cameraMotion->SetRotationTarget(nullptr, _startAnimationPoint.Get());
    // The player faces from the place's origin towards the interaction point, kept level by
    // dropping the height: an origin of (0, 0, 0) and a point at (1, 2, 0) give (1, 0, 0).
    engine::Vector3 facing = point->position() - transform().position();
    facing.y = 0;
    // The player is placed in one step; the camera rig alone takes time to arrive.
    actor.SetPositionAndRotation(point->position(),
                                 engine::Rotation::LookRotation(facing, engine::Vectors::up));
    co_await MoveRigHome(token);
}

// Eases the rig to zero offset and no rotation, so callers must attach it to
// `_startAnimationPoint` first. The speed is constant: with a duration of 0.4, half the way is
// done after 0.2.
engine::Task<> Shelter::MoveRigHome(engine::CancellationToken token) {
    auto move =
        _cameraMotion->MoveRotationTo(TweenPoint(engine::Vectors::zero, engine::Rotation::identity, true,
                                                 _comeInteractionDuration, engine::Ease::Linear));
    // A cancelled sequence leaves the rig where it stands.
    const auto registration = token.Register([motion = _cameraMotion] { motion->Stop(); });
    // The registration stays in this coroutine's frame during the move. Its callback holds a
    // shared pointer to the camera controller, so it does not depend on the place still existing.
    co_await move;
}

void Shelter::Back() {
    EndInteraction().Forget();
}

engine::Task<> Shelter::EndInteraction() {
    _token = AsyncExtensions::Refresh(_token);
    const engine::CancellationToken token = _token->Token();
    const auto life = Life();
    ExtensionUtilities::Invoke(_endInteractionStart);
    // The events just run may have destroyed the place, and the next lines use its members.
    if (!life->alive) co_return;
    Animations::ChangeCameraView& view = View();
    // Back can arrive while the look-out view is still playing, so both the view and the rig are
    // halted before the way out starts.
    view.Stop();
    if (_cameraMotion) _cameraMotion->Stop();
    SetLeavingPermissions();
    SetActiveIcon(true);
    // Hands the look-out direction to the player's camera. This must happen before ExitAnimation,
    // which replaces the view's target with that same camera.
    if (engine::Transform* camera = _playerCamera.Get()) {
        if (const engine::Transform* target = view.CameraTarget()) camera->SetRotation(target->rotation());
    }
    co_await ExitAnimation(token);
    if (!life->alive || token.IsCancellationRequested()) co_return;
    // Freed before the closing events and OnExit, so their handlers find the place available. A
    // cancelled leaving returns above and raises neither.
    SetIsAvailable(true);
    ExtensionUtilities::Invoke(_endInteraction);
    OnExit.Invoke();
}

engine::Task<> Shelter::ExitAnimation(engine::CancellationToken token) {
    if (!_cameraMotion)
        throw engine::InvalidOperationException("The hiding place \"" + name() + "\" was not constructed");
    const auto life = Life();
    _cameraMotion->SetParent(_startAnimationPoint.Get());
    co_await MoveRigHome(token);
    if (!life->alive || token.IsCancellationRequested()) co_return;
    Animations::ChangeCameraView& view = View();
    // Both targets are the player's camera, so this last view brings the picture from the rig's
    // place back to the player.
    view.SetTarget(_playerCamera.Get(), _playerCamera.Get());
    view.SetPlayerBorders();
    co_await view.Play(token);
}

void Shelter::Interrupt() {
    // Cancelled first, so a suspended sequence stops at its next check instead of overwriting the
    // availability set below.
    AsyncExtensions::TryCancel(_token);
    // Reads the reference directly instead of through View(), which would throw when no view is
    // set and leave the interrupt half done.
    if (auto* view = ChangeCameraView.Get()) view->Stop();
    SetIsAvailable(true);
    SetActiveIcon(true);
    OnInterrupted.Invoke();
}

void Shelter::Restore() {
    if (_cameraMotion) _cameraMotion->SetRotation(0, 0);
    Animations::ChangeCameraView& view = View();
    view.ToDefault();
    // Played without the sequence token, so cancelling `_token` does not end it; Interrupt and
    // EndInteraction stop the view itself.
    view.Play().Forget();
    SetHiddenPermissions();
    SetIsAvailable(false);
    SetActiveIcon(false);
}

// ---- The point of interest.

engine::Vector3 Shelter::Position() const {
    // Reads the point live, so it follows a place that moves, while the interest keeps the pose it
    // got in Construct.
    const engine::Transform* point = _startCatchPoint.Get();
    return point ? point->position() : transform().position();
}

engine::Quaternion Shelter::Rotation() const {
    const engine::Transform* point = _startCatchPoint.Get();
    return point ? point->rotation() : transform().rotation();
}

float Shelter::Weight() const {
    // Before injection this is the designer's weight; afterwards the interest decides.
    return _shelterInterest ? _shelterInterest->Weight() : _interestWeight;
}

bool Shelter::Available() const {
    return _shelterInterest && _shelterInterest->Available();
}

void Shelter::ResetAvailable() {
    if (_shelterInterest) _shelterInterest->ResetAvailable();
}

engine::Task<> Shelter::Interact(engine::CancellationToken token) {
    // The queries above have a fallback before injection, but a search has nothing to run without
    // the interest.
    if (!_shelterInterest)
        throw engine::InvalidOperationException("The hiding place \"" + name() + "\" was not constructed");
    co_await _shelterInterest->Interact(std::move(token));
}

}  // namespace MainGame::Interaction
