#pragma once
// The project's quality table: named levels chosen by index, as the game's graphics setting picks them.
// Headless nothing is drawn, so a level is only recorded; a renderer reads GetQualityLevel() when it has
// one. Main thread only.
//
// The table (index: name): 0 "Minimal", 1 "Reduced", 2 "Low", 3 "Medium", 4 "High". The game uses 2..4;
// the lower two stay for tools and slow machines. A run starts at the highest level.

#include <span>
#include <string_view>

namespace engine {

class QualitySettings {
public:
    // Every level's name, by index.
    [[nodiscard]] static std::span<const std::string_view> names();
    [[nodiscard]] static int count() { return static_cast<int>(names().size()); }

    [[nodiscard]] static int GetQualityLevel();
    // Selects level `index` (0..count()-1; anything else throws ArgumentOutOfRangeException and changes
    // nothing). `applyExpensiveChanges` says whether settings that stall a frame (anti-aliasing, texture
    // sizes) may change at once; it is recorded with the level.
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
    // The flag given with the last change (true before any).
    [[nodiscard]] static bool appliedExpensiveChanges();
};

}  // namespace engine
