#pragma once
// A pooled particle effect: one copy of a particle template, burst at a contact or moved along with it while
// its result keeps it.

#include <cstdint>

#include "engine/math/Types.h"
#include "game/environment/collision_effects/pools/ObjectPoolFallbackMode.h"
#include "game/environment/collision_effects/pools/PooledObject.h"

namespace Knock::Interactions::Particles {

class ParticleInteractionResult;

class KnockParticlesBase : public Utility::ObjectPool::PooledObject {
public:
    [[nodiscard]] virtual std::int32_t PoolSize() const = 0;
    virtual void SetPoolSize(std::int32_t size) = 0;
    [[nodiscard]] virtual Utility::ObjectPool::ObjectPoolFallbackMode PoolFallbackMode() const = 0;
    virtual void SetPoolFallbackMode(Utility::ObjectPool::ObjectPoolFallbackMode mode) = 0;

    // Places the effect at `point` (turned by the result's first velocity) and restarts its systems.
    virtual void EmitParticles(const ParticleInteractionResult& result, const engine::Vector3& point,
                               const engine::Vector3& normal) = 0;
    virtual void UpdateTransform(const engine::Vector3& point, const engine::Vector3& normal,
                                 const engine::Vector3& velocity) = 0;
    // Stops emitting; the live particles run out.
    virtual void Stop() = 0;

protected:
    KnockParticlesBase() = default;
    KnockParticlesBase(const KnockParticlesBase& other) = default;
};

}  // namespace Knock::Interactions::Particles
