#pragma once
// The pools of particle effects, one per particle template.

#include <cstdint>

#include "engine/math/Types.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlesBase.h"
#include "game/environment/collision_effects/pools/ObjectPool.h"

namespace Knock::Interactions::Particles {

class KnockParticlePool final
    : public Utility::ObjectPool::GroupedObjectPool<KnockParticlePool, KnockParticlesBase> {
public:
    // The pool for `templateParticles`, made with the template's own size and fallback mode when missing;
    // null without a template.
    static KnockParticlePool* GetOrCreate(KnockParticlesBase* templateParticles);

    // An effect from the pool of the result's template, handed out with `priority` and emitting at `point`;
    // null without a template or when the pool refuses.
    static KnockParticlesBase* EmitParticles(const ParticleInteractionResult& result,
                                             const engine::Vector3& point, const engine::Vector3& normal,
                                             std::int32_t priority);
};

}  // namespace Knock::Interactions::Particles
