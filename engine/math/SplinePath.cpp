/*
 * Turns waypoints into a curve that is read by distance travelled instead of by segment. The
 * constructor walks the curve once and stores running chord lengths, and the evaluators only read
 * that table. A position is first brought into range, then looked up in the table to get a segment
 * and a local parameter, which the segment's polynomial turns into a point or a direction.
 */
#include "engine/math/SplinePath.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Math.h"

namespace engine {
namespace {

// Samples per segment in the arc-length table: enough that a lookup lands within a small fraction of a
// percent of the true distance on the sharp turns of a track.
constexpr int kSplineSteps = 64;

}  // namespace

SplinePath::SplinePath(std::vector<Vector3> waypoints, bool closed)
    : _waypoints(std::move(waypoints)), _closed(closed) {
    // Reads the members, since the parameter has been moved from by now. Three open waypoints give
    // 2 segments and 2 * 64 + 1 = 129 entries; fewer than two waypoints leave a single 0.
    const int segments = SegmentCount();
    _distances.reserve(static_cast<std::size_t>(segments * kSplineSteps + 1));
    _distances.push_back(0);
    float total = 0;
    for (int s = 0; s < segments; ++s) {
        Vector3 previous = SegmentPosition(s, 0);
        for (int k = 1; k <= kSplineSteps; ++k) {
            const Vector3 next = SegmentPosition(s, static_cast<float>(k) / kSplineSteps);
            total += Vector::Distance(previous, next);
            _distances.push_back(total);
            previous = next;
        }
    }
    _length = total;
}

int SplinePath::SegmentCount() const {
    const int count = static_cast<int>(_waypoints.size());
    if (count < 2) return 0;
    return _closed ? count : count - 1;
}

Vector3 SplinePath::Point(int index) const {
    const int count = static_cast<int>(_waypoints.size());
    // The second modulo brings negative indices back into range: with 4 waypoints, -1 gives (-1 +
    // 4) % 4 = 3.
    if (_closed) return _waypoints[static_cast<std::size_t>(((index % count) + count) % count)];
    if (index < 0) return 2.0f * _waypoints[0] - _waypoints[1];
    if (index >= count) return 2.0f * _waypoints[count - 1] - _waypoints[count - 2];
    return _waypoints[static_cast<std::size_t>(index)];
}

Vector3 SplinePath::SegmentPosition(int s, float u) const {
    const Vector3 p0 = Point(s - 1), p1 = Point(s), p2 = Point(s + 1), p3 = Point(s + 2);
    const float u2 = u * u, u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1, so neighbouring segments meet at their shared waypoint.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 SplinePath::SegmentDerivative(int s, float u) const {
    const Vector3 p0 = Point(s - 1), p1 = Point(s), p2 = Point(s + 1), p3 = Point(s + 2);
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u +
                   3.0f * (3.0f * p1 - p0 - 3.0f * p2 + p3) * u * u);
}

float SplinePath::Normalize(float t) const {
    if (!std::isfinite(t)) return 0;
    if (!_closed) return std::clamp(t, 0.0f, 1.0f);
    const float wrapped = t - std::floor(t);
    return wrapped >= 1.0f ? 0.0f : wrapped;  // a tiny negative t rounds up to 1
}

void SplinePath::Locate(float t, int& segment, float& u) const {
    const int segments = SegmentCount();
    segment = 0;
    u = 0;
    if (segments == 0) return;
    const float target = Normalize(t) * _length;
    if (!(_length > 0)) return;
    // The first sample at or beyond the target distance.
    const auto it = std::lower_bound(_distances.begin(), _distances.end(), target);
    const int last = static_cast<int>(_distances.size()) - 1;
    // Keeps both upper - 1 and upper inside the table, also for a target of 0, where the search
    // returns entry 0.
    const int upper = std::clamp(static_cast<int>(it - _distances.begin()), 1, last);
    const float d0 = _distances[static_cast<std::size_t>(upper - 1)];
    const float d1 = _distances[static_cast<std::size_t>(upper)];
    const float within = d1 > d0 ? std::clamp((target - d0) / (d1 - d0), 0.0f, 1.0f) : 0.0f;
    const float sample = static_cast<float>(upper - 1) + within;  // in steps from the start
    // Taken from the lower sample, so a target exactly on entry 64 stays in segment 0 with u = 1,
    // and anything beyond it falls in segment 1.
    segment = std::min((upper - 1) / kSplineSteps, segments - 1);
    u = std::clamp((sample - static_cast<float>(segment * kSplineSteps)) / kSplineSteps, 0.0f, 1.0f);
}

Vector3 SplinePath::EvaluatePosition(float t) const {
    if (_waypoints.empty()) return Vector3(0, 0, 0);
    // Point needs two waypoints to build an open path's phantom ends, so a single one is answered
    // here.
    if (SegmentCount() == 0) return _waypoints.front();
    int segment = 0;
    float u = 0;
    Locate(t, segment, u);
    return SegmentPosition(segment, u);
}

Vector3 SplinePath::EvaluateTangent(float t) const {
    if (SegmentCount() == 0) return Vector3(0, 0, 0);
    int segment = 0;
    float u = 0;
    Locate(t, segment, u);
    return Vector::Normalized(SegmentDerivative(segment, u));
}

Quaternion SplinePath::EvaluateOrientation(float t, const Vector3& up) const {
    return Rotation::LookRotation(EvaluateTangent(t), up);
}

}  // namespace engine
