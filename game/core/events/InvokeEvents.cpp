#include "game/core/events/InvokeEvents.h"

#include "game/core/ExtensionUtilities.h"

namespace MainGame::Events {

void InvokeEvents::Invoke() {
    Extensions::ExtensionUtilities::Invoke(_events);
}

}  // namespace MainGame::Events
