/*
 * Runs the component's action list on request and gives a cloned component its own actions.
 */
#include "game/core/events/InvokeEvents.h"

#include "game/core/ExtensionUtilities.h"

namespace MainGame::Events {

void InvokeEvents::Invoke() {
    Extensions::ExtensionUtilities::Invoke(_events);
}

void InvokeEvents::OnCloned(const engine::CloneMap& map) {
    engine::CloneValues(_events, map);
}

}  // namespace MainGame::Events
