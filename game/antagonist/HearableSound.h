#pragma once
// A noise the antagonist has heard: its priority (player steps are 1) and where it was made.

#include "engine/math/Types.h"

namespace MainGame::AntagonistBrain {

struct HearableSound {
    int Priority = 0;
    engine::Vector3 Position{0, 0, 0};
};

}  // namespace MainGame::AntagonistBrain
