/*
 * Filters the contacts handed on by ContactTrigger and reports those whose body carries an
 * IEnemyStun. The virtual hook runs before the event, so a subclass has acted by the time
 * subscribers hear of it.
 */
#include "game/antagonist/stun/EnemyStunTrigger.h"

#include "engine/content/FieldReaders.h"
#include "game/environment/contact/ContactRules.h"

namespace MainGame::AntagonistBrain::Stun {

void EnemyStunTrigger::Describe(engine::Fields<EnemyStunTrigger>& f) {
    f.Base<ContactTrigger>()
        .Field("_checkLayer", &EnemyStunTrigger::_checkLayer)
        .Field("_layerMask", &EnemyStunTrigger::_layerMask);
}

void EnemyStunTrigger::Contact(engine::Rigidbody* body, const engine::GameObject& contact) {
    if (!body) return;
    // The layer is read from the touched object, while IEnemyStun is looked up on the body, which
    // may be another object.
    if (!ContactRules::OnLayer(_checkLayer, _layerMask, contact)) return;
    IEnemyStun* stun = body->GetComponent<IEnemyStun>();
    if (!stun) return;
    OnStunTriggered(*stun);
    OnTrigger.Invoke(*stun);
}

}  // namespace MainGame::AntagonistBrain::Stun
