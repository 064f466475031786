/*
 * Pairs each live wall with its own timer and drives the timers as a group. The list is filled
 * once in the constructor and keeps its size afterwards, so pointers to its entries stay valid
 * while walls are being picked. Ticks advance the timers, a single wall is toggled through its
 * entry, and the group calls start or stop walls through the same timer objects, which restarts
 * their timing as well.
 */
#include "game/antagonist/obstacles/PlayerWallsActivator.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/antagonist/obstacles/PlayerWall.h"
#include "game/antagonist/states/AntagonistStateMachine.h"
#include "game/game_state/SceneTransfer.h"
#include "game/game_state/data/PlayerWallsConfig.h"

namespace MainGame::Traps {

using AntagonistBrain::States::EnemyState;

PlayerWallsActivator::PlayerWallsActivator(
    std::shared_ptr<const Puzzles::PlayerWallsConfig> config,
    std::shared_ptr<AntagonistBrain::States::AntagonistStateMachine> antagonistStateMachine,
    std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
    const std::vector<engine::Ref<PlayerWall>>& obstacles)
    : _config(std::move(config)),
      _antagonistStateMachine(std::move(antagonistStateMachine)),
      _sceneTransfer(std::move(sceneTransfer)) {
    for (const auto& ref : obstacles) {
        PlayerWall* obstacle = ref.Get();
        // Find searches the entries added so far, so a wall listed twice gets one timer; destroyed
        // walls are left out.
        if (!obstacle || Find(*obstacle)) continue;
        _obstacles.emplace_back(
            ref, PlayerWallData(*obstacle, _config->TimeToChangeStateMin, _config->TimeToChangeStateMax,
                                _config->TimeOffsetToAutoDeactivate));
    }
}

void PlayerWallsActivator::Tick() {
    if (!_isActive || !_antagonistStateMachine) return;
    // In any other antagonist state the timers stand still and keep their elapsed time, so a wall
    // neither becomes ready nor expires meanwhile.
    if (_antagonistStateMachine->CurrentStateType() != EnemyState::MoveToPoint) return;
    for (auto& [obstacle, data] : _obstacles) data.Tick();
}

PlayerWallData* PlayerWallsActivator::Find(const PlayerWall& obstacle) {
    for (auto& [ref, data] : _obstacles) {
        if (ref.Get() == &obstacle) return &data;
    }
    return nullptr;
}

const PlayerWallData* PlayerWallsActivator::DataOf(const PlayerWall& obstacle) const {
    // The cast only lets the const lookup reuse Find, which changes nothing; the result is handed
    // out as const again.
    return const_cast<PlayerWallsActivator*>(this)->Find(obstacle);
}

void PlayerWallsActivator::TryActivateObstacle(PlayerWall& obstacle) {
    PlayerWallData* data = Find(obstacle);
    if (!data) {
        engine::Log::Warning("Obstacle is not found");
        return;
    }
    // A wall that is not ready is left alone without a log line. A toggle restarts the timer, so a
    // second call straight after it does nothing.
    if (data->IsReadyToChangeState()) data->SetActive(!data->IsActive());
}

void PlayerWallsActivator::ActivateWalls() {
    std::vector<PlayerWallData*> walls;
    for (auto& [obstacle, data] : _obstacles) walls.push_back(&data);
    const std::string& scene = _sceneTransfer->CurrentScene();
    // The bound is drawn anew before every pass.
    for (int count = 0; count < _config->GetStartActiveTrapsNumber(scene); ++count) {
        // Once every wall has been picked, the remaining passes do nothing.
        if (walls.empty()) continue;
        // The index must stay below the size, so the upper bound has to be exclusive: three walls
        // give 0, 1 or 2.
        const int index = engine::Random::Range(0, static_cast<int>(walls.size()));
        walls[static_cast<std::size_t>(index)]->SetActive(true);
        // Removing the picked wall from the candidates keeps one call from choosing it twice; the
        // timer itself stays in _obstacles.
        walls.erase(walls.begin() + index);
    }
}

void PlayerWallsActivator::DeactivateWalls() {
    for (auto& [obstacle, data] : _obstacles) data.SetActive(false);
}

}  // namespace MainGame::Traps
