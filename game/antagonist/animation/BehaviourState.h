#pragma once
// Which end of an animator state a state behaviour acts on.

#include "engine/json/Enums.h"

namespace MainGame::AntagonistBrain {

enum class BehaviourState : int { Enter = 0, Exit = 1 };
HUSH_ENUM_NAMES(BehaviourState, Enter, Exit)

}  // namespace MainGame::AntagonistBrain
