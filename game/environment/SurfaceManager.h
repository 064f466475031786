#pragma once
// The surface lookup (an asset, "type": "SurfaceManager"): which surface a ray or a contact struck, for
// footsteps and landings, and which collision-effects tags stand for it. One asset is shared by the
// characters' bindings and the collision triggers.
//
//   {"type": "SurfaceManager", "_layerMask": 1, "_debugMode": false,
//    "_commonSurface": "Surfaces/Ground", "_commonMaterial": "Knock/Materials/Stone",
//    "_surfaces": ["Surfaces/Wood", "Surfaces/Cloth"],
//    "_surfacesTags": [{"surface": "Surfaces/Wood", "material": "Knock/Materials/Wood"},
//                      {"surface": "Surfaces/Cloth", "material": "Knock/Materials/Cloth"}]}
//
// A struck collider's surface is, first, the surface whose material the collider's physics material maps
// to in the collision-effects manager (the last such entry of `_surfacesTags`); else, for a mesh collider
// with a readable mesh and a renderer, the first of `_surfaces` that shows at the struck texture spot;
// else the common surface. `_surfacesTags` names each surface once. `_debugMode` logs the surfaces found.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "game/environment/SurfaceData.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"

namespace engine {
struct Collision;
struct RaycastHit;
class Transform;
}  // namespace engine

namespace MainGame::Environment {

// Which collision-effects material stands for a surface.
struct SurfaceTag {
    std::shared_ptr<const SurfaceData> surface;
    std::shared_ptr<const Knock::Materials::KnockMaterial> material;

    static void Describe(engine::Fields<SurfaceTag>& f) {
        f.Asset("surface", &SurfaceTag::surface).Asset("material", &SurfaceTag::material);
    }
};

class SurfaceManager {
public:
    static void Describe(engine::Fields<SurfaceManager>& f) {
        f.Field("_layerMask", &SurfaceManager::_layerMask)
            .Field("_debugMode", &SurfaceManager::_debugMode)
            .Asset("_commonSurface", &SurfaceManager::_commonSurface)
            .Asset("_commonMaterial", &SurfaceManager::_commonMaterial)
            .Asset("_surfaces", &SurfaceManager::_surfaces)
            .Field("_surfacesTags", &SurfaceManager::_surfacesTags);
    }
    // Refuses a surface named twice in `_surfacesTags`, or an entry without a surface or a material.
    void CheckContent(engine::FieldReader& reader) const;

    static constexpr float RayLength = 25;
    // The layer a tag-mask ray never hits.
    static constexpr const char* PushLayer = "Push";
    // The tag-mask ray starts this far out along the contact normal.
    static constexpr float ContactRayOffset = 0.05f;

    SurfaceManager() = default;
    SurfaceManager(std::int32_t layerMask, std::shared_ptr<const SurfaceData> commonSurface,
                   std::vector<std::shared_ptr<const SurfaceData>> surfaces = {},
                   std::vector<SurfaceTag> surfacesTags = {},
                   std::shared_ptr<const Knock::Materials::KnockMaterial> commonMaterial = nullptr,
                   bool debugMode = false);

    [[nodiscard]] std::int32_t LayerMask() const { return _layerMask; }
    [[nodiscard]] bool DebugMode() const { return _debugMode; }
    // The fallback surface; an empty one (no clips, no spots) when the asset names none.
    [[nodiscard]] const SurfaceData& CommonSurface() const;
    [[nodiscard]] const std::vector<SurfaceTag>& SurfacesTags() const { return _surfacesTags; }

    // The surface a ray struck (above); the common surface without a hit or a collider.
    [[nodiscard]] const SurfaceData& GetSurface(const std::optional<engine::RaycastHit>& hit) const;
    // The surface struck by a ray from `originPoint` along `direction`, at most RayLength, against
    // _layerMask. Logs its name in debug mode.
    const SurfaceData& GetSurface(const engine::Vector3& originPoint, const engine::Vector3& direction) const;
    // The surface under `objTransform`: the same, from its world position straight down.
    const SurfaceData& GetDownSurface(const engine::Transform& objTransform) const;

    // The tags of the surface at the collision's first contact: a ray from 0.05 out along the contact's
    // normal back against it, at most RayLength, on every layer but "Push"; the mask of the surface's
    // material in _surfacesTags, else of the common material. An empty mask without either (or without a
    // contact). In debug mode logs "{surface}, knock tag = {material}" and keeps the ray as point1, point2.
    Knock::TagLibrary::KnockTagMask GetKnockTagMask(const engine::Collision& collision) const;

    // The last tag-mask ray of debug mode: its start and 0.2 back along the normal from there.
    [[nodiscard]] engine::Vector3 Point1() const { return _point1; }
    [[nodiscard]] engine::Vector3 Point2() const { return _point2; }

private:
    [[nodiscard]] const SurfaceData* SurfaceByMaterial(const engine::RaycastHit& hit) const;
    [[nodiscard]] const SurfaceData* SurfaceByTextureSpot(const engine::RaycastHit& hit) const;
    [[nodiscard]] const Knock::Materials::KnockMaterial* MaterialOf(const SurfaceData& surface) const;

    std::vector<std::shared_ptr<const SurfaceData>> _surfaces;
    std::shared_ptr<const SurfaceData> _commonSurface;
    std::shared_ptr<const Knock::Materials::KnockMaterial> _commonMaterial;
    std::int32_t _layerMask = 0;
    std::vector<SurfaceTag> _surfacesTags;
    bool _debugMode = false;
    // Debug drawing state of a shared asset, not content.
    mutable engine::Vector3 _point1{0, 0, 0};
    mutable engine::Vector3 _point2{0, 0, 0};
};

}  // namespace MainGame::Environment
