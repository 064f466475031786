#pragma once
// The player's own sounds: footsteps, climbing steps and the sounds of actions.

#include "game/player/ClimbingData.h"

namespace MainGame::Character {

class IPlayerSound {
public:
    virtual ~IPlayerSound() = default;
    virtual void Step(bool crouching) = 0;
    virtual void ClimbStep(const ClimbingData& data) = 0;
    virtual void Fall() = 0;
    virtual void Crouch() = 0;
    virtual void StandUp() = 0;
    virtual void Pickup() = 0;
    virtual void HeavyPickup() = 0;
};

}  // namespace MainGame::Character
