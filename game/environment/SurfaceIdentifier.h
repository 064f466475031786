#pragma once
// Editor data on a surface's object: which surface each of its render materials shows. Nothing in the game
// reads it; it is kept so that the content says it.
//
//   {"type": "SurfaceIdentifier", "_nonConvexMeshColliderEnabled": true,
//    "_surfaceInfo": {"SurfaceMaterial": "Materials/Floor", "SurfaceData": "Surfaces/Wood"},
//    "_surfaceInfos": [{"SurfaceMaterial": "Materials/Rug", "SurfaceData": "Surfaces/Cloth"}]}

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/environment/SurfaceData.h"

namespace MainGame::Environment {

struct SurfaceInfo {
    std::shared_ptr<const engine::Material> SurfaceMaterial;
    std::shared_ptr<const Environment::SurfaceData> SurfaceData;

    static void Describe(engine::Fields<SurfaceInfo>& f) {
        f.Asset("SurfaceMaterial", &SurfaceInfo::SurfaceMaterial)
            .Asset("SurfaceData", &SurfaceInfo::SurfaceData);
    }
};

class SurfaceIdentifier final : public engine::Behaviour {
public:
    HUSH_CLONABLE(SurfaceIdentifier)
    static void Describe(engine::Fields<SurfaceIdentifier>& f) {
        f.Field("_nonConvexMeshColliderEnabled", &SurfaceIdentifier::_nonConvexMeshColliderEnabled)
            .Field("_surfaceInfo", &SurfaceIdentifier::_surfaceInfo)
            .Field("_surfaceInfos", &SurfaceIdentifier::_surfaceInfos);
    }

    // The first of the list for a non-convex mesh collider (an empty one when the list is), else the single
    // one.
    [[nodiscard]] Environment::SurfaceInfo SurfaceInfo() const {
        if (!_nonConvexMeshColliderEnabled) return _surfaceInfo;
        return _surfaceInfos.empty() ? Environment::SurfaceInfo{} : _surfaceInfos.front();
    }
    [[nodiscard]] const std::vector<Environment::SurfaceInfo>& SurfaceInfos() const { return _surfaceInfos; }
    [[nodiscard]] bool NonConvexMeshColliderEnabled() const { return _nonConvexMeshColliderEnabled; }

private:
    bool _nonConvexMeshColliderEnabled = false;
    Environment::SurfaceInfo _surfaceInfo;
    std::vector<Environment::SurfaceInfo> _surfaceInfos;
};

}  // namespace MainGame::Environment
