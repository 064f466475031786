#pragma once
// Haptics: the global switch the player's vibration setting turns. Everything that vibrates asks it first;
// the presets and the players of vibrations come with their users. On by default. Main thread only.

namespace engine {

class Haptics {
public:
    static void SetEnabled(bool enabled);
    [[nodiscard]] static bool IsEnabled();
};

}  // namespace engine
