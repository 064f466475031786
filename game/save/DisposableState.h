#pragma once
// The saved state of a one-shot object that is used up. The state file holds the member's name.

#include "engine/json/Enums.h"

namespace MainGame::Interaction {

enum class DisposableState { Available = 0, Disposed = 1 };
HUSH_ENUM_NAMES(DisposableState, Available, Disposed)

}  // namespace MainGame::Interaction
