#pragma once
// Something the movement input drives: forward and side values of the stick, each -1..1.

namespace MainGame::Character {

class IMovable {
public:
    virtual ~IMovable() = default;
    virtual void Move(float forward, float side) = 0;
};

}  // namespace MainGame::Character
