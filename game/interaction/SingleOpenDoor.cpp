/*
 * Maps the door's available or used-up state to a pose: a use swings it away from its default,
 * while a state restore sets the pose with zero duration. Without an opening both swing helpers
 * return early, so availability and events still take effect.
 */
#include "game/interaction/SingleOpenDoor.h"

#include "game/core/ExtensionUtilities.h"

namespace MainGame::Interaction {

using Extensions::ExtensionUtilities;

void SingleOpenDoor::OnInteract(Character::Player&) {
    Dispose();
    if (_isOpenByDefault) {
        ExtensionUtilities::Invoke(_closeEvents);
        SwingDefault(false);
    } else {
        ExtensionUtilities::Invoke(_openEvents);
        SwingDefault(true);
    }
}

void SingleOpenDoor::OnMoveToState() {
    if (IsDisposed()) {
        OnDisposeInitialize();
    } else {
        OnAvailableInitialize();
    }
}

// A door open by default ends closed here and any other ends open, the same pose OnInteract swings
// to.
void SingleOpenDoor::OnDisposeInitialize() {
    SetIsAvailable(false);
    Swing(!_isOpenByDefault, 0);
}

void SingleOpenDoor::OnAvailableInitialize() {
    SetIsAvailable(true);
    Swing(_isOpenByDefault, 0);
}

void SingleOpenDoor::Swing(bool open, float duration) {
    Opening* opening = _opening.Get();
    if (!opening) return;
    if (open) {
        opening->Open(duration, {}).Forget();
    } else {
        opening->Close(duration, {}).Forget();
    }
}

// Gives no duration, leaving the timing to the opening.
void SingleOpenDoor::SwingDefault(bool open) {
    Opening* opening = _opening.Get();
    if (!opening) return;
    if (open) {
        opening->Open(engine::CancellationToken{}).Forget();
    } else {
        opening->Close(engine::CancellationToken{}).Forget();
    }
}

}  // namespace MainGame::Interaction
