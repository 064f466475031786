#pragma once
// A location's story start: where the player and the antagonist begin, and entering the saved or first
// story state.

namespace engine {
class Transform;
}

namespace MainGame::States {

class ISpawnPlacer {
public:
    virtual ~ISpawnPlacer() = default;
    virtual engine::Transform* GetPlayerSpawn() = 0;
    virtual engine::Transform* GetAntagonistSpawn() = 0;
};

class IPlotInitializer {
public:
    virtual ~IPlotInitializer() = default;
    virtual void Initialize() = 0;
    [[nodiscard]] virtual ISpawnPlacer* SpawnPlacer() = 0;
};

}  // namespace MainGame::States
