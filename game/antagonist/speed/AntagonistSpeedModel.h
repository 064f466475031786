#pragma once
// The antagonist's walking speed as a number: the patrol speed times the attentiveness level's multiplier,
// halved (by the slow-zone multiplier) inside a slow zone, then limited to 0 … the chase speed. The setters
// only store; CurrentSpeed follows at the next CalculateSpeed.

namespace MainGame::AntagonistBrain {

class AntagonistSpeedModel {
public:
    // Stores the values and computes CurrentSpeed (so it throws as CalculateSpeed does).
    AntagonistSpeedModel(float defaultSpeed, float maxSpeed, float slowZoneMultiplier, float speedMultiplier);

    // CurrentSpeed = (IsSlowZone ? slow-zone multiplier : 1) × default speed × SpeedMultiplier, clamped to
    // 0 … max speed. Throws engine::ArgumentException for a negative max speed (CurrentSpeed unchanged).
    void CalculateSpeed();

    void SetDefaultSpeed(float speed) { _defaultSpeed = speed; }
    void SetMaxSpeed(float maxSpeed) { _maxSpeed = maxSpeed; }
    void SetSpeedMultiplier(float multiplier) { _speedMultiplier = multiplier; }
    void SetSlowZone(bool isSlowZone) { _isSlowZone = isSlowZone; }

    [[nodiscard]] float CurrentSpeed() const { return _currentSpeed; }
    [[nodiscard]] float SpeedMultiplier() const { return _speedMultiplier; }
    [[nodiscard]] bool IsSlowZone() const { return _isSlowZone; }

private:
    float _defaultSpeed;
    float _maxSpeed;
    float _slowZoneMultiplier;
    float _currentSpeed = 0;
    float _speedMultiplier;
    bool _isSlowZone = false;
};

}  // namespace MainGame::AntagonistBrain
