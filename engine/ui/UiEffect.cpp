/*
 * Stores the effect's factor clamped to 0..1, with NaN, which clamp cannot order, as 0.
 */
#include "engine/ui/UiEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/UiRevision.h"

namespace engine {

void UiEffect::SetEffectFactor(float factor) {
    UiRevision::Set(_factor, std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f));
}

}  // namespace engine
