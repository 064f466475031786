/*
 * Works out the speed in the constructor and again on each CalculateSpeed call, then stores it for
 * readers.
 */
#include "game/player/PlayerSpeedModel.h"

#include <algorithm>

#include "engine/core/Exception.h"
#include "engine/core/Format.h"

namespace MainGame::Character {

PlayerSpeedModel::PlayerSpeedModel(float defaultSpeed, float maxSpeed, float crouchMultiplier,
                                   float heavyItemMultiplier, float slowZoneMultiplier, float trapMultiplier)
    : _defaultSpeed(defaultSpeed),
      _maxSpeed(maxSpeed),
      _crouchMultiplier(crouchMultiplier),
      _trapMultiplier(trapMultiplier),
      _heavyItemMultiplier(heavyItemMultiplier),
      _slowZoneMultiplier(slowZoneMultiplier) {
    CalculateSpeed();
}

void PlayerSpeedModel::CalculateSpeed() {
    // An inactive flag counts as 1. With crouch 0.4 and trap 0.65 both active the result is 0.4,
    // so base speed 5 becomes 2.
    const float multiplier =
        std::min({_isHeavyItem ? _heavyItemMultiplier : 1.0f, _isSlowZone ? _slowZoneMultiplier : 1.0f,
                  _isCrouch ? _crouchMultiplier : 1.0f, _isTrap ? _trapMultiplier : 1.0f});
    // Checked first because std::clamp is undefined when the upper bound is below the lower.
    if (_maxSpeed < 0) {
        throw engine::ArgumentException(
            engine::Format("Invalid clamp range: min 0 is greater than max {0}", _maxSpeed));
    }
    _currentSpeed = std::clamp(_defaultSpeed * multiplier, 0.0f, _maxSpeed);
}

}  // namespace MainGame::Character
