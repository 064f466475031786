#pragma once
// One walking speed: the base speed times the strongest active slow-down (they do not multiply together),
// capped to the maximum. Setting a flag changes nothing until CalculateSpeed.

#include "game/player/ISpeedModel.h"

namespace MainGame::Character {

class PlayerSpeedModel final : public ISpeedModel {
public:
    PlayerSpeedModel(float defaultSpeed, float maxSpeed, float crouchMultiplier, float heavyItemMultiplier,
                     float slowZoneMultiplier, float trapMultiplier);

    [[nodiscard]] float CurrentSpeed() const override { return _currentSpeed; }
    // ArgumentException for a negative maximum speed.
    void CalculateSpeed() override;

    void SetHeavyItem(bool value) { _isHeavyItem = value; }
    void SetSlowZone(bool value) { _isSlowZone = value; }
    void SetCrouch(bool value) { _isCrouch = value; }
    void SetElectricTrap(bool value) { _isTrap = value; }

    [[nodiscard]] bool IsCrouch() const { return _isCrouch; }
    [[nodiscard]] bool IsHeavyItem() const { return _isHeavyItem; }
    [[nodiscard]] bool IsSlowZone() const { return _isSlowZone; }
    [[nodiscard]] bool IsTrap() const { return _isTrap; }

private:
    float _defaultSpeed;
    float _maxSpeed;
    float _crouchMultiplier;
    float _trapMultiplier;
    float _heavyItemMultiplier;
    float _slowZoneMultiplier;
    float _currentSpeed = 0;
    bool _isCrouch = false;
    bool _isHeavyItem = false;
    bool _isSlowZone = false;
    bool _isTrap = false;
};

}  // namespace MainGame::Character
