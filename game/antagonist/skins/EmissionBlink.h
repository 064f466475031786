#pragma once
// The blinking glow that the antagonist's electric skin and its cutscene model share: a phase that runs
// back and forth between 0 and 1, shaped by a curve into the shader value below.

#include <string_view>

namespace MainGame::AntagonistBrain {

// The shader value the skin materials read the glow from.
inline constexpr std::string_view kEmissionStrength = "_EmissionStrength";

// One frame of the blink. `emission` (the phase) moves by `deltaTime` x `speed`, up while `sign` is true,
// down otherwise; past 1 it stops at 1 and turns down, below 0 it stops at 0 and turns up. A phase that
// starts at 0 going down thus turns up in its first frame.
inline void StepEmissionBlink(float& emission, bool& sign, float deltaTime, float speed) {
    emission += sign ? deltaTime * speed : -deltaTime * speed;
    if (emission > 1) {
        emission = 1;
        sign = false;
    } else if (emission < 0) {
        emission = 0;
        sign = true;
    }
}

}  // namespace MainGame::AntagonistBrain
