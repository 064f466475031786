/*
 * Moves the player's camera rig to an anchor and then hands the look-around to a rotation target
 * there. SetTarget, ToDefault and ToPlayer choose the anchor and target, OnPlay checks that an
 * entry is possible, and Enter carries it out. Since the component can be destroyed, skipped or
 * played again while Enter waits, _token, _isEnter, _entries and the life object decide what a
 * resumed coroutine may still touch.
 */
#include "game/presentation/animation/ChangeCameraView.h"

#include <utility>

#include "engine/animation/Ease.h"
#include "engine/core/Exception.h"
#include "engine/math/Math.h"
#include "game/core/TweenPoint.h"
#include "game/player/CameraMotion.h"
#include "game/player/Player.h"

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;
using Utils::Transformation::TweenPoint;

// Copies the settings and the injected objects but not the entry state. The current anchor, target
// and borders are left out too, as the clone's Awake sets them through ToDefault.
ChangeCameraView::ChangeCameraView(const ChangeCameraView& other)
    : BaseAnimation(other),
      _defaultCameraParent(other._defaultCameraParent),
      _defaultRotationTarget(other._defaultRotationTarget),
      _duration(other._duration),
      _setBorders(other._setBorders),
      _defaultBorders(other._defaultBorders),
      _cameraMotion(other._cameraMotion),
      _player(other._player) {}

void ChangeCameraView::OnCloned(const engine::CloneMap& map) {
    map.Remap(_defaultCameraParent);
    map.Remap(_defaultRotationTarget);
}

void ChangeCameraView::Construct(std::shared_ptr<Character::CameraMotion> cameraMotion,
                                 std::shared_ptr<Character::Player> player) {
    _cameraMotion = std::move(cameraMotion);
    _player = std::move(player);
}

void ChangeCameraView::Awake() {
    // Must be read before ToDefault, which derives the border origin from this rotation and writes
    // it back to the target.
    if (engine::Transform* anchor = _defaultCameraParent.Get())
        _startCameraRotation = anchor->localRotation();
    ToDefault();
}

// Falls back to the default when the current target is unset or gone.
engine::Transform* ChangeCameraView::CameraTarget() const {
    if (engine::Transform* target = _rotationTarget.Get()) return target;
    return _defaultRotationTarget.Get();
}

// Only records the choice; the camera moves when the view is played. The borders keep their values
// and are set separately.
void ChangeCameraView::SetTarget(engine::Transform* parent, engine::Transform* rotationTarget) {
    _cameraParent = parent;
    _rotationTarget = rotationTarget;
}

void ChangeCameraView::SetPlayerBorders() {
    if (_cameraMotion) _borders = _cameraMotion->DefaultBorders();
}

void ChangeCameraView::ToDefault() {
    _cameraParent = _defaultCameraParent;
    _rotationTarget = _defaultRotationTarget;
    _borders = _defaultBorders;
    // Centres the horizontal border on the anchor's starting yaw; a yaw of -90 becomes 270 here.
    _borders.AngleXOrigin = engine::Rotation::EulerAngles(_startCameraRotation).y;  // 0..360
    if (engine::Transform* target = _rotationTarget.Get()) target->SetLocalRotation(_startCameraRotation);
}

// The player's camera point serves as both anchor and target. Without a player or a point both
// become null, and OnPlay throws for the missing anchor.
engine::Task<> ChangeCameraView::ToPlayer(engine::CancellationToken token) {
    engine::Transform* point = _player ? _player->CameraPoint() : nullptr;
    _cameraParent = point;
    _rotationTarget = point;
    SetPlayerBorders();
    auto play = Play(std::move(token));
    co_await play;
}

engine::Task<> ChangeCameraView::OnPlay() {
    if (_isEnter)
        throw engine::NotImplementedException("ChangeCameraView: the entry into the view already runs");
    if (!_cameraMotion)
        throw engine::InvalidOperationException("ChangeCameraView: no camera motion was injected");
    if (!_cameraParent)
        throw engine::InvalidOperationException("ChangeCameraView \"" + name() + "\" has no camera anchor");
    _isEnter = true;
    // Numbers the entry so that a late one recognises itself: if entry 1 is skipped and entry 2
    // begins, entry 1 resumes with 1 against 2 and leaves the flag to entry 2.
    const int entry = ++_entries;
    // Taken before the wait because the component may be gone afterwards; alive is tested before
    // any member is read.
    const auto life = Life();
    auto enter = Enter(_duration);
    co_await enter;
    // A skip may have ended this entry and a newer one begun meanwhile.
    if (life->alive && entry == _entries) _isEnter = false;
}

engine::Task<> ChangeCameraView::Enter(float duration) {
    _token = AsyncExtensions::Refresh(_token);
    const auto token = _token->Token();
    const auto life = Life();
    engine::Transform& anchor = *_cameraParent;
    // Ends any earlier camera move before the rig gets its new parent.
    _cameraMotion->Stop();
    // No rotation target during the move, so the look-around does not turn the view while the rig
    // travels.
    _cameraMotion->SetRotationTarget(nullptr, &anchor);
    // In the rig's own space, now under the anchor.
    const bool anchorIsTarget = _rotationTarget.Get() == &anchor;
    // If the anchor is also the target, the rig goes to the anchor's own origin, with no offset or
    // turn.
    const TweenPoint goal = anchorIsTarget ? TweenPoint(engine::Vectors::zero, engine::Rotation::identity,
                                                        true, duration, engine::Ease::Linear)
                                           : TweenPoint(anchor.localPosition(), anchor.localRotation(), true,
                                                        duration, engine::Ease::Linear);
    auto move = _cameraMotion->MoveRotationTo(goal);
    co_await move;
    // A destroyed or skipped view must not take over the look-around. The life test comes first.
    if (!life->alive || token.IsCancellationRequested()) co_return;
    // Fetched again because the anchor may have been destroyed during the move, leaving the
    // earlier reference dangling.
    engine::Transform* parent = _cameraParent.Get();
    if (!parent) co_return;
    // The look-around goes to the view, from the anchor's angles.
    const engine::Vector3 euler = parent->localEulerAngles();
    _cameraMotion->SetRotationTarget(_rotationTarget.Get(), parent);
    // Yaw goes first, then pitch: local angles of x 10 and y 90 are passed as 90, 10. The
    // look-around thus begins where the anchor faces.
    _cameraMotion->SetNextRotation(euler.y, euler.x);
    if (_setBorders) _cameraMotion->SetBorders(_borders);
}

void ChangeCameraView::OnSkip() {
    // Without an entry under way there is nothing to cut short, and a view already reached is left
    // alone.
    if (!_isEnter) return;
    // Cleared here rather than when the cancelled entry resumes, so a new play is accepted right
    // away.
    _isEnter = false;
    AsyncExtensions::TryCancel(_token);
    if (_cameraMotion) _cameraMotion->Stop();
}

void ChangeCameraView::Destroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::Animations
