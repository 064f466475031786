#pragma once
// A pooled decal: one copy of a decal template, left on a touched surface. A decal attached to an object is
// listed by that object's KnockDecalManager, and leaves the list whenever its pool hands it out or takes it
// back.

#include <cstdint>

#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/pools/ObjectPoolFallbackMode.h"
#include "game/environment/collision_effects/pools/PooledObject.h"

namespace Knock::Interactions::Decals {

class DecalInteractionResult;
class KnockDecalManager;

class KnockDecalBase : public Utility::ObjectPool::PooledObject {
public:
    [[nodiscard]] virtual std::int32_t PoolSize() const = 0;
    virtual void SetPoolSize(std::int32_t size) = 0;
    [[nodiscard]] virtual Utility::ObjectPool::ObjectPoolFallbackMode PoolFallbackMode() const = 0;
    virtual void SetPoolFallbackMode(Utility::ObjectPool::ObjectPoolFallbackMode mode) = 0;

    // Places the decal at `point` on the surface whose normal is `normal`, attached as it says.
    virtual void SetupDecal(const DecalInteractionResult& result, const engine::Vector3& point,
                            const engine::Vector3& normal) = 0;

    void Retrieve(std::int32_t priority) override;
    void MakeAvailable() override;

    // The manager whose list holds this decal, or null.
    [[nodiscard]] KnockDecalManager* DecalManager() const;

protected:
    KnockDecalBase() = default;
    // A copy is on no manager's list.
    KnockDecalBase(const KnockDecalBase& other) : PooledObject(other) {}

    // Registers with `manager` (on its list and remembered).
    void AttachTo(KnockDecalManager& manager);
    // Off the remembered manager's list, when it still exists, and forgotten.
    void Unregister();

private:
    // Held by its behaviour base: the manager's header needs this one.
    engine::Ref<engine::Behaviour> _decalManager;
};

}  // namespace Knock::Interactions::Decals
