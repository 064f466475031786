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
#include "engine/scene/Component.h"
#include "game/antagonist/stun/IEnemyStun.h"

namespace engine {
template <class T>
class Fields;
class Rigidbody;
class GameObject;
}  // namespace engine

namespace MainGame::AntagonistBrain::Stun {

class EnemyStunTrigger : public engine::Behaviour {
public:
    HUSH_CLONABLE(EnemyStunTrigger)
    static void Describe(engine::Fields<EnemyStunTrigger>& f);

    EnemyStunTrigger() = default;
    // A copy has the settings and none of the subscribers.
    EnemyStunTrigger(const EnemyStunTrigger& other);

    engine::Event<IEnemyStun&> OnTrigger;

    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    // Runs just before OnTrigger.
    virtual void OnStunTriggered(IEnemyStun& /*stun*/) {}

private:
    void Contact(engine::Rigidbody* body, const engine::GameObject& contact);

    bool _isTrigger = true;
    bool _checkLayer = false;
    int _layerMask = 0;
    bool _speedLimit = false;
    float _minSpeed = 0;
};

}  // namespace MainGame::AntagonistBrain::Stun
