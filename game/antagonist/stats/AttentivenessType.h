#pragma once
// How alert the antagonist is. Each level scales its senses and speed and decides which level follows; the
// numbers are fixed by saved designer data, hence the gap at 1.

#include "engine/json/Enums.h"

namespace MainGame::AntagonistBrain {

enum class AttentivenessType : int { Low = 0, Chasing = 2, Searching = 3, Distract = 4 };
HUSH_ENUM_NAMES(AttentivenessType, Low, Chasing, Searching, Distract)

}  // namespace MainGame::AntagonistBrain
