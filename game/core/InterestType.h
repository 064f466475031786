#pragma once
// The kind of a point the antagonist may visit. The numbers are saved and set in editor data.

#include "engine/json/Enums.h"

namespace MainGame::AntagonistBrain {

enum class InterestType : int {
    Shelter = 0,
    Patrol = 1,
    Player = 2,
    Crouch = 3,
    LookOutLeft = 4,
    LookOutRight = 5,
    Final = 6,
};
HUSH_ENUM_NAMES(InterestType, Shelter, Patrol, Player, Crouch, LookOutLeft, LookOutRight, Final)

}  // namespace MainGame::AntagonistBrain
