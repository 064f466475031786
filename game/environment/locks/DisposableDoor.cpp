/*
 * Swings a door once from its current pose by a fixed offset, or puts it there at once when it is
 * restored as used. Both paths take their goal from TargetPosition and TargetRotation, which read
 * the door's pose at the moment of the call. The swing runs as a forgotten coroutine, guarded by
 * the token of `_alive`.
 */
#include "game/environment/locks/DisposableDoor.h"

#include "engine/math/Math.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

DisposableDoor::DisposableDoor(Settings settings)
    : _door(std::move(settings.door)),
      _targetPosition(settings.targetPosition),
      _targetRotation(settings.targetRotation),
      _movingDuration(settings.movingDuration),
      _startInteraction(std::move(settings.startInteraction)),
      _endAnimation(std::move(settings.endAnimation)) {}

DisposableDoor::DisposableDoor(const DisposableDoor& other)
    : DisposeInteraction(other),
      _door(other._door),
      _targetPosition(other._targetPosition),
      _targetRotation(other._targetRotation),
      _movingDuration(other._movingDuration),
      _startInteraction(other._startInteraction),
      _endAnimation(other._endAnimation) {}

DisposableDoor::~DisposableDoor() {
    AsyncExtensions::CancelAndDispose(_alive);
}

void DisposableDoor::OnCloned(const engine::CloneMap& map) {
    map.Remap(_door);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_endAnimation, map);
}

void DisposableDoor::Awake() {
    (void)Movement();
}

void DisposableDoor::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_alive);
}

Presentation::TransformMovement* DisposableDoor::Movement() {
    if (!_transformMovement) {
        engine::Transform* door = _door.Get();
        if (!door) return nullptr;
        _transformMovement = std::make_unique<Presentation::TransformMovement>(*door);
    }
    return _transformMovement.get();
}

void DisposableDoor::OnInteract(Character::Player&) {
    ExtensionUtilities::Invoke(_startInteraction);
    // Used up before the swing starts, so the door cannot be used again while it moves.
    Dispose();
    PlayAnimation(_alive->Token()).Forget();
}

engine::Task<> DisposableDoor::PlayAnimation(engine::CancellationToken alive) {
    // Without a door there is nothing to wait for, and the end actions run at once.
    if (Presentation::TransformMovement* movement = Movement()) {
        co_await movement->LocalMove(_movingDuration, TargetPosition(), TargetRotation(),
                                     engine::Ease::Unset);
        // Tests the coroutine's own copy of the token, because the members may be gone after the
        // wait.
        if (alive.IsCancellationRequested()) co_return;
    }
    ExtensionUtilities::Invoke(_endAnimation);
}

void DisposableDoor::OnDisposeInitialize() {
    DisposeInteraction::OnDisposeInitialize();
    // Sets the pose directly and runs neither event list.
    if (engine::Transform* door = _door.Get()) {
        door->SetLocalPosition(TargetPosition());
        door->SetLocalRotation(TargetRotation());
    }
}

// The offset counts from the present pose, so it may be applied just once: a second 100 degree
// turn would end at 200. Callers check `_door` first, as it is not tested here.
engine::Vector3 DisposableDoor::TargetPosition() const {
    return _door->localPosition() + _targetPosition;
}

engine::Quaternion DisposableDoor::TargetRotation() const {
    return _door->localRotation() * engine::Rotation::Euler(_targetRotation);
}

}  // namespace MainGame::Interaction
