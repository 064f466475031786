#pragma once
// The story states of the five locations. Saved by number (record "SceneStates"), so the values are fixed.

#include <cstdint>

#include "engine/json/Enums.h"

namespace MainGame::States::GameProgress {

enum class FarmState : std::int32_t { Start = 0, Default = 1, YsolAbduct = 2, End = 3 };
HUSH_ENUM_NAMES(FarmState, Start, Default, YsolAbduct, End)

enum class LairState : std::int32_t { Start = 0, Default = 1 };
HUSH_ENUM_NAMES(LairState, Start, Default)

enum class SewerageState : std::int32_t { Start = 0, Default = 1 };
HUSH_ENUM_NAMES(SewerageState, Start, Default)

enum class ForestState : std::int32_t { Default = 0 };
HUSH_ENUM_NAMES(ForestState, Default)

enum class CircusState : std::int32_t { Default = 0, End = 1 };
HUSH_ENUM_NAMES(CircusState, Default, End)

}  // namespace MainGame::States::GameProgress
