#pragma once
// A complete placement of a transform, local to its parent or in the world. Editor data stores it field by
// field; movers, presets and cutscene paths read it.

#include "engine/math/Types.h"

namespace engine {
class Transform;
template <class T>
class Fields;
}  // namespace engine

namespace Utils::Transformation {

struct TransformPoint {
    engine::Vector3 Position{0, 0, 0};
    engine::Quaternion Rotation{1, 0, 0, 0};
    // The local scale when IsLocal, else the transform's overall world scale.
    engine::Vector3 Scale{1, 1, 1};
    bool IsLocal = false;

    TransformPoint() = default;
    TransformPoint(const engine::Vector3& position, const engine::Quaternion& rotation,
                   const engine::Vector3& scale, bool isLocal)
        : Position(position), Rotation(rotation), Scale(scale), IsLocal(isLocal) {}
    // The transform's local pose and scale, or its world pose and overall world scale.
    TransformPoint(const engine::Transform& transform, bool isLocal);

    // Editor form: "Position", "Rotation", "Scale", "IsLocal".
    static void Describe(engine::Fields<TransformPoint>& f);

    friend bool operator==(const TransformPoint&, const TransformPoint&) = default;
};

}  // namespace Utils::Transformation
