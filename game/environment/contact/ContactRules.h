#pragma once
// The tests the contact triggers share (EnemyStunTrigger, ItemTrigger, ProjectileTrigger): a contact comes
// the way the trigger listens, fast enough when a speed limit is set, on a layer of the mask when the layer
// is checked.

#include "engine/math/Math.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace MainGame::AntagonistBrain::Stun::ContactRules {

// A contact without a body is never fast enough.
[[nodiscard]] inline bool FastEnough(bool speedLimit, float minSpeed, const engine::Rigidbody* body) {
    if (!speedLimit) return true;
    return body && glm::length(body->velocity()) > minSpeed;
}

[[nodiscard]] inline bool OnLayer(bool checkLayer, int layerMask, const engine::GameObject& contact) {
    return !checkLayer || (layerMask & (1 << contact.layer())) != 0;
}

// The component on the contact's object, else on its body's: an item's colliders sit on its layer objects,
// below the object that carries the item and its body.
template <class T>
[[nodiscard]] T* FindOn(const engine::GameObject& contact, const engine::Rigidbody* body) {
    if (T* found = contact.GetComponent<T>()) return found;
    return body ? body->gameObject().GetComponent<T>() : nullptr;
}

}  // namespace MainGame::AntagonistBrain::Stun::ContactRules
