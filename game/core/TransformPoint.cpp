#include "game/core/TransformPoint.h"

#include "engine/scene/Transform.h"

namespace Utils::Transformation {

TransformPoint::TransformPoint(const engine::Transform& transform, bool isLocal)
    : Position(isLocal ? transform.localPosition() : transform.position()),
      Rotation(isLocal ? transform.localRotation() : transform.rotation()),
      Scale(isLocal ? transform.localScale() : transform.lossyScale()),
      IsLocal(isLocal) {}

}  // namespace Utils::Transformation
