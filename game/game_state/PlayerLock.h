#pragma once
// How much of the player a continuous interaction holds. The numbers are editor data.

#include "engine/json/Enums.h"

namespace MainGame {

enum class PlayerLock : int { Unlock = 0, LockMovement = 1, LockInteraction = 2, LockFull = 3 };
HUSH_ENUM_NAMES(PlayerLock, Unlock, LockMovement, LockInteraction, LockFull)

}  // namespace MainGame
