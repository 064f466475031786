/*
 * Answers which materials lie under a world point of a terrain, and in what shares, from cached
 * alpha maps. RefreshCachedAlphamaps, run on Awake, fills the cache and sets the flag that both
 * point queries check first. They then turn the point into a map cell and read one weight per
 * layer, layer i belonging to entry i of the material list. The composition query works in a
 * member buffer as long as that list, so its calls must not overlap.
 */
#include "game/environment/collision_effects/objects/KnockTerrain.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldReaders.h"
#include "engine/core/Log.h"

namespace Knock::Objects {

void KnockTerrain::Awake() {
    RefreshCachedAlphamaps();
}

void KnockTerrain::Reset() {
    _terrain = GetComponent<engine::Terrain>();
}

void KnockTerrain::RefreshCachedAlphamaps() {
    const auto* terrain = _terrain.Get();
    // Both point queries log an error and give nothing while this is false, so a failed refresh
    // turns them off even if older maps are still held.
    _hasTerrain = terrain && terrain->terrainData();
    if (!_hasTerrain) {
        engine::Log::Error(
            "Cannot refresh cached alphamaps for KnockTerrain " + name() + " because it has no TerrainData.",
            this);
        return;
    }
    const auto& data = *terrain->terrainData();
    const int resolution = data.alphamapResolution();
    _alphamaps = data.GetAlphamaps(0, 0, resolution, resolution);
    _compositionBuffer.assign(_terrainMaterials.size(), {});
}

void KnockTerrain::SyncTerrainLayersAndMaterialsList() {
    const auto* terrain = _terrain.Get();
    if (!terrain || !terrain->terrainData()) {
        engine::Log::Error("Cannot sync terrain layers and materials for KnockTerrain " + name() +
                               " because it has no TerrainData.",
                           this);
        return;
    }
    _terrainMaterials.resize(static_cast<std::size_t>(terrain->terrainData()->alphamapLayers()));
    _compositionBuffer.assign(_terrainMaterials.size(), {});
}

// Reads the terrain and its data unchecked, so callers test for them first. With r = 512 and a
// terrain 100 wide, an offset of 37.5 gives cell 192; an offset of 100 gives 512, clamped to 511,
// and points before the origin land in cell 0.
void KnockTerrain::CellOf(const engine::Vector3& point, int& x, int& z) const {
    const auto* terrain = _terrain.Get();
    const engine::Vector3 origin = terrain->GetPosition();
    const engine::Vector3 size = terrain->terrainData()->size();
    const int r = _alphamaps.GetLength(0);
    const auto cell = [r](float offset, float extent) {
        const int index = static_cast<int>(std::trunc(offset / extent * static_cast<float>(r)));
        // The inner max keeps the clamp bounds in order when the maps are empty and r is 0.
        return std::clamp(index, 0, std::max(0, r - 1));
    };
    x = cell(point.x - origin.x, size.x);
    z = cell(point.z - origin.z, size.z);
}

int KnockTerrain::GetMaterialCompositionNonAlloc(const engine::Vector3& point,
                                                 std::span<Data::KnockMaterialComposition> results) {
    if (!_hasTerrain || !_terrain) {
        engine::Log::Error(
            "Cannot get material composition for KnockTerrain " + name() + " because it has no TerrainData.",
            this);
        return 0;
    }
    int x = 0;
    int z = 0;
    CellOf(point, x, z);
    std::fill(_compositionBuffer.begin(), _compositionBuffer.end(), Data::KnockMaterialComposition{});
    const std::size_t count = std::min(results.size(), _compositionBuffer.size());
    // The material list and the maps can differ in layer count, so only indices valid in both are
    // read.
    const std::size_t layers =
        std::min(_compositionBuffer.size(), static_cast<std::size_t>(_alphamaps.layers));
    if (_alphamaps.height == 0) return 0;

    // Layers that share a material add up in that material's entry; the others keep their layer's place.
    for (std::size_t i = 0; i < layers; ++i) {
        const Materials::IKnockMaterial* material = _terrainMaterials[i].get();
        const float alpha = _alphamaps(z, x, static_cast<int>(i));
        bool merged = false;
        for (std::size_t j = 0; j < i && !merged; ++j) {
            if (_compositionBuffer[j].Material != material) continue;
            _compositionBuffer[j].CompositionValue += alpha;
            merged = true;
        }
        // Weights 0.3, 0.4, 0.3 for materials A, B, A leave 0.6, 0.4 and a blank entry, which
        // still counts towards the returned number if there is room.
        if (!merged) _compositionBuffer[i] = Data::KnockMaterialComposition{material, alpha};
    }
    // Sorted before the cut so that the heaviest entries are the ones returned; stable, so equal
    // weights keep their layer order.
    std::stable_sort(_compositionBuffer.begin(), _compositionBuffer.end(),
                     [](const auto& a, const auto& b) { return a.CompositionValue > b.CompositionValue; });

    // Shares of what is returned: a cut-off list still adds up to 1, and a cell without weight gives 0.
    float sum = 0;
    for (std::size_t j = 0; j < count; ++j) sum += _compositionBuffer[j].CompositionValue;
    for (std::size_t j = 0; j < count; ++j) {
        // With two slots for weights 0.5, 0.3 and 0.2 the sum is 0.8 and the shares are 0.625 and
        // 0.375.
        const float share =
            sum > 0 ? std::clamp(_compositionBuffer[j].CompositionValue / sum, 0.0f, 1.0f) : 0.0f;
        results[j] = Data::KnockMaterialComposition{_compositionBuffer[j].Material, share};
    }
    return static_cast<int>(count);
}

const Materials::IKnockMaterial* KnockTerrain::GetPrimaryMaterial(const engine::Vector3& point) {
    if (!_hasTerrain || !_terrain) {
        engine::Log::Error(
            "Cannot get primary material for KnockTerrain " + name() + " because it has no TerrainData.",
            this);
        return nullptr;
    }
    if (_alphamaps.height == 0) return nullptr;
    int x = 0;
    int z = 0;
    CellOf(point, x, z);
    const std::size_t layers =
        std::min(_terrainMaterials.size(), static_cast<std::size_t>(_alphamaps.layers));
    const Materials::IKnockMaterial* best = nullptr;
    float bestAlpha = 0;
    for (std::size_t i = 0; i < layers; ++i) {
        const float alpha = _alphamaps(z, x, static_cast<int>(i));
        // Strictly greater, starting from 0, so the first of equal layers wins and a cell without
        // weight gives null. Layers that share a material are not added up here.
        if (alpha > bestAlpha) {
            bestAlpha = alpha;
            best = _terrainMaterials[i].get();
        }
    }
    return best;
}

const Materials::IKnockMaterial* KnockTerrain::GetPrimaryMaterial() {
    return _terrainMaterials.empty() ? nullptr : _terrainMaterials.front().get();
}

void KnockTerrain::Describe(engine::Fields<KnockTerrain>& f) {
    f.Base<KnockObjectBase>()
        .Ref("_terrain", &KnockTerrain::_terrain)
        .Asset("_terrainMaterials", &KnockTerrain::_terrainMaterials);
}

}  // namespace Knock::Objects
