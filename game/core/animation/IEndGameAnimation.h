#pragma once
// Something shown when the scene ends; each implementer decides by the type whether it shows anything.

#include "engine/async/Task.h"
#include "game/core/animation/EndGameType.h"

namespace MainGame::Animations {

class IEndGameAnimation {
public:
    virtual ~IEndGameAnimation() = default;
    virtual engine::Task<> EndGame(EndGameType type) = 0;
};

}  // namespace MainGame::Animations
