#pragma once
// The antagonist's behaviour state as everyone outside the state machine sees it. It sits with the game
// state, below the antagonist, because the chase's grace period (and whatever follows the chase) reads it
// through IEnemyStateSource.

#include "engine/json/Enums.h"

namespace MainGame::AntagonistBrain::States {

enum class EnemyState : int {
    LookAround = 0,
    Chase = 1,
    MoveToPoint = 2,
    CatchPlayer = 3,
    Disabled = 4,
    Stun = 5,
    Linking = 6,
};
HUSH_ENUM_NAMES(EnemyState, LookAround, Chase, MoveToPoint, CatchPlayer, Disabled, Stun, Linking)

}  // namespace MainGame::AntagonistBrain::States
