/*
 * Connects an interaction result to a live effect: the result's template selects the pool, the
 * pool supplies a copy, and the copy emits at the contact.
 */
#include "game/environment/collision_effects/interactions/particles/KnockParticlePool.h"

#include "game/environment/collision_effects/interactions/particles/ParticleInteractionResult.h"

namespace Knock::Interactions::Particles {

KnockParticlePool* KnockParticlePool::GetOrCreate(KnockParticlesBase* templateParticles) {
    // Must come before the template is asked for its size and fallback mode below.
    if (!templateParticles) return nullptr;
    KnockParticlePool* pool = nullptr;
    if (!PoolGroup().GetOrCreatePool(templateParticles, templateParticles->PoolSize(),
                                     templateParticles->PoolFallbackMode(), pool))
        return nullptr;
    return pool;
}

KnockParticlesBase* KnockParticlePool::EmitParticles(const ParticleInteractionResult& result,
                                                     const engine::Vector3& point,
                                                     const engine::Vector3& normal, std::int32_t priority) {
    KnockParticlePool* pool = GetOrCreate(result.ParticlesTemplate());
    if (!pool) return nullptr;
    KnockParticlesBase* particles = nullptr;
    // The caller's priority goes to the pool, which may refuse; callers must therefore expect null
    // even with a valid template.
    if (!pool->GetObject(priority, particles)) return nullptr;
    particles->EmitParticles(result, point, normal);
    return particles;
}

}  // namespace Knock::Interactions::Particles
