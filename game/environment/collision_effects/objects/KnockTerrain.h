#pragma once
// A terrain as a collision-effects object: the materials at a point follow the terrain's layer weights there.

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Terrain.h"
#include "engine/scene/Ref.h"
#include "game/environment/collision_effects/objects/KnockObject.h"

namespace Knock::Objects {

class KnockTerrain final : public KnockObjectBase {
public:
    HUSH_CLONABLE(KnockTerrain)
    // Added to an object, it takes that object's terrain, as the editor does when the component is added.
    KnockTerrain() { Reset(); }
    KnockTerrain(const KnockTerrain& other) = default;

    [[nodiscard]] engine::Terrain* Terrain() const { return _terrain.Get(); }
    void SetTerrain(engine::Terrain* terrain) { _terrain = terrain; }
    // One material per terrain layer, in layer order.
    [[nodiscard]] const std::vector<std::shared_ptr<const Materials::KnockMaterialBase>>& TerrainMaterials()
        const {
        return _terrainMaterials;
    }
    void SetTerrainMaterials(std::vector<std::shared_ptr<const Materials::KnockMaterialBase>> materials) {
        _terrainMaterials = std::move(materials);
        _compositionBuffer.assign(_terrainMaterials.size(), {});
    }
    [[nodiscard]] bool HasTerrain() const { return _hasTerrain; }

    // Caches the terrain's alpha maps and sizes the composition buffer to the material list (also on Awake).
    void RefreshCachedAlphamaps();
    // Pads the material list with empty entries to the terrain's layer count, or cuts it from the end.
    void SyncTerrainLayersAndMaterialsList();
    // Takes the terrain of its own object.
    void Reset();

    // The layers' materials at the point's cell, largest share first; shares are each weight over the sum of
    // the weights returned (all zero when that sum is 0).
    int GetMaterialCompositionNonAlloc(const engine::Vector3& point,
                                       std::span<Data::KnockMaterialComposition> results) override;
    // The material of the heaviest layer at the point's cell (the first of equal maxima); null when every
    // weight there is zero.
    [[nodiscard]] const Materials::IKnockMaterial* GetPrimaryMaterial(const engine::Vector3& point) override;
    // The first terrain material, or null.
    [[nodiscard]] const Materials::IKnockMaterial* GetPrimaryMaterial() override;

    // The base's fields, "_terrain" (a Terrain), "_terrainMaterials" (KnockMaterial asset paths).
    static void Describe(engine::Fields<KnockTerrain>& f);

protected:
    void Awake() override;

private:
    // The alpha-map cell of a world point, clamped into the maps.
    void CellOf(const engine::Vector3& point, int& x, int& z) const;

    engine::Ref<engine::Terrain> _terrain;
    std::vector<std::shared_ptr<const Materials::KnockMaterialBase>> _terrainMaterials;
    engine::Alphamaps _alphamaps;
    std::vector<Data::KnockMaterialComposition> _compositionBuffer;
    bool _hasTerrain = false;
};

}  // namespace Knock::Objects
