#pragma once
// What stunned the antagonist: each kind plays its own stun animation, and only a sticky trap holds it for a
// set time.

#include "engine/json/Enums.h"

namespace MainGame::AntagonistBrain::States {

enum class EnemyStunType : int { Brick = 0, StickyTrap = 1, SleepingSpray = 2 };
HUSH_ENUM_NAMES(EnemyStunType, Brick, StickyTrap, SleepingSpray)

}  // namespace MainGame::AntagonistBrain::States
