#pragma once
// The navigation layer's content types and its bake at scene load.

namespace engine {

class Navigation {
public:
    // Registers "NavMeshObstacle", "NavAgent", "OffMeshLink", "NavMeshSurface", "NavMeshModifier" and the
    // "NavMeshSettings" asset with engine::Content, and bakes the mesh of every scene file with a
    // NavMeshSurface once its objects are built (NavMesh.h). Safe to call more than once.
    static void RegisterContent();
};

}  // namespace engine
