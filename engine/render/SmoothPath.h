#pragma once
// A smooth track through waypoints placed in its object's space (engine/math/SplinePath.h): a cart, a
// camera dolly or anything else that runs along it asks for the world pose at a normalised position (0 at
// the first waypoint, 1 at the end; by distance along the curve, clamped, or wrapped when looped).
//
//   auto& track = object.AddComponent<engine::SmoothPath>();
//   track.SetWaypoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false);
//   cart.SetPositionAndRotation(track.EvaluatePosition(t), track.EvaluateOrientation(t));
//
// The orientation's +Z follows the curve in the world, its +Y leans towards world up. Distances are
// measured in the object's own space, so a uniformly scaled track keeps its normalised positions.
//
// Content: "SmoothPath" with "waypoints" ([[x, y, z], ...], in the object's space) and "looped" (false).

#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/math/SplinePath.h"
#include "engine/scene/Component.h"

namespace engine {

class SmoothPath final : public Behaviour {
public:
    HUSH_CLONABLE(SmoothPath)

    static void Describe(Fields<SmoothPath>& f) {
        f.Field("waypoints", &SmoothPath::_waypoints).Field("looped", &SmoothPath::_looped);
    }

    [[nodiscard]] const std::vector<Vector3>& waypoints() const { return _waypoints; }
    [[nodiscard]] bool looped() const { return _looped; }
    void SetWaypoints(std::vector<Vector3> waypoints, bool looped);

    // The curve in the object's space.
    [[nodiscard]] const SplinePath& path() const;
    // `t` clamped to 0..1, or wrapped into [0, 1) when looped.
    [[nodiscard]] float Normalize(float t) const { return path().Normalize(t); }
    // The curve's length in the object's space.
    [[nodiscard]] float PathLength() const { return path().Length(); }

    [[nodiscard]] Vector3 EvaluatePosition(float t) const;
    // The world direction of travel at t, unit length (zero where the curve has none).
    [[nodiscard]] Vector3 EvaluateTangent(float t) const;
    [[nodiscard]] Quaternion EvaluateOrientation(float t) const;

private:
    std::vector<Vector3> _waypoints;
    bool _looped = false;
    mutable std::optional<SplinePath> _path;  // built on first use from the fields content set
};

}  // namespace engine
