/*
 * Turns contact data into a pooled result that carries the decal template and the trail interval.
 * The effect gate decides first, and only then is a result taken from the class pool and filled.
 * Preload makes the decal pool and the result pool ahead of the first contact.
 */
#include "game/environment/collision_effects/interactions/decals/KnockDecalInteraction.h"

#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalPool.h"
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/pools/PoolTemplates.h"

namespace Knock::Interactions::Decals {

KnockDecalBase* KnockDecalInteraction::DecalPrefab() const {
    // Resolves only while no live template is held, so one set directly wins over the asset's;
    // with neither, the result is null.
    if (!_livePrefab && _decalPrefab)
        _livePrefab = Utility::ObjectPool::PoolTemplates::Resolve<KnockDecalBase>(_decalPrefab);
    return _livePrefab.Get();
}

IInteractionResult* KnockDecalInteraction::GetInteractionResult(const Data::InteractionData& data) const {
    std::uint64_t key = 0;
    // The gate fills in the key. It runs before the pool is asked, so a refused contact uses up no
    // result.
    if (!KnockInteractionUtilities::PassesEffectGate(data, *this, _collisionNormalInfluence, _minimumVelocity,
                                                     _createOnCollision, _createOnSlide, _createOnRoll, key))
        return nullptr;
    DecalInteractionResult* result = nullptr;
    if (!KnockManagerInstance::TryGetInteractionResultFromPool(DecalInteractionResult::PoolKey, result))
        return nullptr;
    // Pooled results are reused, so each of these values is written anew; one left out could carry
    // over from an earlier contact.
    result->SetKey(key);
    result->SetDecalTemplate(DecalPrefab());
    result->SetOriginalData(data);
    result->SetCreationInterval(_creationInterval);
    result->SetCreationIntervalType(_creationIntervalType);
    return result;
}

void KnockDecalInteraction::Preload() const {
    KnockDecalPool::GetOrCreate(DecalPrefab());
    KnockManagerInstance::CreateInteractionResultPool<DecalInteractionResult>(
        DecalInteractionResult::PoolKey);
}

}  // namespace Knock::Interactions::Decals
