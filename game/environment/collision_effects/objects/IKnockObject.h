#pragma once
// A physical thing of a scene as the collision-effects library sees it: a priority for pooled effects, the
// materials at a point, and the velocity at a contact.

#include <cstdint>
#include <span>

#include "engine/math/Types.h"
#include "engine/scene/GameObject.h"
#include "game/environment/collision_effects/data/InteractionData.h"
#include "game/environment/collision_effects/materials/IKnockMaterial.h"

namespace Knock::Objects {

class IKnockObject {
public:
    virtual ~IKnockObject() = default;
    [[nodiscard]] virtual std::int32_t Priority() const = 0;
    [[nodiscard]] virtual engine::GameObject& gameObject() const = 0;
    // Writes the materials at `point` with their shares into `results` from index 0; returns how many.
    virtual int GetMaterialCompositionNonAlloc(const engine::Vector3& point,
                                               std::span<Data::KnockMaterialComposition> results) = 0;
    // The material with the largest share at `point`, or null.
    [[nodiscard]] virtual const Materials::IKnockMaterial* GetPrimaryMaterial(
        const engine::Vector3& point) = 0;
    [[nodiscard]] virtual const Materials::IKnockMaterial* GetPrimaryMaterial() = 0;
    [[nodiscard]] virtual Data::VelocityData GetVelocityDataAtPoint(const engine::Vector3& point) = 0;
    [[nodiscard]] virtual engine::Vector3 GetContactPointRelativePosition(const engine::Vector3& point) = 0;
};

}  // namespace Knock::Objects
