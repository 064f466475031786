#pragma once
// A region that navigation agents must not walk through while the obstacle is enabled on an object active in
// the hierarchy: a closed door, a locked gate. Doors switch it with SetEnabled.
//
// The shape sits at `center` in the object's local space, turned and scaled with the object:
//   Box      `size` is the full edge lengths
//   Capsule  upright; `size.x` is the diameter and `size.y` the height
// With `carving` the obstacle cuts its footprint, grown by the agent radius, out of the baked mesh while it
// blocks (NavMesh.h), so paths are planned around it: at once when it starts or stops blocking, and at the
// navigation step after its pose, shape or carving changed. A box turns with its object's yaw only; a capsule
// carves an upright cylinder. Without `carving` nothing avoids it: there is no local avoidance.
//
// Content: {"type": "NavMeshObstacle", "enabled": true, "shape": "Box", "center": [0, 1, 0],
//           "size": [1, 2, 0.2], "carving": true}

#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {

template <class T>
class Fields;

enum class NavMeshObstacleShape { Capsule = 0, Box = 1 };
HUSH_ENUM_NAMES(NavMeshObstacleShape, Capsule, Box)

class NavMeshObstacle final : public Behaviour {
public:
    HUSH_CLONABLE(NavMeshObstacle)
    static void Describe(Fields<NavMeshObstacle>& f);

    NavMeshObstacle() = default;
    NavMeshObstacle(const NavMeshObstacle& other) = default;

    [[nodiscard]] NavMeshObstacleShape shape() const { return _shape; }
    void SetShape(NavMeshObstacleShape shape) { _shape = shape; }
    [[nodiscard]] Vector3 center() const { return _center; }
    void SetCenter(const Vector3& center) { _center = center; }
    // See the shapes above.
    [[nodiscard]] Vector3 size() const { return _size; }
    void SetSize(const Vector3& size) { _size = size; }
    [[nodiscard]] bool carving() const { return _carving; }
    void SetCarving(bool carving) { _carving = carving; }

    // Enabled on an object active in the hierarchy: the state the navigation layer acts on.
    [[nodiscard]] bool IsBlocking() const { return isActiveAndEnabled(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    NavMeshObstacleShape _shape = NavMeshObstacleShape::Box;
    Vector3 _center{0, 0, 0};
    Vector3 _size{1, 1, 1};
    bool _carving = false;
};

}  // namespace engine
