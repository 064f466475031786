#pragma once
// The crouch pose of the player rig. Neither operation checks the current pose; the movement does.

#include "engine/core/Event.h"

namespace MainGame::Character {

class ICrouching {
public:
    virtual ~ICrouching() = default;
    engine::Event<> OnCrouch;
    engine::Event<> OnStandUp;
    [[nodiscard]] virtual bool IsCrouching() const = 0;
    // Refused (pose kept, no event) when something is above the head.
    virtual void StandUp() = 0;
    virtual void Crouch() = 0;
};

}  // namespace MainGame::Character
