#pragma once
// The pools of decals, one per decal template. Decals attached to objects of an unloaded scene die with
// them; each pool makes those copies again after every scene load.

#include "engine/math/Types.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalBase.h"
#include "game/environment/collision_effects/pools/ObjectPool.h"

namespace Knock::Interactions::Decals {

class KnockDecalPool final : public Utility::ObjectPool::GroupedObjectPool<KnockDecalPool, KnockDecalBase> {
public:
    // The pool for `templateDecal`, made with the template's own size and fallback mode when missing; null
    // without a template.
    static KnockDecalPool* GetOrCreate(KnockDecalBase* templateDecal);

    // A decal of the result's template, handed out with priority 0 and set up at `point`; null without a
    // template or when the pool refuses (with LowerPriority a full pool always refuses: busy decals hold 0
    // too).
    static KnockDecalBase* CreateDecal(const DecalInteractionResult& result, const engine::Vector3& point,
                                       const engine::Vector3& normal);

    // Every decal of every decal pool back in its pool.
    static void ReturnAllDecalsToPools();

protected:
    void Awake() override { RebuildAfterSceneLoads(); }
};

}  // namespace Knock::Interactions::Decals
