/*
 * Holds the cross-fade time in one process-wide value that changes only after the new one passes
 * its check.
 */
#include "engine/render/LODGroup.h"

#include <cmath>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {
namespace {
float g_crossFadeDuration = 0.5f;
}  // namespace

float LODGroup::crossFadeAnimationDuration() {
    return g_crossFadeDuration;
}

void LODGroup::SetCrossFadeAnimationDuration(float seconds) {
    // NaN < 0 is false, so the finite test is what stops NaN.
    if (!std::isfinite(seconds) || seconds < 0) {
        throw ArgumentOutOfRangeException(Format("A level-of-detail cross-fade of {0} seconds", seconds));
    }
    g_crossFadeDuration = seconds;
}

}  // namespace engine
