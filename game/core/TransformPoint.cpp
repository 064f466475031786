/*
 * Captures a transform's placement in local or world space and names its fields for the content
 * readers.
 */
#include "game/core/TransformPoint.h"

#include "engine/content/FieldReaders.h"
#include "engine/scene/Transform.h"

namespace Utils::Transformation {

// One flag picks the space for all three parts, so they cannot mix. The values are copies: the
// point does not follow the transform later.
TransformPoint::TransformPoint(const engine::Transform& transform, bool isLocal)
    : Position(isLocal ? transform.localPosition() : transform.position()),
      Rotation(isLocal ? transform.localRotation() : transform.rotation()),
      Scale(isLocal ? transform.localScale() : transform.lossyScale()),
      IsLocal(isLocal) {}

void TransformPoint::Describe(engine::Fields<TransformPoint>& f) {
    f.Field("Position", &TransformPoint::Position)
        .Field("Rotation", &TransformPoint::Rotation)
        .Field("Scale", &TransformPoint::Scale)
        .Field("IsLocal", &TransformPoint::IsLocal);
}

}  // namespace Utils::Transformation
