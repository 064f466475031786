#pragma once
// The firecrackers' numbers and effects, one asset for the whole game. Designer data.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"

namespace MainGame::Character {

struct PetardsConfig {
    std::shared_ptr<const engine::ObjectTemplate> ExplosionParticlePrefab;
    // Travels with a flying petard.
    std::shared_ptr<const engine::ObjectTemplate> WickParticlePrefab;
    float ExplosionDelay = 0;  // seconds from the push to the blast
    float PushForce = 0;       // along the camera's forward, as a force
    float LaunchDistance = 0;  // metres the petard slides out of the box along its own up
    float LaunchDuration = 0;
    float ParticleLifeTime = 0;       // seconds a blast effect lives
    float HideAnimationDuration = 0;  // the box's raise, and its lowering

    static void Describe(engine::Fields<PetardsConfig>& f) {
        f.Asset("ExplosionParticlePrefab", &PetardsConfig::ExplosionParticlePrefab)
            .Asset("WickParticlePrefab", &PetardsConfig::WickParticlePrefab)
            .Field("ExplosionDelay", &PetardsConfig::ExplosionDelay)
            .Field("PushForce", &PetardsConfig::PushForce)
            .Field("LaunchDistance", &PetardsConfig::LaunchDistance)
            .Field("LaunchDuration", &PetardsConfig::LaunchDuration)
            .Field("ParticleLifeTime", &PetardsConfig::ParticleLifeTime)
            .Field("HideAnimationDuration", &PetardsConfig::HideAnimationDuration);
    }
};

}  // namespace MainGame::Character
