#pragma once
// A closed float range, as the interactions' thresholds, volumes and pitches are written.

#include "engine/content/Fields.h"

namespace Knock::Utility {

struct Range {
    float Min = 0;
    float Max = 0;

    [[nodiscard]] bool IsInRange(float value) const { return Min <= value && value <= Max; }
    [[nodiscard]] float Clamp(float value) const;
    // Uniform in [Min, Max], from the shared generator.
    [[nodiscard]] float RandomInRange() const;
    // Uniform over the integers Min..Max (both included): a float in [Min, Max + 1] rounded down, at most
    // Max.
    [[nodiscard]] int RandomInRangeInteger() const;
    // Min + (Max - Min) * t, t not clamped.
    [[nodiscard]] float Lerp(float t) const { return Min + (Max - Min) * t; }
    // 0..1 by where `value` lies; 1 when Min = Max = value.
    [[nodiscard]] float Normalize(float value) const;
    [[nodiscard]] float NormalizeUnclamped(float value) const { return (value - Min) / (Max - Min); }
    [[nodiscard]] float Distance() const { return Max - Min; }

    // "Min", "Max".
    static void Describe(engine::Fields<Range>& f) { f.Field("Min", &Range::Min).Field("Max", &Range::Max); }
};

}  // namespace Knock::Utility
