#pragma once
// For code that casts its own rays: a ray hit becomes a record for the manager. Either the hit object makes
// the effect (its material decides), or a given source object does, with the hit surface's tags.
//
// The generic forms take the record by value: the hit fields are written on the copy, never on the
// caller's record. Per-material copies are value copies, not Clone(), so nothing is allocated per hit.

#include <concepts>
#include <cstdint>

#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/objects/IKnockObject.h"
#include "game/environment/collision_effects/tags/KnockTag.h"

namespace Knock::Triggers {

template <class T>
concept InteractionRecord = std::derived_from<T, Data::IInteractionData> && std::copy_constructible<T>;

class KnockRaycastTrigger {
public:
    KnockRaycastTrigger() = delete;

    // The hit object makes the effect; the record carries `tagMask` and comes from `fromObject`.
    static void Trigger(const TagLibrary::KnockTagMask& tagMask, const engine::RaycastHit& hit,
                        const engine::Vector3& velocity, engine::GameObject* fromObject,
                        std::int32_t interactionType, bool useMaterialComposition);
    // `knockObject` makes the effect, with the tags of the hit surface.
    static void Trigger(Objects::IKnockObject& knockObject, const engine::RaycastHit& hit,
                        const engine::Vector3& velocity, std::int32_t interactionType,
                        bool useMaterialComposition);
    // The same for 2D hits: point and normal with z = 0.
    static void Trigger2D(const TagLibrary::KnockTagMask& tagMask, const engine::RaycastHit2D& hit,
                          const engine::Vector3& velocity, engine::GameObject* fromObject,
                          std::int32_t interactionType, bool useMaterialComposition);
    static void Trigger2D(Objects::IKnockObject& knockObject, const engine::RaycastHit2D& hit,
                          const engine::Vector3& velocity, std::int32_t interactionType,
                          bool useMaterialComposition);

    // Fills the hit fields of `data`, then the hit object makes the effect.
    template <InteractionRecord T>
    static void Trigger(T data, const engine::RaycastHit& hit, bool useMaterialComposition) {
        Objects::IKnockObject* other = nullptr;
        const std::int32_t id = ApplyHit(data, hit, other);
        Trigger(data, other, id, useMaterialComposition);
    }
    // Fills the hit fields of `data`, then `knockObject` makes the effect.
    template <InteractionRecord T>
    static void Trigger(T data, const engine::RaycastHit& hit, Objects::IKnockObject& knockObject,
                        bool useMaterialComposition) {
        Objects::IKnockObject* other = nullptr;
        const std::int32_t id = ApplyHit(data, hit, other);
        Trigger(data, &knockObject, other, id, useMaterialComposition);
    }

    template <InteractionRecord T>
    static void Trigger2D(T data, const engine::RaycastHit2D& hit, bool useMaterialComposition) {
        Objects::IKnockObject* other = nullptr;
        const std::int32_t id = ApplyHit(data, hit, other);
        Trigger(data, other, id, useMaterialComposition);
    }
    template <InteractionRecord T>
    static void Trigger2D(T data, const engine::RaycastHit2D& hit, Objects::IKnockObject& knockObject,
                          bool useMaterialComposition) {
        Objects::IKnockObject* other = nullptr;
        const std::int32_t id = ApplyHit(data, hit, other);
        Trigger(data, &knockObject, other, id, useMaterialComposition);
    }

    // Hit-object send: `otherObject` (may be null) makes the effect; without it the mapped material of
    // `otherObjectPhysicsMaterialID` does, if mapping is on and it maps.
    template <InteractionRecord T>
    static void Trigger(T data, Objects::IKnockObject* otherObject, std::int32_t otherObjectPhysicsMaterialID,
                        bool useMaterialComposition) {
        if (otherObject && useMaterialComposition) {
            auto buffer = KnockManagerInstance::MaterialCompositionBuffer();
            const int count = otherObject->GetMaterialCompositionNonAlloc(data.GetPoint(), buffer);
            for (int i = 0; i < count; ++i) {
                const auto& entry = buffer[static_cast<std::size_t>(i)];
                if (!(entry.CompositionValue > 0)) continue;
                T copy = data;
                copy.SetCompositionValue(entry.CompositionValue);
                KnockManagerInstance::ProcessInteraction(AsRecord(copy), entry.Material, otherObject);
            }
            return;
        }
        if (otherObject) {
            KnockManagerInstance::ProcessInteraction(AsRecord(data), otherObject);
            return;
        }
        const Materials::IKnockMaterial* material = nullptr;
        if (KnockManagerInstance::UseMaterialMapping() &&
            KnockManagerInstance::TryGetKnockMaterialFromMapping(otherObjectPhysicsMaterialID, material) &&
            material) {
            KnockManagerInstance::ProcessInteraction(AsRecord(data), material, nullptr);
        }
    }

    // Source-object send: `sourceObject` makes the effect; the hit surface (`otherObject`, may be null, or
    // the mapped physics material) only gives the tag mask.
    template <InteractionRecord T>
    static void Trigger(T data, Objects::IKnockObject* sourceObject, Objects::IKnockObject* otherObject,
                        std::int32_t otherObjectPhysicsMaterialID, bool useMaterialComposition) {
        if (otherObject && useMaterialComposition) {
            auto buffer = KnockManagerInstance::MaterialCompositionBuffer();
            const int count = otherObject->GetMaterialCompositionNonAlloc(data.GetPoint(), buffer);
            for (int i = 0; i < count; ++i) {
                const auto& entry = buffer[static_cast<std::size_t>(i)];
                if (!(entry.CompositionValue > 0) || !entry.Material) continue;
                T copy = data;
                copy.SetCompositionValue(entry.CompositionValue);
                copy.SetTagMask(entry.Material->MaterialTagsMask());
                KnockManagerInstance::ProcessInteraction(AsRecord(copy), sourceObject);
            }
            return;
        }
        const bool mapping = KnockManagerInstance::UseMaterialMapping();
        const Materials::IKnockMaterial* mapped = nullptr;
        if (otherObject) {
            if (const auto* primary = otherObject->GetPrimaryMaterial(data.GetPoint())) {
                data.SetTagMask(primary->MaterialTagsMask());
            } else if (mapping &&
                       KnockManagerInstance::TryGetKnockMaterialFromMapping(otherObjectPhysicsMaterialID,
                                                                            mapped) &&
                       mapped) {
                data.SetTagMask(mapped->MaterialTagsMask());
            }
            KnockManagerInstance::ProcessInteraction(AsRecord(data), sourceObject);
            return;
        }
        if (!mapping) return;
        if (KnockManagerInstance::TryGetKnockMaterialFromMapping(otherObjectPhysicsMaterialID, mapped) &&
            mapped) {
            data.SetTagMask(mapped->MaterialTagsMask());
        }
        KnockManagerInstance::ProcessInteraction(AsRecord(data), sourceObject);
    }

    // The first collision-effect object on `object` or its parents, or null.
    [[nodiscard]] static Objects::IKnockObject* FindKnockObject(const engine::GameObject* object);
    // The instance id of the collider's shared physics material when mapping is on; else 0.
    [[nodiscard]] static std::int32_t MappedPhysicsMaterialID(const engine::Collider* collider);
    [[nodiscard]] static std::int32_t MappedPhysicsMaterialID(const engine::Collider2D* collider);

private:
    // Writes the hit's object, point, normal and composition 1; finds the hit's collision-effect object and
    // returns the physics-material id to map.
    template <InteractionRecord T>
    static std::int32_t ApplyHit(T& data, const engine::RaycastHit& hit, Objects::IKnockObject*& other) {
        engine::GameObject* hitObject = hit.collider ? &hit.collider->gameObject() : nullptr;
        data.SetOtherObject(hitObject);
        data.SetPoint(hit.point);
        data.SetNormal(hit.normal);
        data.SetCompositionValue(1.0f);
        other = FindKnockObject(hitObject);
        return MappedPhysicsMaterialID(hit.collider);
    }

    template <InteractionRecord T>
    static std::int32_t ApplyHit(T& data, const engine::RaycastHit2D& hit, Objects::IKnockObject*& other) {
        engine::GameObject* hitObject = hit.collider ? &hit.collider->gameObject() : nullptr;
        data.SetOtherObject(hitObject);
        data.SetPoint(engine::Vector3(hit.point.x, hit.point.y, 0));
        data.SetNormal(engine::Vector3(hit.normal.x, hit.normal.y, 0));
        data.SetCompositionValue(1.0f);
        other = FindKnockObject(hitObject);
        return MappedPhysicsMaterialID(hit.collider);
    }

    // The manager takes InteractionData: other record types go as a field-by-field copy.
    template <InteractionRecord T>
    static decltype(auto) AsRecord(const T& data) {
        if constexpr (std::is_same_v<T, Data::InteractionData>) {
            return static_cast<const Data::InteractionData&>(data);
        } else {
            return Data::InteractionDataUtilities::ToInteractionData(data);
        }
    }
};

}  // namespace Knock::Triggers
