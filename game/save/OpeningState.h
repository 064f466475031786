#pragma once
// The saved state of a door or opening. The state file holds the member's name.

#include "engine/json/Enums.h"

namespace MainGame::States::Opening {

enum class OpeningState { Open = 0, Closed = 1, Locked = 2 };
HUSH_ENUM_NAMES(OpeningState, Open, Closed, Locked)

}  // namespace MainGame::States::Opening
