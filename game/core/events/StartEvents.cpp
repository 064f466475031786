#include "game/core/events/StartEvents.h"

#include "game/core/ExtensionUtilities.h"

namespace MainGame::Events {

void StartEvents::Start() {
    Extensions::ExtensionUtilities::Invoke(_events);
}

}  // namespace MainGame::Events
