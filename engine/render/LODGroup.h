#pragma once
// Level-of-detail switching as far as the game sets it: the engine-wide time a cross-fade between two
// levels takes. Nothing switches levels headless; the value is stored for a renderer. Main thread only.

namespace engine {

class LODGroup {
public:
    // Seconds; 0.5 until a scene sets it.
    [[nodiscard]] static float crossFadeAnimationDuration();
    // 0 or more (0: levels switch at once); a negative or non-finite value throws
    // ArgumentOutOfRangeException and changes nothing.
    static void SetCrossFadeAnimationDuration(float seconds);
};

}  // namespace engine
