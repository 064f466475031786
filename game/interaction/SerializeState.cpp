/*
 * Runs the event lists that suit an object's state once its switcher has been initialized, so the
 * state read here is the one already applied.
 */
#include "game/interaction/SerializeState.h"

#include "game/core/ExtensionUtilities.h"

namespace MainGame::Serialization {

using Interaction::DisposableState;
using States::Opening::OpeningState;

void SerializeOpenState::OnInitialize() {
    if (GetEnumState() == OpeningState::Locked)
        ::Extensions::ExtensionUtilities::Invoke(_initializeUnavailable);
}

void SerializeDisposableState::OnInitialize() {
    if (GetEnumState() == DisposableState::Disposed) {
        ::Extensions::ExtensionUtilities::Invoke(_initializeUnavailable);
    } else {
        ::Extensions::ExtensionUtilities::Invoke(_initializeAvailable);
    }
}

void SerializeDisposableState::Deactivate() {
    // Set before the call, so code the deactivator reaches already sees Deactivated() as true.
    _deactivated = true;
    _deactivator->Deactivate();
}

}  // namespace MainGame::Serialization
