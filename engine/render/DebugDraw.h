#pragma once
// Editor-style debug lines. Nothing draws them here (no scene view), so they cost nothing; calls stay in the
// game's code where they document what a query looked at.

#include "engine/math/Types.h"

namespace engine::Debug {

inline constexpr Color kDebugWhite{1, 1, 1, 1};

inline void DrawRay(const Vector3& /*origin*/, const Vector3& /*direction*/,
                    const Color& /*color*/ = kDebugWhite, float /*duration*/ = 0) {}
inline void DrawLine(const Vector3& /*from*/, const Vector3& /*to*/, const Color& /*color*/ = kDebugWhite,
                     float /*duration*/ = 0) {}

}  // namespace engine::Debug
