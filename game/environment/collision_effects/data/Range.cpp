#include "game/environment/collision_effects/data/Range.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Knock::Utility {

float Range::Clamp(float value) const {
    return std::min(std::max(value, Min), Max);
}

float Range::RandomInRange() const {
    return engine::Random::Range(Min, Max);
}

int Range::RandomInRangeInteger() const {
    // A float in [Min, Max + 1] reaches Max + 1 itself at the top end: that one draw belongs to Max. Rounding
    // down equals truncation for the usual non-negative ranges and keeps negative ones uniform too.
    const float drawn = engine::Random::Range(Min, Max + 1);
    const int value = static_cast<int>(std::floor(drawn));
    const int top = static_cast<int>(std::floor(Max));
    return std::min(value, std::max(top, static_cast<int>(std::floor(Min))));
}

float Range::Normalize(float value) const {
    if (Min == Max && Max == value) return 1;
    if (value <= Min) return 0;
    if (value >= Max) return 1;
    return (value - Min) / (Max - Min);
}

}  // namespace Knock::Utility
