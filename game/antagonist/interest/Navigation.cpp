/*
 * Narrows a list of groups to those in a sphere or in a flat wedge, keeping no state between
 * calls. Both filters shuffle the whole input first and then drop what does not fit, so the kept
 * groups stay in random order and the number of random draws depends on the input's size, not on
 * the result.
 */
#include "game/antagonist/interest/Navigation.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/Random.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"
#include "game/antagonist/interest/WayPoint.h"

namespace MainGame::AntagonistBrain {

namespace {
engine::Vector3 GroupPosition(const WayPoint& group) {
    return group.transform().position();
}

// Which side of the line q–r the point p lies on, in the x–z plane.
bool Side(engine::Vector3 p, engine::Vector3 q, engine::Vector3 r) {
    // The sign of a 2D cross product; a point exactly on the line counts as false. For q (0, 0)
    // and r (1, 0) in x and z, p (0, 1) gives 1, so true, and p (0, -1) gives false.
    return (p.z - q.z) * (r.x - q.x) - (p.x - q.x) * (r.z - q.z) > 0;
}
}  // namespace

std::vector<WayPoint*> Navigation::Shuffled(std::span<WayPoint* const> points) {
    std::vector<std::pair<int, WayPoint*>> keyed;
    keyed.reserve(points.size());
    for (WayPoint* point : points)
        keyed.emplace_back(engine::Random::Range(0, std::numeric_limits<int>::max()), point);
    // Sorts by key alone, so equal keys keep their input order and the pointers' addresses never
    // influence the result.
    std::ranges::stable_sort(keyed, {}, &std::pair<int, WayPoint*>::first);
    std::vector<WayPoint*> shuffled;
    shuffled.reserve(keyed.size());
    for (const auto& [key, point] : keyed) shuffled.push_back(point);
    return shuffled;
}

bool Navigation::InsideTriangle(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b,
                                engine::Vector3 c) {
    // Inside, the point is on opposite sides of a–b and a–c but on the same side of a–b and b–c,
    // whichever way the corners wind. With a (0, 0), b (4, 2), c (4, -2), the point (2, 0) gives
    // false, true, false and is inside; (5, 0) gives false, true, true and is not.
    const bool ab = Side(point, a, b);
    if (Side(point, a, c) == ab) return false;
    return Side(point, b, c) == ab;
}

bool Navigation::TryGetPointsInSphere(std::span<WayPoint* const> points, engine::Vector3 target,
                                      engine::Vector3 referencePoint, float minDistance, float radius,
                                      std::vector<WayPoint*>& found) const {
    found.clear();
    for (WayPoint* group : Shuffled(points)) {
        if (!group) continue;
        const engine::Vector3 position = GroupPosition(*group);
        if (engine::Vector::Distance(position, referencePoint) < minDistance) continue;
        // Both limits are inclusive: a group exactly at `minDistance` or exactly at `radius` is
        // kept. Heights count in both distances.
        if (engine::Vector::SqrMagnitude(position - target) > radius * radius) continue;
        found.push_back(group);
    }
    return !found.empty();
}

bool Navigation::TryGetPointsFrustum(std::span<WayPoint* const> points, std::vector<WayPoint*>& found,
                                     engine::Vector3 position, engine::Vector3 direction,
                                     engine::Vector3 referencePoint, float minDistance, float length) const {
    found.clear();
    // Unit length makes `_indent` and `length` plain distances along the direction.
    direction = engine::Vector::Normalized(direction);
    const engine::Vector3 apex = position - direction * _indent;
    const engine::Vector3 farCentre = apex + direction * length;
    // The horizontal perpendicular, half the base long for a level direction. Looking along (0, 0,
    // 1) it is (-2.5, 0, 0), so the far corners lie 5 apart.
    const engine::Vector3 side = engine::Vector3(-direction.z, 0, direction.x) * _base * 0.5f;
    const engine::Vector3 b = farCentre + side;
    const engine::Vector3 c = farCentre - side;
    for (WayPoint* group : Shuffled(points)) {
        if (!group) continue;
        const engine::Vector3 at = GroupPosition(*group);
        if (engine::Vector::Distance(at, referencePoint) < minDistance) continue;
        if (!InsideTriangle(at, apex, b, c)) continue;
        // The triangle test ignores height, so without this check groups on other floors would
        // pass.
        if (at.y < apex.y - _spreadY || at.y > apex.y + _spreadY) continue;
        found.push_back(group);
    }
    return !found.empty();
}

}  // namespace MainGame::AntagonistBrain
