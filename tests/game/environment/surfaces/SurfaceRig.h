#pragma once
// A floor for surface lookups: a 10 x 10 mesh at y = 0, two quads side by side (x < 0 and x > 0), each
// textured 0..1 across (u along x, v along z), as one sub-mesh or one each, with a renderer and a mesh
// collider; and a collision-effects manager that maps physics materials.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Types.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/environment/collision_effects/manager/KnockManager.h"
#include "game/environment/collision_effects/materials/KnockMaterial.h"
#include "support/World.h"

namespace surfaces_test {

using Materials = std::vector<std::shared_ptr<const engine::Material>>;

inline std::shared_ptr<const engine::Material> TexturedMaterial(
    std::shared_ptr<const engine::Texture> texture) {
    auto material = std::make_shared<engine::Material>();
    material->SetMainTexture(std::move(texture));
    return material;
}

inline std::shared_ptr<engine::Mesh> FloorMesh(bool twoSubMeshes, bool readable = true) {
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(
        {{-5, 0, -5}, {-5, 0, 5}, {0, 0, 5}, {0, 0, -5}, {0, 0, -5}, {0, 0, 5}, {5, 0, 5}, {5, 0, -5}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}});
    const std::vector<int> left{0, 1, 2, 0, 2, 3};
    const std::vector<int> right{4, 5, 6, 4, 6, 7};
    if (twoSubMeshes) {
        mesh->SetSubMeshes({left, right});
    } else {
        std::vector<int> all = left;
        all.insert(all.end(), right.begin(), right.end());
        mesh->SetTriangles(all);
    }
    mesh->SetReadable(readable);
    return mesh;
}

// The texture coordinate of the floor's point (x, 0, z).
inline engine::Vector2 FloorUv(float x, float z) {
    return {x < 0 ? (x + 5) / 5 : x / 5, (z + 5) / 10};
}

class SurfaceRig {
public:
    // The floor: a mesh collider of `mesh`, a renderer of `materials` unless empty.
    engine::GameObject& Floor(std::shared_ptr<const engine::Mesh> mesh, Materials materials,
                              std::shared_ptr<const engine::PhysicMaterial> physicMaterial = nullptr) {
        auto& floor = world.Scene().CreateGameObject("Floor");
        auto& collider = floor.AddComponent<engine::MeshCollider>();
        collider.SetSharedMesh(std::move(mesh));
        collider.SetSharedMaterial(std::move(physicMaterial));
        if (!materials.empty())
            floor.AddComponent<engine::MeshRenderer>().SetSharedMaterials(std::move(materials));
        engine::Physics::SyncTransforms();
        return floor;
    }
    // A manager that maps `physic` to `knock`, mapping on unless told otherwise.
    Knock::KnockManager& Manager(std::vector<Knock::KnockPhysicMaterialMapping> map, bool useMapping = true) {
        auto& manager = world.Scene().CreateGameObject("Knock Manager").AddComponent<Knock::KnockManager>();
        manager.SetUseMaterialMapping(useMapping);
        manager.SetMaterialMaps(std::move(map), {});
        return manager;
    }

    hush_test::World world;
};

inline std::shared_ptr<Knock::Materials::KnockMaterial> KnockMaterial(const char* name, std::int32_t tags) {
    auto material = std::make_shared<Knock::Materials::KnockMaterial>();
    material->SetName(name);
    material->SetMaterialTagsMask(Knock::TagLibrary::KnockTagMask(tags));
    return material;
}

}  // namespace surfaces_test
