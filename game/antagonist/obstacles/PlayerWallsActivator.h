#pragma once
// The scene's player walls, for now without walls: switching them all off does nothing.

namespace MainGame::Traps {

class PlayerWallsActivator {
public:
    // Switches every wall of the scene off.
    void DeactivateWalls() {}
};

}  // namespace MainGame::Traps
