#pragma once
// The numbers of the electric traps that the antagonist leaves behind: one per difficulty (the numbers) and
// one for the whole game (the trap's template). Designer data.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/ObjectTemplate.h"
#include "engine/core/Random.h"

namespace MainGame::Puzzles {

struct ElectricTrapsConfig {
    std::shared_ptr<const engine::ObjectTemplate> TrapPrefab;
    int MaxTraps = 0;               // most traps alive at once
    float MinSpawnTime = 0;         // seconds between two traps, lower bound
    float MaxSpawnTime = 0;         // and upper bound
    float TouchEffectDuration = 0;  // seconds of slow-down after a shock
    float MinDistanceBetweenTraps = 5;

    static void Describe(engine::Fields<ElectricTrapsConfig>& f) {
        f.Asset("TrapPrefab", &ElectricTrapsConfig::TrapPrefab)
            .Field("MaxTraps", &ElectricTrapsConfig::MaxTraps)
            .Field("MinSpawnTime", &ElectricTrapsConfig::MinSpawnTime)
            .Field("MaxSpawnTime", &ElectricTrapsConfig::MaxSpawnTime)
            .Field("TouchEffectDuration", &ElectricTrapsConfig::TouchEffectDuration)
            .Field("MinDistanceBetweenTraps", &ElectricTrapsConfig::MinDistanceBetweenTraps);
    }

    // A new draw on every call, both bounds included.
    [[nodiscard]] float GetRandomSpawnTime() const {
        return engine::Random::Range(MinSpawnTime, MaxSpawnTime);
    }
};

}  // namespace MainGame::Puzzles
