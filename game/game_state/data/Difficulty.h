/*
 * Numbers the difficulties explicitly; a new one also needs its name in the list below.
 */
#pragma once

#include "engine/json/Enums.h"

namespace MainGame {

enum class Difficulty : int { Ghost = 0, Low = 1, Medium = 2, Hard = 3 };
HUSH_ENUM_NAMES(Difficulty, Ghost, Low, Medium, Hard)

}  // namespace MainGame
