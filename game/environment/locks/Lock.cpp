/*
 * Plays a key into a lock and then frees the door behind it. PlayAnimation checks that a key is
 * present and idle, and PlaySequence moves it to the lock, plays its animation and calls
 * UnlockDoor. The initialize methods set the finished or the locked condition directly, without
 * the sequence.
 */
#include "game/environment/locks/Lock.h"

#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::Async::AsyncExtensions;

Lock::Lock(Settings settings)
    : _lockBody(std::move(settings.lockBody)),
      _door(std::move(settings.door)),
      _keyPosition(std::move(settings.keyPosition)),
      _animationDuration(settings.animationDuration),
      _endAnimation(std::move(settings.endAnimation)) {}

// The key animation, the running flag and the token are left out, so a copy does not share a
// sequence in progress.
Lock::Lock(const Lock& other)
    : DisposeInteraction(other),
      _lockBody(other._lockBody),
      _door(other._door),
      _keyPosition(other._keyPosition),
      _animationDuration(other._animationDuration),
      _startInteraction(other._startInteraction),
      _invalidInteraction(other._invalidInteraction),
      _endAnimation(other._endAnimation) {}

Lock::~Lock() {
    AsyncExtensions::CancelAndDispose(_token);
}

void Lock::OnCloned(const engine::CloneMap& map) {
    map.Remap(_lockBody);
    map.Remap(_door);
    map.Remap(_keyPosition);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_invalidInteraction, map);
    engine::CloneValues(_endAnimation, map);
}

void Lock::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

void Lock::PlayAnimation() {
    // The kept animation is cleared when a sequence ends, so a second play has none to move.
    if (!_unlockAnimation) {
        engine::Log::Warning(name() + ": no key animation to play, the lock stays shut", this);
        return;
    }
    if (_unlocking) {
        engine::Log::Warning(name() + ": the key animation is already playing", this);
        return;
    }
    // Refreshed only after both checks: doing it earlier would cancel a running sequence, which
    // then returns without clearing `_unlocking`.
    _token = AsyncExtensions::Refresh(std::move(_token));
    PlaySequence(_unlockAnimation, _token->Token()).Forget();
}

// `key` is a copy of the reference, so the sequence keeps to its own key even if
// `_unlockAnimation` changes during a wait.
engine::Task<> Lock::PlaySequence(engine::Ref<Animations::BaseAnimation> key,
                                  engine::CancellationToken token) {
    _unlocking = true;
    if (engine::Transform* keyPosition = _keyPosition.Get()) {
        engine::Transform& keyTransform = key->transform();
        // Parented before the move because the path's single point is zero with no rotation, which
        // brings the key onto `_keyPosition` itself.
        keyTransform.SetParent(keyPosition, true);
        // Built outside the await: a braced list there trips GCC's coroutine lowering.
        Presentation::PathMovement::Points points;
        points.emplace_back(engine::Vectors::zero, engine::Rotation::identity, true, _animationDuration,
                            engine::Ease::Linear);
        co_await _move.Move(keyTransform, points);
        // Leaves without touching a member, since the lock may already be destroyed.
        if (token.IsCancellationRequested()) co_return;
    }
    // A key destroyed on the way unlocks nothing.
    Animations::BaseAnimation* animation = key.Get();
    if (!animation) {
        // Here key.Get() is null, so a dead reference is cleared while a new live key is kept.
        if (_unlockAnimation == key.Get()) _unlockAnimation = nullptr;
        _unlocking = false;
        co_return;
    }
    co_await animation->Play();
    if (token.IsCancellationRequested()) co_return;
    UnlockDoor();
    // Cleared only if it is still this key; one assigned during the animation stays for the next
    // play.
    if (_unlockAnimation == key.Get()) _unlockAnimation = nullptr;
    _unlocking = false;
    // Runs last, so the end actions find the door available and the sequence finished.
    Extensions::ExtensionUtilities::Invoke(_endAnimation);
}

void Lock::UnlockDoor() {
    // No longer kinematic, the lock body is left to physics; a restored lock is deactivated
    // instead.
    if (auto* body = _lockBody.Get()) body->SetIsKinematic(false);
    SetDoorAvailable(true);
}

void Lock::OnDisposeInitialize() {
    DisposeInteraction::OnDisposeInitialize();
    if (auto* body = _lockBody.Get()) body->gameObject().SetActive(false);
    SetDoorAvailable(true);
}

// A lock not yet used holds its door unavailable until UnlockDoor or a restore as used releases
// it.
void Lock::OnAvailableInitialize() {
    DisposeInteraction::OnAvailableInitialize();
    SetDoorAvailable(false);
}

void Lock::SetDoorAvailable(bool available) {
    if (OpenInteraction* door = _door.Get()) door->SetIsAvailable(available);
}

}  // namespace MainGame::Interaction
