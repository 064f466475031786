#pragma once
// What the contact triggers (EnemyStunTrigger, ItemTrigger, ProjectileTrigger) share: the way they listen (a
// trigger entry with `_isTrigger`, a collision without) and the speed limit (with `_speedLimit`, the
// contact's rigid body must move faster than `_minSpeed` metres per second; no body fails). A contact that
// passes goes to Contact with its body (none for a collider without one) and its object.

#include "engine/scene/Component.h"

namespace engine {
template <class T>
class Fields;
class Rigidbody;
class GameObject;
}  // namespace engine

namespace MainGame::AntagonistBrain::Stun {

class ContactTrigger : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ContactTrigger>& f);

    void OnCollisionEnter(const engine::Collision& collision) final;
    void OnTriggerEnter(engine::Collider& other) final;

protected:
    ContactTrigger() = default;
    // A copy has the settings; the subscribers of the derived triggers' events stay behind.
    ContactTrigger(const ContactTrigger& other) = default;

    virtual void Contact(engine::Rigidbody* body, const engine::GameObject& contact) = 0;

private:
    void Arrive(engine::Rigidbody* body, const engine::GameObject& contact);

    bool _isTrigger = true;
    bool _speedLimit = false;
    float _minSpeed = 0;
};

}  // namespace MainGame::AntagonistBrain::Stun
