/*
 * Builds interaction records from loose arguments and hands them to the header's templates, which
 * write the hit fields and send the result to the manager. Calls with a tag mask let the hit
 * object make the effect; calls with a collision-effect object let that object make it. The 2D
 * forms differ only in the hit type. The lookups at the end serve those templates for each hit.
 */
#include "game/environment/collision_effects/triggers/KnockRaycastTrigger.h"

#include "engine/physics/PhysicMaterial.h"

namespace Knock::Triggers {

namespace {
// The record of a hit before the hit's own fields: what was sent, how fast and from which object.
Data::InteractionData HitRecord(std::int32_t interactionType, const engine::Vector3& velocity,
                                engine::GameObject* fromObject) {
    // Point, normal, other object and composition stay at their defaults here; ApplyHit writes
    // them later.
    Data::InteractionData data;
    data.InteractionType = interactionType;
    data.Velocity = velocity;
    data.ThisObject = fromObject;
    return data;
}
}  // namespace

void KnockRaycastTrigger::Trigger(const TagLibrary::KnockTagMask& tagMask, const engine::RaycastHit& hit,
                                  const engine::Vector3& velocity, engine::GameObject* fromObject,
                                  std::int32_t interactionType, bool useMaterialComposition) {
    Data::InteractionData data = HitRecord(interactionType, velocity, fromObject);
    // Set before the send, because the hit-object route never writes tags itself.
    data.TagMask = tagMask;
    Trigger(data, hit, useMaterialComposition);
}

void KnockRaycastTrigger::Trigger(Objects::IKnockObject& knockObject, const engine::RaycastHit& hit,
                                  const engine::Vector3& velocity, std::int32_t interactionType,
                                  bool useMaterialComposition) {
    // No mask is given: the source-object route takes it from the hit surface's material. If the
    // hit object yields no material, the record still goes out, with its mask unset.
    Trigger(HitRecord(interactionType, velocity, &knockObject.gameObject()), hit, knockObject,
            useMaterialComposition);
}

void KnockRaycastTrigger::Trigger2D(const TagLibrary::KnockTagMask& tagMask, const engine::RaycastHit2D& hit,
                                    const engine::Vector3& velocity, engine::GameObject* fromObject,
                                    std::int32_t interactionType, bool useMaterialComposition) {
    Data::InteractionData data = HitRecord(interactionType, velocity, fromObject);
    data.TagMask = tagMask;
    Trigger2D(data, hit, useMaterialComposition);
}

void KnockRaycastTrigger::Trigger2D(Objects::IKnockObject& knockObject, const engine::RaycastHit2D& hit,
                                    const engine::Vector3& velocity, std::int32_t interactionType,
                                    bool useMaterialComposition) {
    Trigger2D(HitRecord(interactionType, velocity, &knockObject.gameObject()), hit, knockObject,
              useMaterialComposition);
}

Objects::IKnockObject* KnockRaycastTrigger::FindKnockObject(const engine::GameObject* object) {
    // The search climbs from the collider's object, so a hit on a child collider finds the
    // collision-effect object on its parent.
    return object ? object->GetComponentInParent<Objects::IKnockObject>() : nullptr;
}

std::int32_t KnockRaycastTrigger::MappedPhysicsMaterialID(const engine::Collider* collider) {
    // With mapping off the material is not even read; 0 stands for no material.
    if (!collider || !KnockManagerInstance::UseMaterialMapping()) return 0;
    const auto& material = collider->sharedMaterial();
    return material ? material->GetInstanceID() : 0;
}

std::int32_t KnockRaycastTrigger::MappedPhysicsMaterialID(const engine::Collider2D* collider) {
    if (!collider || !KnockManagerInstance::UseMaterialMapping()) return 0;
    const auto& material = collider->sharedMaterial();
    return material ? material->GetInstanceID() : 0;
}

}  // namespace Knock::Triggers
