#pragma once
// The states of the context buttons; each controller names its own as ButtonType.

#include "engine/json/Enums.h"

namespace MainGame::UI {

enum class ApplyButtonType { Throw = 0 };
HUSH_ENUM_NAMES(ApplyButtonType, Throw)

enum class CrouchButtonType { Sit = 0, Stand = 1 };
HUSH_ENUM_NAMES(CrouchButtonType, Sit, Stand)

enum class DropButtonType { Default = 0, Locked = 1 };
HUSH_ENUM_NAMES(DropButtonType, Default, Locked)

enum class MoveButtonType { Default = 0, Car = 1, None = 2 };
HUSH_ENUM_NAMES(MoveButtonType, Default, Car, None)

enum class ReturnButtonType { Default = 0, Skip = 1, ExitShelter = 2, None = 3 };
HUSH_ENUM_NAMES(ReturnButtonType, Default, Skip, ExitShelter, None)

}  // namespace MainGame::UI
