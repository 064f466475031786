#pragma once
// One wall's switching timer: how long the wall has kept its state and the drawn time after which it may
// change it; a wall left on past that time plus an offset switches itself off.

#include "engine/scene/Ref.h"
#include "game/antagonist/obstacles/PlayerWall.h"

namespace MainGame::Traps {

class PlayerWallData {
public:
    // Switches the wall off and starts the timer part-way (a random point of the shortest state).
    PlayerWallData(PlayerWall& obstacle, float timeToChangeStateMin, float timeToChangeStateMax,
                   float timeOffsetToAutoDeactivate);

    // Restarts the timer with a new draw and switches the wall.
    void SetActive(bool active);
    // Adds the frame's time; a wall on for too long goes off.
    void Tick();

    [[nodiscard]] PlayerWall* Obstacle() const { return _obstacle.Get(); }
    [[nodiscard]] bool IsReadyToChangeState() const { return _inStateTime > _timeToChangeState; }
    [[nodiscard]] bool IsActive() const;
    [[nodiscard]] bool IsReadyToDeactivate() const {
        return _inStateTime > _timeToChangeState + _timeOffsetToAutoDeactivate;
    }
    [[nodiscard]] float InStateTime() const { return _inStateTime; }
    [[nodiscard]] float TimeToChangeState() const { return _timeToChangeState; }

private:
    engine::Ref<PlayerWall> _obstacle;
    float _timeToChangeStateMin;
    float _timeToChangeStateMax;
    float _timeOffsetToAutoDeactivate;
    float _inStateTime = 0;
    float _timeToChangeState = 0;
};

}  // namespace MainGame::Traps
