/*
 * Finds or makes the pool for a decal template, takes a copy from it and places that copy at the
 * contact.
 */
#include "game/environment/collision_effects/interactions/decals/KnockDecalPool.h"

#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"

namespace Knock::Interactions::Decals {

KnockDecalPool* KnockDecalPool::GetOrCreate(KnockDecalBase* templateDecal) {
    if (!templateDecal) return nullptr;
    KnockDecalPool* pool = nullptr;
    if (!PoolGroup().GetOrCreatePool(templateDecal, templateDecal->PoolSize(),
                                     templateDecal->PoolFallbackMode(), pool))
        return nullptr;
    return pool;
}

KnockDecalBase* KnockDecalPool::CreateDecal(const DecalInteractionResult& result,
                                            const engine::Vector3& point, const engine::Vector3& normal) {
    // Looked up on each call, so the first contact makes the pool if Preload has not.
    KnockDecalPool* pool = GetOrCreate(result.DecalTemplate());
    if (!pool) return nullptr;
    KnockDecalBase* decal = nullptr;
    if (!pool->GetObject(0, decal)) return nullptr;
    // Setup must follow the hand-out, which first wakes the copy (storing the scale that setup
    // restores) and takes it off any old manager's list; the other way round, a fresh attachment
    // would be lost.
    decal->SetupDecal(result, point, normal);
    return decal;
}

void KnockDecalPool::ReturnAllDecalsToPools() {
    PoolGroup().ReturnAllObjectsToPools();
}

}  // namespace Knock::Interactions::Decals
