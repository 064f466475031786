/*
 * Times one wall's state: each switch zeroes the elapsed time and draws a fresh duration, while
 * each tick adds the frame's time and turns off a wall that is on and has outlasted its duration
 * plus the offset.
 */
#include "game/antagonist/obstacles/PlayerWallData.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/antagonist/obstacles/PlayerWall.h"

namespace MainGame::Traps {

PlayerWallData::PlayerWallData(PlayerWall& obstacle, float timeToChangeStateMin, float timeToChangeStateMax,
                               float timeOffsetToAutoDeactivate)
    : _obstacle(&obstacle),
      _timeToChangeStateMin(timeToChangeStateMin),
      _timeToChangeStateMax(timeToChangeStateMax),
      _timeOffsetToAutoDeactivate(timeOffsetToAutoDeactivate) {
    _timeToChangeState = engine::Random::Range(_timeToChangeStateMin, _timeToChangeStateMax);
    // Given a minimum no larger than the maximum, this start cannot exceed the drawn duration, so
    // no wall is ready at once: a start of 3 against a draw of 6 leaves 3 to go.
    _inStateTime = engine::Random::Range(0.0f, _timeToChangeStateMin);
    obstacle.SetActive(false);
}

void PlayerWallData::SetActive(bool active) {
    _inStateTime = 0;
    _timeToChangeState = engine::Random::Range(_timeToChangeStateMin, _timeToChangeStateMax);
    if (auto* obstacle = _obstacle.Get()) obstacle->SetActive(active);
}

void PlayerWallData::Tick() {
    _inStateTime += engine::Time::deltaTime();
    if (IsActive() && IsReadyToDeactivate()) SetActive(false);
}

bool PlayerWallData::IsActive() const {
    const auto* obstacle = _obstacle.Get();
    return obstacle && obstacle->IsAvailable();
}

}  // namespace MainGame::Traps
