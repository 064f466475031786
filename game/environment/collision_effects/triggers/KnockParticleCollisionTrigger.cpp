/*
 * Reports particle hits as Collision records from either side: for a particle system, what its
 * particles strike, or for an object, the particles that strike it. OnParticleCollision picks the
 * side by whether _particles is set, reads the hits into the reused collisionEvents list and hands
 * them on one at a time. processParticleCollision then finds the knock object of each side, works
 * out the relative velocity and sends one record per material of the other side or a single record
 * with a tag mask.
 */
#include "game/environment/collision_effects/triggers/KnockParticleCollisionTrigger.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Instantiate.h"

namespace Knock::Triggers {

namespace {
constexpr std::size_t kParticleEventCapacity = 32;
}

KnockParticleCollisionTrigger::KnockParticleCollisionTrigger() {
    collisionEvents.reserve(kParticleEventCapacity);
}

std::unique_ptr<engine::Component> KnockParticleCollisionTrigger::CloneInto(engine::GameObject&) const {
    auto copy = std::make_unique<KnockParticleCollisionTrigger>(*this);
    // The listed events belong to the source's last callback, and copying a vector need not carry
    // over its reserved capacity, so the copy gets an empty list and its own reserve.
    copy->collisionEvents.clear();
    copy->collisionEvents.reserve(kParticleEventCapacity);
    return copy;
}

void KnockParticleCollisionTrigger::OnCloned(const engine::CloneMap& map) {
    KnockReportTriggerBase::OnCloned(map);
    map.Remap(_particles);
}

void KnockParticleCollisionTrigger::OnParticleCollision(engine::GameObject& other) {
    if (!passEventGate()) return;
    const bool isParticleSystem = static_cast<bool>(_particles);
    int count = 0;
    if (isParticleSystem) {
        count = _particles->GetCollisionEvents(other, collisionEvents);
    } else if (const auto* system = other.GetComponent<engine::ParticleSystem>()) {
        // The roles swap here: the other object has the system, which is asked for its hits on
        // this object. Without a system there, count stays 0 and nothing is sent.
        count = system->GetCollisionEvents(gameObject(), collisionEvents);
    }
    // The size is read anew on each pass, since the list may have shrunk while the previous record
    // was handled.
    for (int i = 0; i < count && i < static_cast<int>(collisionEvents.size()); ++i) {
        // Copied out: a handler of a record may read the system's events into this list again.
        const engine::ParticleCollisionEvent collisionEvent = collisionEvents[static_cast<std::size_t>(i)];
        processParticleCollision(collisionEvent, other, isParticleSystem);
    }
}

void KnockParticleCollisionTrigger::processParticleCollision(
    const engine::ParticleCollisionEvent& collisionEvent, engine::GameObject& onParticleCollisionObject,
    bool isParticleSystem) {
    engine::Component* hitCollider = collisionEvent.colliderComponent.Get();
    engine::GameObject* hitObject = hitCollider ? &hitCollider->gameObject() : nullptr;

    Objects::IKnockObject* own = nullptr;
    Objects::IKnockObject* other = nullptr;
    if (isParticleSystem) {
        // The field itself: this placement has no contact of its own to find an object from.
        own = _target.Get();
        other = hitObject ? hitObject->GetComponentInParent<Objects::IKnockObject>() : nullptr;
    } else {
        own = getKnockObject(hitObject);
        other = onParticleCollisionObject.GetComponentInParent<Objects::IKnockObject>();
    }
    if (!own) {
        engine::Log::Error("Unable to find Knock Object on GameObject " + gameObject().name(), this);
        return;
    }

    const engine::Vector3 point = collisionEvent.intersection;
    // The particle moves at its own velocity and does not turn; the object side moves as its object says.
    const engine::Vector3 particleVelocity = collisionEvent.velocity;
    engine::Vector3 velocity;
    if (isParticleSystem) {
        const engine::Vector3 hitVelocity =
            other ? other->GetVelocityDataAtPoint(point).TotalPointVelocity() : engine::Vector3(0, 0, 0);
        velocity = particleVelocity - hitVelocity;
    } else {
        // Both branches take this side less the other. For a particle velocity of (0, -5, 0) and
        // an object velocity of (0, 1, 0), the system's side gets (0, -6, 0) and the object's side
        // (0, 6, 0).
        velocity = own->GetVelocityDataAtPoint(point).TotalPointVelocity() - particleVelocity;
    }

    Data::InteractionData record;
    record.InteractionType = Data::InteractionData::InteractionTypeCollision;
    record.Velocity = velocity;
    record.Point = point;
    record.Normal = collisionEvent.normal;
    record.CompositionValue = 1.0f;
    record.ThisObject = &gameObject();

    if (other && _useMaterialComposition) {
        record.OtherObject = &other->gameObject();
        const auto buffer = KnockManagerInstance::MaterialCompositionBuffer();
        const int count = other->GetMaterialCompositionNonAlloc(point, buffer);
        for (int i = 0; i < count && i < static_cast<int>(buffer.size()); ++i) {
            // With shares 0.7, 0.3 and 0, two records go out, both at composition 1. The entry is
            // copied because the buffer comes from the manager and could be refilled while a
            // record is handled.
            const Data::KnockMaterialComposition entry = buffer[static_cast<std::size_t>(i)];
            // The share only picks the materials; each record plays at full composition.
            if (!(entry.CompositionValue > 0) || !entry.Material) continue;
            record.TagMask = entry.Material->MaterialTagsMask();
            sendInteraction(record, *own);
        }
        // Also reached when no material qualified, so this path never falls back to the single
        // record below.
        return;
    }

    // In the object placement the hit collider is used to find this side, so its material is not
    // taken for the other side's and 0 is passed.
    const std::int32_t id = isParticleSystem ? getPhysicsMaterialID(hitCollider) : 0;
    record.TagMask = getOtherObjectTagMask(other, point, id, other != nullptr);
    record.OtherObject = hitObject;
    sendInteraction(record, *own);
}

std::int32_t KnockParticleCollisionTrigger::getPhysicsMaterialID(const engine::Component* component) {
    // dynamic_cast gives null for a null component, so a hit without a collider ends at 0, as does
    // a collider without a material.
    if (const auto* collider = dynamic_cast<const engine::Collider*>(component)) {
        if (const auto& material = collider->sharedMaterial()) return material->GetInstanceID();
    } else if (const auto* collider2D = dynamic_cast<const engine::Collider2D*>(component)) {
        if (const auto& material = collider2D->sharedMaterial()) return material->GetInstanceID();
    }
    return 0;
}

}  // namespace Knock::Triggers
