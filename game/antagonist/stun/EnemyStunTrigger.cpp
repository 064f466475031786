#include "game/antagonist/stun/EnemyStunTrigger.h"

#include "engine/content/FieldReaders.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace MainGame::AntagonistBrain::Stun {

void EnemyStunTrigger::Describe(engine::Fields<EnemyStunTrigger>& f) {
    f.Field("_isTrigger", &EnemyStunTrigger::_isTrigger)
        .Field("_checkLayer", &EnemyStunTrigger::_checkLayer)
        .Field("_layerMask", &EnemyStunTrigger::_layerMask)
        .Field("_speedLimit", &EnemyStunTrigger::_speedLimit)
        .Field("_minSpeed", &EnemyStunTrigger::_minSpeed);
}

EnemyStunTrigger::EnemyStunTrigger(const EnemyStunTrigger& other)
    : engine::Behaviour(other),
      _isTrigger(other._isTrigger),
      _checkLayer(other._checkLayer),
      _layerMask(other._layerMask),
      _speedLimit(other._speedLimit),
      _minSpeed(other._minSpeed) {}

void EnemyStunTrigger::OnCollisionEnter(const engine::Collision& collision) {
    if (_isTrigger) return;
    Contact(collision.rigidbody, collision.gameObject());
}

void EnemyStunTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!_isTrigger) return;
    Contact(other.attachedRigidbody(), other.gameObject());
}

void EnemyStunTrigger::Contact(engine::Rigidbody* body, const engine::GameObject& contact) {
    if (!body) return;
    if (_speedLimit && !(glm::length(body->velocity()) > _minSpeed)) return;
    if (_checkLayer && (_layerMask & (1 << contact.layer())) == 0) return;
    IEnemyStun* stun = body->GetComponent<IEnemyStun>();
    if (!stun) return;
    OnStunTriggered(*stun);
    OnTrigger.Invoke(*stun);
}

}  // namespace MainGame::AntagonistBrain::Stun
