/*
 * Gives the 2D components and reports their behaviour: reading content, finding the body a
 * collider belongs to, and delivering messages. MakeCollision fills a report from two colliders,
 * resolving their bodies through attachedRigidbody; SendCollisionMessage then hands that report to
 * the receiver's side. Trigger messages take the same delivery path but carry just the other
 * collider. The reports hold plain pointers and own nothing, so they are meant to be used while
 * both colliders exist.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "engine/content/Content.h"
#include "engine/content/FieldReaders.h"
#include "engine/core/Exception.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void PhysicsMaterial2D::CheckContent(FieldReader& reader) const {
    if (_friction >= 0 && _bounciness >= 0) return;
    // One member is named per failure: with friction -1 and bounciness -1 the path ends in
    // "friction".
    reader.Path().PushMember(_friction < 0 ? "friction" : "bounciness");
    reader.Fail("cannot be negative");
}

void Rigidbody2D::SetMass(float mass) {
    // Finiteness is tested first because std::max would let a NaN through. So 0 or -5 becomes
    // 1e-4, while NaN and infinity become 1.
    _mass = std::isfinite(mass) ? std::max(mass, 1e-4f) : 1.f;
}

Vector2 Rigidbody2D::position() const {
    const Vector3 p = transform().position();
    return {p.x, p.y};
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    // The local point goes through the whole transform at z = 0, and the resulting world z is
    // dropped.
    const Vector3 p = transform().TransformPoint(Vector3(_centerOfMass, 0));
    return {p.x, p.y};
}

void Rigidbody2D::Describe(Fields<Rigidbody2D>& f) {
    f.Field("mass", &Rigidbody2D::_mass)
        .Field("isKinematic", &Rigidbody2D::_isKinematic)
        .Field("velocity", &Rigidbody2D::_velocity)
        .Field("angularVelocity", &Rigidbody2D::_angularVelocity)
        .Field("centerOfMass", &Rigidbody2D::_centerOfMass);
}

// Walks up from the collider's own object, so a body there wins over a parent's. A disabled body
// does not end the search: with one on the child and an enabled one on the parent, the parent's is
// returned. Nothing is cached, so the answer follows reparenting and enabling.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (Rigidbody2D* body : t->gameObject().GetComponents<Rigidbody2D>()) {
            if (body->isActiveAndEnabled()) return body;
        }
    }
    return nullptr;
}

void Collider2D::Describe(Fields<Collider2D>& f) {
    f.Field("isTrigger", &Collider2D::_isTrigger)
        .Asset("sharedMaterial", &Collider2D::_sharedMaterial)
        .Field("offset", &Collider2D::_offset);
}

// Needs rigidbody or collider to be set, as MakeCollision leaves them.
GameObject& Collision2D::gameObject() const {
    return rigidbody ? rigidbody->gameObject() : collider->gameObject();
}

Transform& Collision2D::transform() const {
    return gameObject().transform();
}

const ContactPoint2D& Collision2D::GetContact(int index) const {
    // With no contacts, index 0 already throws, because 0 >= 0.
    if (index < 0 || index >= contactCount()) {
        throw ArgumentOutOfRangeException(
            Format("Contact index {0} is outside 0..{1}", index, contactCount() - 1));
    }
    return contacts[static_cast<std::size_t>(index)];
}

Transform* RaycastHit2D::transform() const {
    if (rigidbody) return &rigidbody->transform();
    return collider ? &collider->transform() : nullptr;
}

Collision2D Physics2D::MakeCollision(Collider2D& receiver, Collider2D& incoming,
                                     std::vector<ContactPoint2D> contacts) {
    Collision2D collision;
    collision.collider = &incoming;
    collision.otherCollider = &receiver;
    collision.rigidbody = incoming.attachedRigidbody();
    collision.otherRigidbody = receiver.attachedRigidbody();
    // A side without a body counts as standing still. Incoming (3, 0) against a receiver moving at
    // (-1, 0) gives (4, 0); against a bodiless receiver it gives (3, 0).
    const Vector2 in = collision.rigidbody ? collision.rigidbody->velocity() : Vector2(0, 0);
    const Vector2 own = collision.otherRigidbody ? collision.otherRigidbody->velocity() : Vector2(0, 0);
    collision.relativeVelocity = in - own;
    // Overwrites these five members whatever the caller put there; point, normal, separation and
    // normalImpulse stay as passed in.
    for (ContactPoint2D& contact : contacts) {
        contact.collider = collision.collider;
        contact.otherCollider = collision.otherCollider;
        contact.rigidbody = collision.rigidbody;
        contact.otherRigidbody = collision.otherRigidbody;
        contact.relativeVelocity = collision.relativeVelocity;
    }
    collision.contacts = std::move(contacts);
    return collision;
}

namespace {

// Calls `send` on every behaviour of the receiver's side, as the 3D world does: its collider's object,
// then its body's object when that is another one.
template <class Send>
void DeliverToSide(Collider2D& receiver, const Send& send) {
    GameObject* objects[2] = {&receiver.gameObject(), nullptr};
    // The second slot stays null when the body sits on the collider's own object, so that object
    // is not sent the message twice.
    if (Rigidbody2D* body = receiver.attachedRigidbody(); body && &body->gameObject() != objects[0])
        objects[1] = &body->gameObject();
    // The life records are taken before any handler runs, since a handler may destroy these
    // objects. Shared ownership keeps the alive flag readable afterwards.
    std::shared_ptr<const ObjectLife> lives[2] = {objects[0]->Life(),
                                                  objects[1] ? objects[1]->Life() : nullptr};
    const auto receiverLife = receiver.Life();
    for (int i = 0; i < 2; ++i) {
        // If a handler on the first object destroyed the receiving collider, the body's object
        // gets no message.
        if (!objects[i] || !lives[i]->alive || !receiverLife->alive) continue;
        struct Receiver {
            Behaviour* behaviour;
            std::shared_ptr<const ObjectLife> life;
        };
        // Handlers may add or destroy components, so the loop runs over a snapshot. A behaviour
        // added to this object during delivery is not called for this message.
        std::vector<Receiver> receivers;
        for (Behaviour* behaviour : objects[i]->GetComponents<Behaviour>())
            receivers.push_back({behaviour, behaviour->Life()});
        for (const Receiver& r : receivers) {
            if (!r.life->alive) continue;
            try {
                send(*r.behaviour);
            } catch (...) {
                // The log entry names the behaviour only if it survived its own handler.
                Log::Exception(std::current_exception(), r.life->alive ? r.behaviour : nullptr);
            }
        }
    }
}

}  // namespace

void Physics2D::SendCollisionMessage(Message2D kind, const Collision2D& collision) {
    if (!collision.otherCollider)
        throw InvalidOperationException("A 2D collision message needs its receiver");
    switch (kind) {
        case Message2D::CollisionEnter:
            DeliverToSide(*collision.otherCollider, [&](Behaviour& b) { b.OnCollisionEnter2D(collision); });
            return;
        case Message2D::CollisionStay:
            DeliverToSide(*collision.otherCollider, [&](Behaviour& b) { b.OnCollisionStay2D(collision); });
            return;
        case Message2D::CollisionExit:
            DeliverToSide(*collision.otherCollider, [&](Behaviour& b) { b.OnCollisionExit2D(collision); });
            return;
        default:
            throw InvalidOperationException("SendCollisionMessage takes a collision message");
    }
}

void Physics2D::SendTriggerMessage(Message2D kind, Collider2D& receiver, Collider2D& other) {
    // A handler may destroy the other collider, which would leave the reference dangling for the
    // next one. Each callback therefore checks this record first, and the remaining handlers are
    // skipped once it is dead.
    const auto otherLife = other.Life();
    switch (kind) {
        case Message2D::TriggerEnter:
            DeliverToSide(receiver, [&](Behaviour& b) {
                if (otherLife->alive) b.OnTriggerEnter2D(other);
            });
            return;
        case Message2D::TriggerStay:
            DeliverToSide(receiver, [&](Behaviour& b) {
                if (otherLife->alive) b.OnTriggerStay2D(other);
            });
            return;
        case Message2D::TriggerExit:
            DeliverToSide(receiver, [&](Behaviour& b) {
                if (otherLife->alive) b.OnTriggerExit2D(other);
            });
            return;
        default:
            throw InvalidOperationException("SendTriggerMessage takes a trigger message");
    }
}

void Physics2D::RegisterContent() {
    Content::RegisterComponent<Collider2D>("Collider2D");
    Content::RegisterComponent<Rigidbody2D>("Rigidbody2D");
    Content::RegisterAsset<PhysicsMaterial2D>("PhysicsMaterial2D");
}

}  // namespace engine
