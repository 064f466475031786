/*
 * Evaluates a cached spline in the object's space and carries the result to the world through the
 * object's current transform, so moving the object needs no rebuild.
 */
#include "engine/render/SmoothPath.h"

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SmoothPath::SetWaypoints(std::vector<Vector3> waypoints, bool looped) {
    _waypoints = std::move(waypoints);
    _looped = looped;
    _path.reset();
}

const SplinePath& SmoothPath::path() const {
    // Describe exposes the fields directly, so they can change without SetWaypoints; comparing
    // them here catches a stale curve.
    if (!_path || _path->Waypoints() != _waypoints || _path->Closed() != _looped) {
        _path.emplace(_waypoints, _looped);
    }
    return *_path;
}

Vector3 SmoothPath::EvaluatePosition(float t) const {
    return transform().TransformPoint(path().EvaluatePosition(t));
}

Vector3 SmoothPath::EvaluateTangent(float t) const {
    // Normalised last, because the transform may change the vector's length.
    return Vector::Normalized(transform().TransformVector(path().EvaluateTangent(t)));
}

Quaternion SmoothPath::EvaluateOrientation(float t) const {
    return Rotation::LookRotation(EvaluateTangent(t), Vectors::up);
}

}  // namespace engine
