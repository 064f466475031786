#pragma once
// Builds a flying petard from a petard of the box: a copy with a body and a convex collider of its model's
// mesh, held by the hand until it is thrown, with its burning wick; and the blast effect.

#include <memory>

#include "engine/math/Types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace MainGame::Character {

struct PetardsConfig;
struct PetardTransformData;
class Petard;

class PetardFactory {
public:
    PetardFactory(std::shared_ptr<const PetardsConfig> config, engine::Transform* itemPoint);

    // The copy of the slot's petard at its world pose, on the layer "Projectile", kinematic until pushed,
    // parented to the item point with its wick under it. Null (with an error) when the slot has no petard.
    Petard* Create(const PetardTransformData& petardData);
    // Null when the config names no effect.
    engine::GameObject* CreateWickParticle(const engine::Vector3& position,
                                           const engine::Quaternion& rotation);
    engine::GameObject* CreateExplosionParticle(const engine::Vector3& position,
                                                const engine::Quaternion& rotation);

private:
    std::shared_ptr<const PetardsConfig> _config;
    engine::Transform* _itemPoint;
};

}  // namespace MainGame::Character
