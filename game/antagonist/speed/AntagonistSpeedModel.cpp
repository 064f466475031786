/*
 * Computes the walking speed from stored inputs; a changed input has no effect until
 * CalculateSpeed runs.
 */
#include "game/antagonist/speed/AntagonistSpeedModel.h"

#include "engine/math/Math.h"

namespace MainGame::AntagonistBrain {

AntagonistSpeedModel::AntagonistSpeedModel(float defaultSpeed, float maxSpeed, float slowZoneMultiplier,
                                           float speedMultiplier)
    : _defaultSpeed(defaultSpeed),
      _maxSpeed(maxSpeed),
      _slowZoneMultiplier(slowZoneMultiplier),
      _speedMultiplier(speedMultiplier) {
    CalculateSpeed();
}

void AntagonistSpeedModel::CalculateSpeed() {
    // Default speed 2 and multiplier 1.5 give 3 outside a zone and, with a zone multiplier of 0.5,
    // 1.5 inside; a maximum of 2.5 would cut only the first.
    const float zone = _isSlowZone ? _slowZoneMultiplier : 1;
    // Clamp rejects a negative limit (min above max) with ArgumentException.
    _currentSpeed = engine::Mathf::Clamp(zone * _defaultSpeed * _speedMultiplier, 0.0f, _maxSpeed);
}

}  // namespace MainGame::AntagonistBrain
