#pragma once
// The saved state of a collectable trinket. The state file holds the member's name.

#include "engine/json/Enums.h"

namespace MainGame::Serialization {

enum class CollectableState { Available = 0, Collected = 1 };
HUSH_ENUM_NAMES(CollectableState, Available, Collected)

}  // namespace MainGame::Serialization
