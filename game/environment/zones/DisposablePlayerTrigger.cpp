/*
 * Runs an event list once, when an object carrying a `PlayerBody` enters. A refused entry is not
 * remembered: arming the volume or ending a chase fires nothing until the next enter.
 */
#include "game/environment/zones/DisposablePlayerTrigger.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "game/core/ExtensionUtilities.h"
#include "game/game_state/Chase.h"
#include "game/player/PlayerBody.h"

namespace MainGame::Environment {

void DisposablePlayerTrigger::OnCloned(const engine::CloneMap& map) {
    DisposableBehaviour::OnCloned(map);
    engine::CloneValues(_triggerEvent, map);
}

void DisposablePlayerTrigger::Construct(std::shared_ptr<Chase> chase) {
    _chase = std::move(chase);
}

void DisposablePlayerTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!_isActive || (_chase && _chase->IsChase()) || IsDisposed()) return;
    if (!other.gameObject().GetComponent<Character::PlayerBody>()) return;
    // Disposed before the events run, so an event that triggers this volume again finds it spent.
    Dispose();
    ::Extensions::ExtensionUtilities::Invoke(_triggerEvent);
}

}  // namespace MainGame::Environment
