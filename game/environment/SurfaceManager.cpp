/*
 * Finds which surface a ray or a contact struck and which collision tags stand for it. Both public
 * routes, the plain ray and the contact ray, end in the GetSurface that takes a hit, which tries
 * the physics material, then the texture spot, then the common surface. Results are references
 * into assets this object shares in owning, or to a static empty surface, so callers never get
 * null but must not outlive the manager with them.
 */
#include "game/environment/SurfaceManager.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/environment/collision_effects/manager/KnockManagerInstance.h"

namespace MainGame::Environment {

namespace {

// A function-local static, so the reference CommonSurface hands out stays valid after the call. It
// is in no list, so MaterialOf answers it with the common material.
const SurfaceData& EmptySurface() {
    static const SurfaceData empty;
    return empty;
}

// The sub-mesh holding triangle `triangleIndex` of the whole list, by its three corners in order; -1 when
// none does.
int SubMeshOf(const engine::Mesh& mesh, int triangleIndex) {
    const auto& all = mesh.triangles();
    if (triangleIndex < 0) return -1;
    // Three indices per triangle: triangle 5 has its corners at 15, 16 and 17 of the whole list.
    const auto first = static_cast<std::size_t>(triangleIndex) * 3;
    if (first + 2 >= all.size()) return -1;
    const auto a = all[first], b = all[first + 1], c = all[first + 2];
    for (int subMesh = 0; subMesh < mesh.subMeshCount(); ++subMesh) {
        const auto& triangles = mesh.GetTriangles(subMesh);
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // The corners must match in the same order, not just as a set. If two sub-meshes hold
            // the same triangle, the lower sub-mesh wins. The search walks the triangles one by
            // one, so its cost grows with the mesh.
            if (triangles[i] == a && triangles[i + 1] == b && triangles[i + 2] == c) return subMesh;
        }
    }
    return -1;
}

}  // namespace

SurfaceManager::SurfaceManager(std::int32_t layerMask, std::shared_ptr<const SurfaceData> commonSurface,
                               std::vector<std::shared_ptr<const SurfaceData>> surfaces,
                               std::vector<SurfaceTag> surfacesTags,
                               std::shared_ptr<const Knock::Materials::KnockMaterial> commonMaterial,
                               bool debugMode)
    : _surfaces(std::move(surfaces)),
      _commonSurface(std::move(commonSurface)),
      _commonMaterial(std::move(commonMaterial)),
      _layerMask(layerMask),
      _surfacesTags(std::move(surfacesTags)),
      _debugMode(debugMode) {}

void SurfaceManager::CheckContent(engine::FieldReader& reader) const {
    for (std::size_t i = 0; i < _surfacesTags.size(); ++i) {
        const SurfaceData* surface = _surfacesTags[i].surface.get();
        if (!surface) reader.Fail("_surfacesTags[" + std::to_string(i) + "] names no surface");
        if (!_surfacesTags[i].material)
            reader.Fail("_surfacesTags[" + std::to_string(i) + "] names no material");
        // Each entry is compared with those before it, by pointer and not by name. MaterialOf
        // stops at the first entry of a surface, so a second one would be ignored there, while
        // SurfaceByMaterial could still find it. A material may repeat.
        for (std::size_t j = 0; j < i; ++j) {
            if (_surfacesTags[j].surface.get() == surface) {
                reader.Fail("_surfacesTags names the surface \"" + surface->Name() + "\" twice");
            }
        }
    }
}

const SurfaceData& SurfaceManager::CommonSurface() const {
    return _commonSurface ? *_commonSurface : EmptySurface();
}

const SurfaceData& SurfaceManager::GetSurface(const std::optional<engine::RaycastHit>& hit) const {
    if (!hit || !hit->collider) return CommonSurface();
    if (const SurfaceData* surface = SurfaceByMaterial(*hit)) return *surface;
    if (const SurfaceData* surface = SurfaceByTextureSpot(*hit)) return *surface;
    return CommonSurface();
}

const SurfaceData* SurfaceManager::SurfaceByMaterial(const engine::RaycastHit& hit) const {
    const Knock::Materials::IKnockMaterial* mapped = nullptr;
    if (!Knock::KnockManagerInstance::TryGetKnockMaterialFromMapping(*hit.collider, mapped) || !mapped) {
        return nullptr;
    }
    const SurfaceData* candidate = nullptr;
    for (const SurfaceTag& entry : _surfacesTags) {
        // Compared as interface pointers, because the mapping hands out an IKnockMaterial. There
        // is no break, so a later entry with the same material replaces an earlier one.
        if (static_cast<const Knock::Materials::IKnockMaterial*>(entry.material.get()) == mapped) {
            candidate = entry.surface.get();
        }
    }
    // A match on the common surface counts as no match, so that the texture spot still gets its
    // chance to name something more specific; GetSurface falls back to the common surface anyway.
    return candidate == _commonSurface.get() ? nullptr : candidate;
}

const SurfaceData* SurfaceManager::SurfaceByTextureSpot(const engine::RaycastHit& hit) const {
    const auto* renderer = hit.collider->gameObject().GetComponent<engine::MeshRenderer>();
    const auto* meshCollider = dynamic_cast<const engine::MeshCollider*>(hit.collider);
    if (!renderer || !meshCollider || !meshCollider->sharedMesh()) return nullptr;
    const engine::Mesh& mesh = *meshCollider->sharedMesh();
    if (!mesh.isReadable()) {
        if (_debugMode) engine::Log::Warning("Mesh Read/Write enable is FALSE");
        return nullptr;
    }
    // The sub-mesh index doubles as the index of the renderer's material. A mesh may have more
    // sub-meshes than the renderer has materials, hence the upper check: sub-mesh 2 with two
    // materials finds nothing.
    const int materialIndex = SubMeshOf(mesh, hit.triangleIndex);
    if (materialIndex < 0 || materialIndex >= renderer->materialCount()) return nullptr;
    const auto& material = renderer->GetSharedMaterial(materialIndex);
    if (!material) return nullptr;
    const engine::Texture* texture = material->mainTexture().get();
    // List order decides when several surfaces claim the same spot. Empty entries are passed over.
    for (const auto& surface : _surfaces) {
        if (surface && surface->ContainsSpot(texture, hit.textureCoord.x, hit.textureCoord.y)) {
            return surface.get();
        }
    }
    return nullptr;
}

const SurfaceData& SurfaceManager::GetSurface(const engine::Vector3& originPoint,
                                              const engine::Vector3& direction) const {
    const SurfaceData& surface =
        GetSurface(engine::Physics::Raycast(originPoint, direction, RayLength, _layerMask));
    if (_debugMode) engine::Log::Info(surface.Name());
    return surface;
}

// The reach is RayLength from the transform's own position, so with ground 30 below it the answer
// is the common surface.
const SurfaceData& SurfaceManager::GetDownSurface(const engine::Transform& objTransform) const {
    return GetSurface(objTransform.position(), engine::Vector3(0, -1, 0));
}

// Matches by address, so `surface` has to be the very object an entry holds, not an equal copy.
// The result is null when no entry matches and there is no common material.
const Knock::Materials::KnockMaterial* SurfaceManager::MaterialOf(const SurfaceData& surface) const {
    for (const SurfaceTag& entry : _surfacesTags) {
        if (entry.surface.get() == &surface) return entry.material.get();
    }
    return _commonMaterial.get();
}

Knock::TagLibrary::KnockTagMask SurfaceManager::GetKnockTagMask(const engine::Collision& collision) const {
    if (collision.contacts.empty()) {
        return _commonMaterial ? _commonMaterial->MaterialTagsMask() : Knock::TagLibrary::KnockTagMask();
    }
    const engine::ContactPoint& contact = collision.contacts.front();
    // For a normal of (0, 1, 0), back is (0, -0.2, 0) and origin lies 0.05 above the contact
    // point, so the ray starts off the surface and runs down into it. Only the first contact is
    // used, whatever the others touch.
    const engine::Vector3 back = contact.normal * -0.2f;
    const engine::Vector3 origin = contact.point - back * 0.25f;
    // The complement of the one layer's mask; _layerMask plays no part here.
    const int layers = ~engine::LayerMask::GetMask({PushLayer});
    const SurfaceData& surface =
        GetSurface(engine::Physics::Raycast(origin, -contact.normal, RayLength, layers));
    const Knock::Materials::KnockMaterial* material = MaterialOf(surface);
    if (_debugMode) {
        engine::Log::Info(surface.Name() + ", knock tag = " + (material ? material->Name() : std::string()));
        // The drawn line is shorter than the ray: it ends 0.15 behind the contact point, while the
        // ray goes on to RayLength.
        _point1 = origin;
        _point2 = origin + back;
        engine::Debug::DrawLine(_point1, _point2, engine::Color{1, 0, 0, 1}, 10);
    }
    return material ? material->MaterialTagsMask() : Knock::TagLibrary::KnockTagMask();
}

}  // namespace MainGame::Environment
