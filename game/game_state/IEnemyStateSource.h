#pragma once
// The antagonist's state machine as the game state sees it: which behaviour state is current, and an event
// after every change. The machine lives above the game state and implements this.

#include "engine/core/Event.h"
#include "game/game_state/EnemyState.h"

namespace MainGame::AntagonistBrain::States {

class IEnemyStateSource {
public:
    virtual ~IEnemyStateSource() = default;
    // Raised after every completed transition; CurrentStateType() is the new state then.
    [[nodiscard]] virtual engine::Event<>& StateChangedEvent() = 0;
    [[nodiscard]] virtual EnemyState CurrentStateType() const = 0;
};

}  // namespace MainGame::AntagonistBrain::States
