#pragma once
// A smooth path through waypoints (a uniform Catmull-Rom spline), evaluated by a normalised position: 0 at
// the first waypoint, 1 at the end, and equal steps of the position cover equal distances along the curve
// (an arc-length table). A closed path runs on from the last waypoint back to the
// first, and its positions wrap (1.25 is 0.25); an open one's are clamped to 0..1.
//
//   SplinePath track({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, false);
//   Vector3 half = track.EvaluatePosition(0.5f);       // halfway along the curve, by distance
//   Quaternion turn = track.EvaluateOrientation(0.5f);  // +Z along the path, +Y towards world up
//
// An open path's ends are continued straight (a mirrored phantom point), so two waypoints give a line.
// With no waypoints every position is the origin; with one, that waypoint. A non-finite position reads
// as 0. Where the curve has no direction (one waypoint, repeated waypoints) the tangent is zero and the
// orientation the identity.

#include <vector>

#include "engine/math/Types.h"

namespace engine {

class SplinePath {
public:
    SplinePath() = default;
    SplinePath(std::vector<Vector3> waypoints, bool closed);

    [[nodiscard]] const std::vector<Vector3>& Waypoints() const { return _waypoints; }
    [[nodiscard]] bool Closed() const { return _closed; }
    // The length of the curve (of the sampled table; within a fraction of a percent of the true length).
    [[nodiscard]] float Length() const { return _length; }

    // `t` brought into the path's range: clamped to 0..1 when open, wrapped into [0, 1) when closed.
    [[nodiscard]] float Normalize(float t) const;
    [[nodiscard]] Vector3 EvaluatePosition(float t) const;
    // The curve's direction at t, unit length (zero where it has none).
    [[nodiscard]] Vector3 EvaluateTangent(float t) const;
    // A rotation whose +Z is the tangent and whose +Y leans towards `up`.
    [[nodiscard]] Quaternion EvaluateOrientation(float t, const Vector3& up = Vector3(0, 1, 0)) const;

private:
    [[nodiscard]] int SegmentCount() const;
    [[nodiscard]] Vector3 Point(int index) const;  // with the phantom ends of an open path
    // The segment and its own parameter (0..1) at normalised position t.
    void Locate(float t, int& segment, float& u) const;
    [[nodiscard]] Vector3 SegmentPosition(int segment, float u) const;
    [[nodiscard]] Vector3 SegmentDerivative(int segment, float u) const;

    std::vector<Vector3> _waypoints;
    bool _closed = false;
    // Distance from the start at each sample: segment s, step k is entry s * kSteps + k (the last entry
    // closes the last segment).
    std::vector<float> _distances;
    float _length = 0;
};

}  // namespace engine
