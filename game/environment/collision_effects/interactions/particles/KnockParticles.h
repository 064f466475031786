/*
 * Declares the effect a particle pool hands out for a contact. Content fills its four settings
 * through Describe, and the accessors let other code read or replace them. A
 * ParticleInteractionResult drives it through the base interface: an emission first, then
 * UpdateTransform for each report of a looping contact, and Stop when a slide or roll ends.
 */
#pragma once
// The pooled particle effect over every particle system of its hierarchy. Once in use and no system has a
// live particle left, it goes back to its pool by itself.
//
// Content ("type": "KnockParticles"): "_rotationMode" ("AlignToNormal"), "_axis" ("ZUp"), "_poolSize" (50),
// "_poolFallbackMode" ("LowerPriority").

#include <cstdint>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/interactions/particles/AlignmentAxisUtilities.h"
#include "game/environment/collision_effects/interactions/particles/KnockParticlesBase.h"

namespace Knock::Interactions::Particles {

// Content spells a mode by its name, and the names are listed separately below, so a new mode has
// to be added in both places.
enum class ParticleRotationMode {
    AlignToNormal = 0,
    AlignToVelocity = 1,
    AlignToNormalAndVelocity = 2,
    NoRotation = 3,
};
HUSH_ENUM_NAMES(ParticleRotationMode, AlignToNormal, AlignToVelocity, AlignToNormalAndVelocity, NoRotation)

class KnockParticles final : public KnockParticlesBase {
public:
    // Declaring a copy constructor suppresses the implicit default one, so it is asked for
    // explicitly.
    KnockParticles() = default;
    // A copy finds its own systems when it wakes.
    KnockParticles(const KnockParticles& other);
    HUSH_CLONABLE(KnockParticles)

    static void Describe(engine::Fields<KnockParticles>& f) {
        // The strings are what content files use; a member can be renamed freely as long as its
        // string stays the same.
        f.Field("_rotationMode", &KnockParticles::_rotationMode)
            .Field("_axis", &KnockParticles::_axis)
            .Field("_poolSize", &KnockParticles::_poolSize)
            .Field("_poolFallbackMode", &KnockParticles::_poolFallbackMode);
    }

    [[nodiscard]] std::int32_t PoolSize() const override { return _poolSize; }
    // Changes only the stored number; no pool is resized here.
    void SetPoolSize(std::int32_t size) override { _poolSize = size; }
    [[nodiscard]] Utility::ObjectPool::ObjectPoolFallbackMode PoolFallbackMode() const override {
        return _poolFallbackMode;
    }
    void SetPoolFallbackMode(Utility::ObjectPool::ObjectPoolFallbackMode mode) override {
        _poolFallbackMode = mode;
    }

    [[nodiscard]] ParticleRotationMode RotationMode() const { return _rotationMode; }
    void SetRotationMode(ParticleRotationMode mode) { _rotationMode = mode; }
    [[nodiscard]] AlignmentAxis Axis() const { return _axis; }
    void SetAxis(AlignmentAxis axis) { _axis = axis; }

    void EmitParticles(const ParticleInteractionResult& result, const engine::Vector3& point,
                       const engine::Vector3& normal) override;
    // Takes the velocity as an argument because a following effect needs that of the current
    // report, whereas EmitParticles gets the result and can read its data.
    void UpdateTransform(const engine::Vector3& point, const engine::Vector3& normal,
                         const engine::Vector3& velocity) override;
    void Stop() override;

protected:
    void Awake() override;
    void Update() override;

private:
    void CollectSystems();

    ParticleRotationMode _rotationMode = ParticleRotationMode::AlignToNormal;
    AlignmentAxis _axis = AlignmentAxis::ZUp;
    std::int32_t _poolSize = 50;
    Utility::ObjectPool::ObjectPoolFallbackMode _poolFallbackMode =
        Utility::ObjectPool::ObjectPoolFallbackMode::LowerPriority;

    // Belongs to this instance alone: copied entries would make a clone drive the systems of the
    // object it was cloned from.
    std::vector<engine::Ref<engine::ParticleSystem>> _systems;
    // An empty list cannot tell "not searched yet" from "searched and found none", so this is kept
    // as a separate flag.
    bool _collected = false;
};

}  // namespace Knock::Interactions::Particles
