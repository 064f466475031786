/*
 * Keeps the chosen quality level and its expensive-changes flag in two process-wide variables,
 * which SetQualityLevel writes together once the index has passed the check against the name
 * table.
 */
#include "engine/render/QualitySettings.h"

#include <array>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 5> kNames = {"Minimal", "Reduced", "Low", "Medium", "High"};

// The last index of the table, 5 - 1 = 4, so a name appended there becomes the starting level.
int g_level = static_cast<int>(kNames.size()) - 1;
bool g_expensive = true;

}  // namespace

std::span<const std::string_view> QualitySettings::names() {
    return kNames;
}

int QualitySettings::GetQualityLevel() {
    return g_level;
}

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    if (index < 0 || index >= count()) {
        throw ArgumentOutOfRangeException(
            Format("Quality level {0} is outside the table of {1} levels", index, count()));
    }
    g_level = index;
    g_expensive = applyExpensiveChanges;
}

bool QualitySettings::appliedExpensiveChanges() {
    return g_expensive;
}

}  // namespace engine
