#pragma once
// All player walls of a scene, each with its switching timer. Every wall starts off. While the activator is
// active and the antagonist walks to a point, the timers run and a wall left on too long goes off by itself;
// the scene may switch a random number of walls on, single walls may be toggled once their time has come,
// and the antagonist's abilities switch them all off.

#include <memory>
#include <utility>
#include <vector>

#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "game/antagonist/obstacles/PlayerWallData.h"

namespace MainGame::AntagonistBrain::States {
class AntagonistStateMachine;
}
namespace MainGame::Puzzles {
class PlayerWallsConfig;
}
namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame::Traps {

class PlayerWallsActivator final : public engine::ITickable {
public:
    PlayerWallsActivator(
        std::shared_ptr<const Puzzles::PlayerWallsConfig> config,
        std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> antagonistStateMachine,
        std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
        const std::vector<engine::Ref<PlayerWall>>& obstacles);

    [[nodiscard]] bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    void Tick() override;
    // Toggles a wall of this scene whose time has come; another wall logs the warning "Obstacle is not
    // found".
    void TryActivateObstacle(PlayerWall& obstacle);
    // Switches on a random choice of walls, as many as the scene's start range gives.
    void ActivateWalls();
    // Switches every wall off (their timers restart).
    void DeactivateWalls();

    // The wall's timer, or null for a wall of another scene.
    [[nodiscard]] const PlayerWallData* DataOf(const PlayerWall& obstacle) const;

private:
    [[nodiscard]] PlayerWallData* Find(const PlayerWall& obstacle);

    std::shared_ptr<const Puzzles::PlayerWallsConfig> _config;
    std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> _antagonistStateMachine;
    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    // In the order the scene gave the walls.
    std::vector<std::pair<engine::Ref<PlayerWall>, PlayerWallData>> _obstacles;
    bool _isActive = false;
};

}  // namespace MainGame::Traps
