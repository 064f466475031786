#pragma once
// The interaction kind that emits particles at a contact: a burst for a collision; for a slide or a roll a
// looping effect that follows the contact, or bursts at an interval.
//
// Content (asset "KnockParticleInteraction"): "_minimumVelocity" (2), "_collisionNormalInfluence" (1),
// "_particlePrefab" (a template whose root has a KnockParticles), "_isParticleLooped" (false),
// "_emissionInterval" ({"Min": 0.2, "Max": 0.3}), "_emissionIntervalType" ("Time"), "_emitOnCollision"
// (true),
// "_emitOnSlide" (false), "_emitOnRoll" (false).

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/data/Range.h"
#include "game/environment/collision_effects/interactions/KnockInteraction.h"
#include "game/environment/collision_effects/interactions/particles/AlignmentAxisUtilities.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlesBase.h"

namespace Knock::Interactions::Particles {

class KnockParticleInteraction final : public KnockInteractionBase {
public:
    static void Describe(engine::Fields<KnockParticleInteraction>& f) {
        f.Field("_minimumVelocity", &KnockParticleInteraction::_minimumVelocity)
            .Field("_collisionNormalInfluence", &KnockParticleInteraction::_collisionNormalInfluence)
            .Asset("_particlePrefab", &KnockParticleInteraction::_particlePrefab)
            .Field("_isParticleLooped", &KnockParticleInteraction::_isParticleLooped)
            .Field("_emissionInterval", &KnockParticleInteraction::_emissionInterval)
            .Field("_emissionIntervalType", &KnockParticleInteraction::_emissionIntervalType)
            .Field("_emitOnCollision", &KnockParticleInteraction::_emitOnCollision)
            .Field("_emitOnSlide", &KnockParticleInteraction::_emitOnSlide)
            .Field("_emitOnRoll", &KnockParticleInteraction::_emitOnRoll);
    }

    // A result from the "ParticleInteractionResult" class pool, or null: intensity below the minimum, a new
    // continuous contact with every slot taken, or a contact type this asset does not emit for.
    [[nodiscard]] IInteractionResult* GetInteractionResult(const Data::InteractionData& data) const override;
    // Makes the particle pool of the template and the result class pool.
    void Preload() const override;

    // The live template the pooled copies are made from: the one set by SetParticlePrefab, else the one
    // built from "_particlePrefab" (once).
    [[nodiscard]] KnockParticlesBase* ParticlePrefab() const;
    void SetParticlePrefab(KnockParticlesBase* prefab) { _livePrefab = prefab; }
    void SetParticlePrefab(std::shared_ptr<const engine::ObjectTemplate> prefab) {
        _particlePrefab = std::move(prefab);
        _livePrefab.Reset();
    }

    void SetMinimumVelocity(float velocity) { _minimumVelocity = velocity; }
    void SetCollisionNormalInfluence(float influence) { _collisionNormalInfluence = influence; }
    void SetIsParticleLooped(bool looped) { _isParticleLooped = looped; }
    void SetEmissionInterval(Utility::Range interval) { _emissionInterval = interval; }
    void SetEmissionIntervalType(InteractionIntervalType type) { _emissionIntervalType = type; }
    void SetEmitOnCollision(bool emit) { _emitOnCollision = emit; }
    void SetEmitOnSlide(bool emit) { _emitOnSlide = emit; }
    void SetEmitOnRoll(bool emit) { _emitOnRoll = emit; }

private:
    float _minimumVelocity = 2;
    float _collisionNormalInfluence = 1;
    std::shared_ptr<const engine::ObjectTemplate> _particlePrefab;
    bool _isParticleLooped = false;
    Utility::Range _emissionInterval{0.2f, 0.3f};
    InteractionIntervalType _emissionIntervalType = InteractionIntervalType::Time;
    bool _emitOnCollision = true;
    bool _emitOnSlide = false;
    bool _emitOnRoll = false;

    // Resolved on first use; the asset itself is shared and const.
    mutable engine::Ref<KnockParticlesBase> _livePrefab;
};

}  // namespace Knock::Interactions::Particles
