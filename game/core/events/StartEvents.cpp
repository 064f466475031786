/*
 * Runs the component's action list from the Start hook and gives a cloned component its own
 * actions.
 */
#include "game/core/events/StartEvents.h"

#include "game/core/ExtensionUtilities.h"

namespace MainGame::Events {

void StartEvents::Start() {
    Extensions::ExtensionUtilities::Invoke(_events);
}

void StartEvents::OnCloned(const engine::CloneMap& map) {
    engine::CloneValues(_events, map);
}

}  // namespace MainGame::Events
