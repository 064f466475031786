/*
 * Tests whether a world point falls inside a set of boxes. The point is turned once into the
 * object's rotated frame, then tried against the boxes until one holds it.
 */
#include "game/game_state/zones/GameZone.h"

#include "engine/content/FieldReaders.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

namespace MainGame::Environment {

bool BoxVolume::Box::Contains(const engine::Vector3& point) const {
    // Center 4 with size 2 spans 3 to 5 on that axis. A negative size puts min above max, so no
    // point can pass both comparisons.
    const engine::Vector3 half = size * 0.5f;
    const engine::Vector3 min = center - half;
    const engine::Vector3 max = center + half;
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y && point.z >= min.z &&
           point.z <= max.z;
}

void BoxVolume::Box::Describe(engine::Fields<Box>& f) {
    f.Field("center", &Box::center).Field("size", &Box::size);
}

void BoxVolume::Describe(engine::Fields<BoxVolume>& f) {
    f.Field("Bounds", &BoxVolume::_bounds);
}

bool BoxVolume::Contains(const engine::Vector3& point) const {
    const engine::Vector3 local =
        engine::Rotation::Rotate(engine::Rotation::Inverse(transform().rotation()), point);
    for (const Box& box : _bounds) {
        if (box.Contains(local)) return true;
    }
    return false;
}

void GameZone::Describe(engine::Fields<GameZone>& f) {
    f.Base<BoxVolume>().Field("_type", &GameZone::_type);
}

}  // namespace MainGame::Environment
