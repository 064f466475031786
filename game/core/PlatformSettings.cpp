/*
 * Resolves the platform from a process-wide atomic first, then the asset's own fields. Nothing is
 * cached, so a new override shows at the next query.
 */
#include "game/core/PlatformSettings.h"

#include <atomic>

namespace {
// 0 is no override: no platform has the number 0.
std::atomic<int> g_runOverride{0};
}  // namespace

Platforms PlatformSettings::GetCurrentPlatform() const {
    if (const auto run = RunOverride()) return *run;
    return _isForcedPlatform ? _forcedPlatform : DEFAULT_PLATFORM;
}

void PlatformSettings::SetRunOverride(std::optional<Platforms> platform) {
    g_runOverride.store(platform ? static_cast<int>(*platform) : 0);
}

std::optional<Platforms> PlatformSettings::RunOverride() {
    // One load, so the test and the cast see the same value.
    const int value = g_runOverride.load();
    if (value == 0) return std::nullopt;
    return static_cast<Platforms>(value);
}
