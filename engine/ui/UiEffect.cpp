#include "engine/ui/UiEffect.h"

#include <algorithm>
#include <cmath>

namespace engine {

void UiEffect::SetEffectFactor(float factor) {
    _factor = std::isnan(factor) ? 0.0f : std::clamp(factor, 0.0f, 1.0f);
}

}  // namespace engine
