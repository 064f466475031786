/*
 * Decides from camera raycasts whether a held item can be let go where it is, and which way it
 * then flies. Push checks for a wall and either runs the caller's action at once or hands it to
 * MoveItemToPlayer, to run after the move. GetPushDirection is separate: Push does not call it,
 * and it measures from the item's position at the time of the call.
 */
#include "game/items/PushAim.h"

#include <utility>

#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"
#include "game/core/TransformPoint.h"
#include "game/items/Item.h"

namespace MainGame::Items {

// The two masks differ by "InvisibleWall": such a wall counts when testing whether the item is
// over a wall, but does not shorten the aim distance.
PushAim::PushAim(engine::Transform* itemsPoint, engine::Transform* cameraPoint, float aimDistance,
                 float raycastCoefficient, float additionalRayDistance)
    : _itemsPoint(itemsPoint),
      _cameraPoint(cameraPoint),
      _aimDistance(aimDistance),
      _raycastCoefficient(raycastCoefficient),
      _additionalRayDistance(additionalRayDistance),
      _layerMask(engine::LayerMask::GetMask({"Default", "Door", "Transparent"})),
      _wallLayerMask(engine::LayerMask::GetMask({"Default", "Door", "Transparent", "InvisibleWall"})) {}

void PushAim::Push(Item* item, const Action& push, float duration) {
    if (!item) return;
    if (CheckIsItemOverWall(*item)) {
        // The action is copied into the move, so the caller's own object need not outlive this
        // call.
        MoveItemToPlayer(*item, duration, push);
    } else {
        push();
    }
}

engine::Vector3 PushAim::GetPushDirection(const Item& item) const {
    const engine::Transform& camera = engine::Required(_cameraPoint, "PushAim", "_cameraPoint");
    const engine::Transform& itemsPoint = engine::Required(_itemsPoint, "PushAim", "_itemsPoint");
    // Stands when the ray meets nothing. With an aim distance of 10 and a hit at 4, the target
    // lies 4 from the camera.
    float distance = _aimDistance;
    if (const auto hit = engine::Physics::Raycast(
            camera.position(), engine::Vector::Normalized(camera.forward()), _aimDistance, _layerMask))
        distance = hit->distance;
    // The length comes from the camera's view, the direction from the item point's.
    const engine::Vector3 target = camera.position() + itemsPoint.forward() * distance;
    return engine::Vector::Normalized(target - item.transform().position());
}

bool PushAim::CheckIsItemOverWall(const Item& item) const {
    const engine::Transform& camera = engine::Required(_cameraPoint, "PushAim", "_cameraPoint");
    const engine::Transform& itemsPoint = engine::Required(_itemsPoint, "PushAim", "_itemsPoint");
    // The item's displacement from the item point is replayed from the camera. If it is 2 long and
    // the coefficient is 1.5, the first ray reaches 3.
    const engine::Vector3 offset = item.transform().position() - itemsPoint.position();
    const float length = engine::Vector::Magnitude(offset);
    const engine::Vector3 direction = engine::Vector::Normalized(offset);
    if (engine::Physics::Raycast(camera.position(), direction, length * _raycastCoefficient, _wallLayerMask))
        return true;
    // Goes on from the end of that first stretch, now along the camera's view, to catch a wall
    // just beyond it.
    return engine::Physics::Raycast(camera.position() + offset * _raycastCoefficient, camera.forward(),
                                    _additionalRayDistance, _wallLayerMask)
        .has_value();
}

void PushAim::MoveItemToPlayer(Item& item, float duration, Action action) {
    const engine::Transform& camera = engine::Required(_cameraPoint, "PushAim", "_cameraPoint");
    const engine::Transform& itemsPoint = engine::Required(_itemsPoint, "PushAim", "_itemsPoint");
    item.ToRetentionState();
    // The drop of 0.5 follows world up, whatever the camera's tilt: a level camera at height 1.7
    // gives a point at height 1.2.
    const engine::Vector3 position =
        camera.position() - engine::Vector3{0, 1, 0} * 0.5f - camera.forward() * 0.1f;
    const Utils::Transformation::TransformPoint point(position, itemsPoint.rotation(), {1, 1, 1},
                                                      /*isLocal*/ false);
    // Not awaited, so Push returns while the item is still on its way.
    item.Move(duration, point, std::move(action)).Forget();
}

}  // namespace MainGame::Items
