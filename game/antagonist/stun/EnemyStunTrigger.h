#pragma once
// One of the antagonist's stun colliders: reports something that can stun it (a thrown brick, a sticky
// trap, a sleeping-spray charge) touching it. A contact counts when
//   - it comes the way the trigger listens (a trigger entry with `_isTrigger`, a collision without),
//   - it has a rigid body (the collision's, or the entering collider's attached one),
//   - with `_speedLimit`, that body moves faster than `_minSpeed` (metres per second),
//   - with `_checkLayer`, the contact's object lies on a layer of `_layerMask`,
//   - the body's object carries an IEnemyStun;
// then OnStunTriggered runs and OnTrigger carries that IEnemyStun. Nothing is kept: every qualifying
// contact is reported again.
//
//   {"type": "EnemyStunTrigger", "_isTrigger": true, "_checkLayer": true, "_layerMask": 256,
//    "_speedLimit": true, "_minSpeed": 2}   beside a collider of the antagonist

#include "engine/core/Event.h"
#include "game/environment/contact/ContactTrigger.h"
#include "game/interaction/IEnemyStun.h"

namespace MainGame::AntagonistBrain::Stun {

class EnemyStunTrigger : public ContactTrigger {
public:
    HUSH_CLONABLE(EnemyStunTrigger)
    static void Describe(engine::Fields<EnemyStunTrigger>& f);

    EnemyStunTrigger() = default;
    // A copy has the settings and none of the subscribers.
    EnemyStunTrigger(const EnemyStunTrigger& other)
        : ContactTrigger(other), _checkLayer(other._checkLayer), _layerMask(other._layerMask) {}

    engine::Event<IEnemyStun&> OnTrigger;

protected:
    // Runs just before OnTrigger.
    virtual void OnStunTriggered(IEnemyStun& /*stun*/) {}

    void Contact(engine::Rigidbody* body, const engine::GameObject& contact) override;

private:
    bool _checkLayer = false;
    int _layerMask = 0;
};

}  // namespace MainGame::AntagonistBrain::Stun
