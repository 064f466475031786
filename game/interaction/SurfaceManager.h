#pragma once
// The step-surface lookup of the antagonist's object template: which surface a downward ray struck, for the
// antagonist's step sounds. A struck collider's tag picks the surface; anything else is the common one
// (the struck part of a mesh as a surface of its own comes later).
//
//   {"type": "SurfaceManager", "_layerMask": 1, "_debugMode": false,
//    "_commonSurface": {"name": "Ground", "_stepsSounds": ["Audio/Step"]},
//    "_surfaces": [{"name": "Wood", "_tag": "Wood", "_stepsSounds": ["Audio/WoodStep"]}]}
// `_layerMask`: the layers the downward surface ray may hit (a bit per layer). `_debugMode` logs the name
// of each surface looked up.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/interaction/SurfaceData.h"

namespace engine {
struct RaycastHit;
class Transform;
}  // namespace engine

namespace MainGame::Environment {

class SurfaceManager final : public engine::Behaviour {
public:
    HUSH_CLONABLE(SurfaceManager)
    static void Describe(engine::Fields<SurfaceManager>& f) {
        f.Field("_layerMask", &SurfaceManager::_layerMask)
            .Field("_debugMode", &SurfaceManager::_debugMode)
            .Field("_commonSurface", &SurfaceManager::_commonSurface)
            .Field("_surfaces", &SurfaceManager::_surfaces);
    }

    static constexpr float DownRayLength = 25;

    [[nodiscard]] std::int32_t LayerMask() const { return _layerMask; }
    [[nodiscard]] const SurfaceData& CommonSurface() const { return _commonSurface; }

    // The surface under `transform`: a ray from its position straight down, at most DownRayLength, against
    // _layerMask (triggers as the physics settings say). Logs the surface's name in debug mode.
    const SurfaceData& GetDownSurface(const engine::Transform& transform) const;
    // The common surface without a hit or a collider; else the first surface whose tag is the collider's,
    // the common one when none is.
    [[nodiscard]] const SurfaceData& GetSurface(const std::optional<engine::RaycastHit>& hit) const;

private:
    std::int32_t _layerMask = 0;
    bool _debugMode = false;
    SurfaceData _commonSurface;
    std::vector<SurfaceData> _surfaces;
};

}  // namespace MainGame::Environment
