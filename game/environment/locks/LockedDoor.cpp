/*
 * Lets a guard decide each use through CanOpen: a refusal fires the invalid actions, an acceptance
 * disposes the guard and starts OpenDoor under a fresh token. OpenDoor fires the start actions,
 * waits out the duration, unlocks the doors and fires the end actions. The restore hooks set the
 * doors directly, with no wait and no actions. Destroying the guard cancels the token, since the
 * waiting coroutine still uses its members.
 */
#include "game/environment/locks/LockedDoor.h"

#include "engine/async/Wait.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;
using Extensions::Async::AsyncExtensions;

LockedDoor::LockedDoor(Settings settings)
    : _doors(std::move(settings.doors)),
      _unlockingDuration(settings.unlockingDuration),
      _startInteraction(std::move(settings.startInteraction)),
      _invalidInteraction(std::move(settings.invalidInteraction)),
      _endInteraction(std::move(settings.endInteraction)) {}

// The token stays behind: a copy taken during a wait has no unlock of its own pending.
LockedDoor::LockedDoor(const LockedDoor& other)
    : DisposeInteraction(other),
      _doors(other._doors),
      _unlockingDuration(other._unlockingDuration),
      _startInteraction(other._startInteraction),
      _invalidInteraction(other._invalidInteraction),
      _endInteraction(other._endInteraction) {}

LockedDoor::~LockedDoor() {
    AsyncExtensions::CancelAndDispose(_token);
}

void LockedDoor::OnCloned(const engine::CloneMap& map) {
    for (auto& door : _doors) map.Remap(door);
    engine::CloneValues(_startInteraction, map);
    engine::CloneValues(_invalidInteraction, map);
    engine::CloneValues(_endInteraction, map);
}

void LockedDoor::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

void LockedDoor::OnInteract(Character::Player& player) {
    if (!CanOpen(player)) {
        ExtensionUtilities::Invoke(_invalidInteraction);
        return;
    }
    Dispose();
    // Disposed, the guard cannot be used again while it waits, so one run at a time.
    _token = AsyncExtensions::Refresh(std::move(_token));
    OpenDoor(_token->Token()).Forget();
}

engine::Task<> LockedDoor::OpenDoor(engine::CancellationToken token) {
    ExtensionUtilities::Invoke(_startInteraction);
    co_await engine::Delay(_unlockingDuration, token);
    UnlockDoors();
    ExtensionUtilities::Invoke(_endInteraction);
}

// Sets Closed whatever state the door is in, unlike OnDisposeInitialize, which moves only locked
// doors. An empty reference is skipped so the doors after it are still unlocked.
void LockedDoor::UnlockDoors() {
    for (const auto& ref : _doors) {
        OpenInteraction* door = ref.Get();
        if (!door) continue;
        door->SetIsAvailable(true);
        door->MoveToState(OpeningState::Closed);
    }
}

void LockedDoor::OnDisposeInitialize() {
    DisposeInteraction::OnDisposeInitialize();
    // A door that was opened after the unlock keeps its own saved state.
    for (const auto& ref : _doors) {
        OpenInteraction* door = ref.Get();
        if (!door) continue;
        door->SetIsAvailable(true);
        if (door->Locked()) door->MoveToState(OpeningState::Closed);
    }
}

// The reverse of UnlockDoors, so restoring an unused guard also locks doors that were unlocked
// since.
void LockedDoor::OnAvailableInitialize() {
    for (const auto& ref : _doors) {
        OpenInteraction* door = ref.Get();
        if (!door) continue;
        door->SetIsAvailable(false);
        door->MoveToState(OpeningState::Locked);
    }
}

}  // namespace MainGame::Interaction
