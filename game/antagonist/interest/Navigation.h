#pragma once
// The geometric filters of the point selection. They work on way-point groups (their objects' positions),
// not on single points, and hand back the kept groups in a random order drawn from the shared generator.

#include <span>
#include <vector>

#include "engine/math/Types.h"

namespace MainGame::AntagonistBrain {

class WayPoint;

class Navigation {
public:
    // Keeps the groups at least `minDistance` from `referencePoint` and within `radius` of `target`.
    //   points  the groups to filter (null entries are skipped)
    //   found   (out) cleared, then the kept groups in random order
    // True when any group was kept.
    bool TryGetPointsInSphere(std::span<WayPoint* const> points, engine::Vector3 target,
                              engine::Vector3 referencePoint, float minDistance, float radius,
                              std::vector<WayPoint*>& found) const;

    // Keeps the groups at least `minDistance` from `referencePoint` inside the wedge seen from above: a
    // triangle from an apex `_indent` behind `position` along `direction`, `length` long, `_base` wide at its
    // far end, and within `_spreadY` of the apex's height. A zero direction degenerates the wedge.
    // True when any group was kept.
    bool TryGetPointsFrustum(std::span<WayPoint* const> points, std::vector<WayPoint*>& found,
                             engine::Vector3 position, engine::Vector3 direction,
                             engine::Vector3 referencePoint, float minDistance, float length) const;

    // Whether `point` lies inside the triangle a, b, c in the x–z plane (heights ignored).
    [[nodiscard]] static bool InsideTriangle(engine::Vector3 point, engine::Vector3 a, engine::Vector3 b,
                                             engine::Vector3 c);

private:
    // The groups in a random order: each draws an integer key, sorted ascending (a stable sort).
    static std::vector<WayPoint*> Shuffled(std::span<WayPoint* const> points);

    float _indent = 1;
    float _spreadY = 4;
    float _base = 5;
};

}  // namespace MainGame::AntagonistBrain
