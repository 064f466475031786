#pragma once
// A state of a small state machine: entered when the machine moves to it, left when it moves on.

namespace MainGame::States {

class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Exit() = 0;
};

}  // namespace MainGame::States
