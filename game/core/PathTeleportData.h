#pragma once
// One hop of the antagonist's path teleport: where it lands and which way it faces.

#include "engine/math/Types.h"

namespace MainGame::AntagonistBrain {

struct PathTeleportData {
    engine::Vector3 TargetPosition{0, 0, 0};
    engine::Quaternion TargetRotation{1, 0, 0, 0};

    friend bool operator==(const PathTeleportData&, const PathTeleportData&) = default;
};

}  // namespace MainGame::AntagonistBrain
