#pragma once
// Where a dropped or thrown item flies: towards the point the camera looks at (at most _aimDistance away),
// along the item point's forward. An item that would start inside a wall is first brought back under the
// camera, and let go from there.

#include <functional>

#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace MainGame::Items {

class Item;

class PushAim {
public:
    using Action = std::function<void()>;

    PushAim(engine::Transform* itemsPoint, engine::Transform* cameraPoint, float aimDistance,
            float raycastCoefficient, float additionalRayDistance);

    // Nothing for no item. An item over a wall moves back to the player over `duration` seconds, and `push`
    // runs when that move completes (never, when the move is cut short); otherwise `push` runs at once.
    void Push(Item* item, const Action& push, float duration);
    // The unit direction from the item to the aimed point; zero when the item stands on it.
    [[nodiscard]] engine::Vector3 GetPushDirection(const Item& item) const;
    // Whether the way from the camera to the item, or a short way on along the aim, meets a wall.
    [[nodiscard]] bool CheckIsItemOverWall(const Item& item) const;
    // Keeps the item held and moves it to 0.5 below and 0.1 behind the camera (world up and the camera's
    // back), turned as the item point; `action` runs when the move completes.
    void MoveItemToPlayer(Item& item, float duration, Action action);

private:
    engine::Ref<engine::Transform> _itemsPoint;
    engine::Ref<engine::Transform> _cameraPoint;
    float _aimDistance;
    float _raycastCoefficient;
    float _additionalRayDistance;
    int _layerMask;
    int _wallLayerMask;
};

}  // namespace MainGame::Items
