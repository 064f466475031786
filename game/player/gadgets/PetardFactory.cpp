/*
 * Turns a model of the petard box into an independent projectile and spawns its effects. Create
 * copies the model where it stands, adds the Petard component, a kinematic body and a hull built
 * from the rendered mesh, then hangs the copy on the item point and the burning wick on the copy.
 * The box's own model is only read, so the same slot can be launched again. Effects are optional:
 * a config without a prefab gives null, and the petard works without it.
 */
#include "game/player/gadgets/PetardFactory.h"

#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/player/gadgets/Petard.h"
#include "game/player/gadgets/PetardsConfig.h"
#include "game/player/gadgets/PetardsLauncher.h"

namespace MainGame::Character {

namespace {

// The collider's hull: the model's mesh (its asset, else its primitive) in the object's own space, placed
// as the renderer places it.
void AddMeshCollider(engine::GameObject& copy) {
    auto& collider = copy.AddComponent<engine::MeshCollider>();
    // A moving rigid body needs a convex shape; general triangle mesh colliders are meant for
    // static or kinematic objects.
    collider.SetConvex(true);
    // On either error below the collider stays on the copy without a mesh, and Create still
    // returns the petard.
    const engine::Renderer* renderer = copy.GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("The petard " + copy.name() + " has no MeshRenderer to shape its collider");
        return;
    }
    const engine::MeshData mesh =
        renderer->meshAsset() ? renderer->meshAsset()->data() : engine::BuildPrimitiveMesh(renderer->mesh());
    if (mesh.positions.empty()) {
        engine::Log::Error("The petard " + copy.name() + " has no mesh to shape its collider");
        return;
    }
    // Each vertex is scaled by the renderer's size, then shifted by its centre: with size 2 on
    // every axis and centre (0, 1, 0), the point (0.5, 0.5, 0.5) becomes (1, 2, 1). The order of
    // vertices is kept, so the mesh's indices stay valid as they are.
    std::vector<engine::Vector3> vertices;
    vertices.reserve(mesh.positions.size());
    for (const auto& p : mesh.positions)
        vertices.push_back(renderer->meshCenter() + p * renderer->meshSize());
    collider.SetMesh(std::move(vertices), std::vector<int>(mesh.indices.begin(), mesh.indices.end()));
}

}  // namespace

PetardFactory::PetardFactory(std::shared_ptr<const PetardsConfig> config, engine::Transform* itemPoint)
    : _config(engine::NotNull(std::move(config), "config")), _itemPoint(itemPoint) {}

Petard* PetardFactory::Create(const PetardTransformData& petardData) {
    const engine::Transform* model = petardData.Transform.Get();
    if (!model) {
        engine::Log::Error("A petard of the box has no model to launch");
        return nullptr;
    }
    // Uses the model's world pose, so the copy appears exactly over the one in the box, wherever
    // the hand holds it.
    engine::GameObject& copy = engine::Instantiate(model->gameObject(), model->position(), model->rotation());
    auto& petard = copy.AddComponent<Petard>();
    auto& body = copy.AddComponent<engine::Rigidbody>();
    // Kinematic from the start, or gravity would pull the petard away while the launch tween is
    // still sliding it out.
    body.SetIsKinematic(true);
    body.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    body.SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    AddMeshCollider(copy);
    // The box hides models at and above the charge count, and the launched index can be one of
    // them, so the copy is switched on explicitly.
    copy.SetActive(true);
    // A negative number means the project has no such layer; the copy then keeps the layer it has.
    const int projectile = engine::LayerMask::NameToLayer("Projectile");
    if (projectile >= 0) copy.SetLayer(projectile);
    petard.Initialize(body);
    // Keeps the world pose while making the copy follow the hand during the slide. WaitExplode
    // undoes this parenting before the push.
    copy.transform().SetParent(_itemPoint, true);
    if (const engine::Transform* wick = petardData.WickTransform.Get()) {
        // Placed at the wick point of the box's model, which the copy overlaps at this moment,
        // then parented to the copy so that it flies along and is destroyed with it.
        if (engine::GameObject* effect = CreateWickParticle(wick->position(), wick->rotation()))
            effect->transform().SetParent(&copy.transform(), true);
    }
    return &petard;
}

engine::GameObject* PetardFactory::CreateWickParticle(const engine::Vector3& position,
                                                      const engine::Quaternion& rotation) {
    if (!_config->WickParticlePrefab) return nullptr;
    return &engine::Content::Instantiate(*_config->WickParticlePrefab, position, rotation);
}

engine::GameObject* PetardFactory::CreateExplosionParticle(const engine::Vector3& position,
                                                           const engine::Quaternion& rotation) {
    if (!_config->ExplosionParticlePrefab) return nullptr;
    return &engine::Content::Instantiate(*_config->ExplosionParticlePrefab, position, rotation);
}

}  // namespace MainGame::Character
