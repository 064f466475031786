/*
 * Decides whether a contact emits particles and, if so, fills a pooled result with the template,
 * the contact data and the loop and interval settings. Nothing is emitted here; the result carries
 * what KnockParticlePool later needs to pick a pool and emit. Preload makes both pools in advance.
 */
#include "game/environment/collision_effects/interactions/particles/KnockParticleInteraction.h"

#include "game/environment/collision_effects/interactions/particles/KnockParticlePool.h"
#include "game/environment/collision_effects/interactions/particles/ParticleInteractionResult.h"
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/pools/PoolTemplates.h"

namespace Knock::Interactions::Particles {

KnockParticlesBase* KnockParticleInteraction::ParticlePrefab() const {
    // The asset is resolved only while no live template is held, so later calls reuse the same one
    // and pooled copies share one source. Null when neither kind of template is set.
    if (!_livePrefab && _particlePrefab)
        _livePrefab = Utility::ObjectPool::PoolTemplates::Resolve<KnockParticlesBase>(_particlePrefab);
    return _livePrefab.Get();
}

IInteractionResult* KnockParticleInteraction::GetInteractionResult(const Data::InteractionData& data) const {
    std::uint64_t key = 0;
    // A refusal here comes before any result is taken, so there is nothing to give back.
    if (!KnockInteractionUtilities::PassesEffectGate(data, *this, _collisionNormalInfluence, _minimumVelocity,
                                                     _emitOnCollision, _emitOnSlide, _emitOnRoll, key))
        return nullptr;
    ParticleInteractionResult* result = nullptr;
    if (!KnockManagerInstance::TryGetInteractionResultFromPool(ParticleInteractionResult::PoolKey, result))
        return nullptr;
    result->SetKey(key);
    // May be null; the result is still returned, but KnockParticlePool::EmitParticles then emits
    // nothing.
    result->SetParticlesTemplate(ParticlePrefab());
    result->SetOriginalData(data);
    result->SetIsParticleLooped(_isParticleLooped);
    result->SetEmissionInterval(_emissionInterval);
    result->SetEmissionIntervalType(_emissionIntervalType);
    return result;
}

void KnockParticleInteraction::Preload() const {
    // Without a template this makes no particle pool, while the result pool below is still made.
    KnockParticlePool::GetOrCreate(ParticlePrefab());
    KnockManagerInstance::CreateInteractionResultPool<ParticleInteractionResult>(
        ParticleInteractionResult::PoolKey);
}

}  // namespace Knock::Interactions::Particles
