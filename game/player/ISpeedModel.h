#pragma once

namespace MainGame::Character {

class ISpeedModel {
public:
    virtual ~ISpeedModel() = default;
    // The speed of the last CalculateSpeed.
    [[nodiscard]] virtual float CurrentSpeed() const = 0;
    virtual void CalculateSpeed() = 0;
};

}  // namespace MainGame::Character
