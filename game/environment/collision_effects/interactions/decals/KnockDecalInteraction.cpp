#include "game/environment/collision_effects/interactions/decals/KnockDecalInteraction.h"

#include "game/environment/collision_effects/interactions/decals/DecalInteractionResult.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalPool.h"
#include "game/environment/collision_effects/manager/KnockInteractionUtilities.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"
#include "game/environment/collision_effects/pools/PoolTemplates.h"

namespace Knock::Interactions::Decals {

KnockDecalBase* KnockDecalInteraction::DecalPrefab() const {
    if (!_livePrefab && _decalPrefab)
        _livePrefab = Utility::ObjectPool::PoolTemplates::Resolve<KnockDecalBase>(_decalPrefab);
    return _livePrefab.Get();
}

IInteractionResult* KnockDecalInteraction::GetInteractionResult(const Data::InteractionData& data) const {
    if (KnockInteractionUtilities::GetCollisionIntensity(data, _collisionNormalInfluence) < _minimumVelocity)
        return nullptr;
    std::uint64_t key = 0;
    if (!KnockInteractionUtilities::GetKeyAndValidate(data, *this, key)) return nullptr;
    switch (data.InteractionType) {
        case Data::InteractionData::InteractionTypeCollision:
            if (!_createOnCollision) return nullptr;
            break;
        case Data::InteractionData::InteractionTypeSlide:
            if (!_createOnSlide) return nullptr;
            break;
        case Data::InteractionData::InteractionTypeRoll:
            if (!_createOnRoll) return nullptr;
            break;
        default:
            return nullptr;
    }
    DecalInteractionResult* result = nullptr;
    if (!KnockManagerInstance::TryGetInteractionResultFromPool(DecalInteractionResult::PoolKey, result))
        return nullptr;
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
