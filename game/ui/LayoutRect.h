#pragma once
// The game's name for a UI object's layout rectangle: the engine's RectTransform (anchors, offsets, size).

#include "engine/ui/RectTransform.h"

namespace MainGame::UI {

using LayoutRect = engine::RectTransform;

}  // namespace MainGame::UI
