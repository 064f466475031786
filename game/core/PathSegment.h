#pragma once
// One piece of a timed path. On climbing links `Length` is the piece's share of the whole duration, so the
// lengths of one path add up to 1.

#include "engine/math/Types.h"

namespace Utils {

struct PathSegment {
    float Length = 0;
    engine::Vector3 StartPosition{0, 0, 0};
    engine::Vector3 TargetPosition{0, 0, 0};
};

}  // namespace Utils
