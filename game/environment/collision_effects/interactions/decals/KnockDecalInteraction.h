#pragma once
// The interaction kind that leaves decals on the touched surface: one for a collision; for a slide or a roll
// a trail at a distance or time interval.
//
// Content (asset "KnockDecalInteraction"): "_minimumVelocity" (2), "_collisionNormalInfluence" (1),
// "_decalPrefab" (a template whose root has a KnockDecal), "_creationInterval" ({"Min": 0.5, "Max": 0.5}),
// "_creationIntervalType" ("Distance"), "_createOnCollision" (true), "_createOnSlide" (false),
// "_createOnRoll" (false).

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/Range.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/interactions/decals/KnockDecalBase.h"
#include "game/environment/collision_effects/interactions/particles/AlignmentAxisUtilities.h"

namespace Knock::Interactions::Decals {

class KnockDecalInteraction final : public KnockInteractionBase {
public:
    static void Describe(engine::Fields<KnockDecalInteraction>& f) {
        f.Field("_minimumVelocity", &KnockDecalInteraction::_minimumVelocity)
            .Field("_collisionNormalInfluence", &KnockDecalInteraction::_collisionNormalInfluence)
            .Asset("_decalPrefab", &KnockDecalInteraction::_decalPrefab)
            .Field("_creationInterval", &KnockDecalInteraction::_creationInterval)
            .Field("_creationIntervalType", &KnockDecalInteraction::_creationIntervalType)
            .Field("_createOnCollision", &KnockDecalInteraction::_createOnCollision)
            .Field("_createOnSlide", &KnockDecalInteraction::_createOnSlide)
            .Field("_createOnRoll", &KnockDecalInteraction::_createOnRoll);
    }

    // A result from the "DecalInteractionResult" class pool, or null: intensity below the minimum, a new
    // continuous contact with every slot taken, or a contact type this asset makes no decals for.
    [[nodiscard]] IInteractionResult* GetInteractionResult(const Data::InteractionData& data) const override;
    // Makes the decal pool of the template and the result class pool.
    void Preload() const override;

    // The live template the pooled copies are made from: the one set by SetDecalPrefab, else the one built
    // from "_decalPrefab" (once).
    [[nodiscard]] KnockDecalBase* DecalPrefab() const;
    void SetDecalPrefab(KnockDecalBase* prefab) { _livePrefab = prefab; }
    void SetDecalPrefab(std::shared_ptr<const engine::ObjectTemplate> prefab) {
        _decalPrefab = std::move(prefab);
        _livePrefab.Reset();
    }

    void SetMinimumVelocity(float velocity) { _minimumVelocity = velocity; }
    void SetCollisionNormalInfluence(float influence) { _collisionNormalInfluence = influence; }
    void SetCreationInterval(Utility::Range interval) { _creationInterval = interval; }
    void SetCreationIntervalType(InteractionIntervalType type) { _creationIntervalType = type; }
    void SetCreateOnCollision(bool create) { _createOnCollision = create; }
    void SetCreateOnSlide(bool create) { _createOnSlide = create; }
    void SetCreateOnRoll(bool create) { _createOnRoll = create; }

private:
    float _minimumVelocity = 2;
    float _collisionNormalInfluence = 1;
    std::shared_ptr<const engine::ObjectTemplate> _decalPrefab;
    Utility::Range _creationInterval{0.5f, 0.5f};
    InteractionIntervalType _creationIntervalType = InteractionIntervalType::Distance;
    bool _createOnCollision = true;
    bool _createOnSlide = false;
    bool _createOnRoll = false;

    // Resolved on first use; the asset itself is shared and const.
    mutable engine::Ref<KnockDecalBase> _livePrefab;
};

}  // namespace Knock::Interactions::Decals
