#pragma once
// Which platform the build presents itself as. The Linux build stands in for the phone build: the shipped
// asset leaves the platform unforced (mobile), and a run may override it (`hush --platform pc`).

#include <optional>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "engine/json/RecordFields.h"

// A set of platforms is the bitwise OR of its members.
enum class Platforms : int { Mobile = 1, PC = 2, Console = 4 };
HUSH_ENUM_NAMES(Platforms, Mobile, PC, Console)

constexpr Platforms operator|(Platforms a, Platforms b) {
    return static_cast<Platforms>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr Platforms operator&(Platforms a, Platforms b) {
    return static_cast<Platforms>(static_cast<int>(a) & static_cast<int>(b));
}

// A configuration asset (designer data).
class PlatformSettings {
public:
    static constexpr Platforms DEFAULT_PLATFORM = Platforms::Mobile;

    static void Describe(engine::RecordFields<PlatformSettings>& f) {
        f.Field("_isForcedPlatform", &PlatformSettings::_isForcedPlatform)
            .Field("_forcedPlatform", &PlatformSettings::_forcedPlatform)
            .Field("_editorPlatform", &PlatformSettings::_editorPlatform);
    }
    // The same fields, as the designers' asset writes them.
    static void Describe(engine::Fields<PlatformSettings>& f) {
        f.Field("_isForcedPlatform", &PlatformSettings::_isForcedPlatform)
            .Field("_forcedPlatform", &PlatformSettings::_forcedPlatform)
            .Field("_editorPlatform", &PlatformSettings::_editorPlatform);
    }

    PlatformSettings() = default;
    PlatformSettings(bool isForcedPlatform, Platforms forcedPlatform)
        : _isForcedPlatform(isForcedPlatform), _forcedPlatform(forcedPlatform) {}

    // The run's override when one is set; else the forced platform when forcing is on; else Mobile.
    [[nodiscard]] Platforms GetCurrentPlatform() const;
    [[nodiscard]] bool IsMobile() const { return GetCurrentPlatform() == Platforms::Mobile; }
    [[nodiscard]] bool IsPC() const { return GetCurrentPlatform() == Platforms::PC; }
    [[nodiscard]] bool IsConsole() const { return GetCurrentPlatform() == Platforms::Console; }
    // There is no editor build.
    [[nodiscard]] bool IsEditor() const { return false; }

    // Process-wide: the platform this run acts as, over every asset's own choice (the command line's
    // --platform). An empty value goes back to the asset's.
    static void SetRunOverride(std::optional<Platforms> platform);
    [[nodiscard]] static std::optional<Platforms> RunOverride();

private:
    bool _isForcedPlatform = false;
    Platforms _forcedPlatform = DEFAULT_PLATFORM;
    Platforms _editorPlatform = DEFAULT_PLATFORM;
};
