/*
 * Names the three graphics levels, whose numbers ChangeGraphics adds to its base.
 */
#pragma once

#include <cstdint>

#include "engine/json/Enums.h"

namespace MainGame::Graphics {

enum class GraphicsLevel : std::int32_t { Low = 0, Medium = 1, High = 2 };
HUSH_ENUM_NAMES(GraphicsLevel, Low, Medium, High)

}  // namespace MainGame::Graphics
