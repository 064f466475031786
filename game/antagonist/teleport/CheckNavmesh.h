#pragma once
// The game's standard test whether a point lies on the walkable navigation mesh. (The watch over the
// player's position comes with the antagonist's brain.)

#include "engine/math/Types.h"

namespace MainGame::AntagonistBrain {

class CheckNavmesh {
public:
    // Whether the mesh has a point within `distance` of `position` on the area named "Walkable"; false when
    // there is no mesh or no such area.
    static bool CheckPosition(const engine::Vector3& position, float distance);
    // The same, also giving the nearest such point (left unchanged when there is none).
    static bool CheckPosition(const engine::Vector3& position, float distance, engine::Vector3& closest);
};

}  // namespace MainGame::AntagonistBrain
