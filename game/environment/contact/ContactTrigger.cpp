/*
 * Funnels collision and trigger messages into one path: the handler matching the listening mode
 * passes body and object to Arrive, which applies the speed test before calling the derived
 * class's Contact.
 */
#include "game/environment/contact/ContactTrigger.h"

#include "engine/content/FieldReaders.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/environment/contact/ContactRules.h"

namespace MainGame::AntagonistBrain::Stun {

void ContactTrigger::Describe(engine::Fields<ContactTrigger>& f) {
    f.Field("_isTrigger", &ContactTrigger::_isTrigger)
        .Field("_speedLimit", &ContactTrigger::_speedLimit)
        .Field("_minSpeed", &ContactTrigger::_minSpeed);
}

void ContactTrigger::OnCollisionEnter(const engine::Collision& collision) {
    if (_isTrigger) return;
    Arrive(collision.rigidbody, collision.gameObject());
}

void ContactTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!_isTrigger) return;
    Arrive(other.attachedRigidbody(), other.gameObject());
}

void ContactTrigger::Arrive(engine::Rigidbody* body, const engine::GameObject& contact) {
    // The comparison is strict: with the limit on and _minSpeed 0, a body at rest is still turned
    // away.
    if (!ContactRules::FastEnough(_speedLimit, _minSpeed, body)) return;
    Contact(body, contact);
}

}  // namespace MainGame::AntagonistBrain::Stun
