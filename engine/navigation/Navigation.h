#pragma once
// The navigation layer's content types.

namespace engine {

class Navigation {
public:
    // Registers "NavMeshObstacle" with engine::Content. Safe to call more than once.
    static void RegisterContent();
};

}  // namespace engine
