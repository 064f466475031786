#pragma once
// A layout rectangle's anchors and offsets as designer data, applied in part or whole by its Type flags.

#include "engine/json/Enums.h"
#include "engine/math/Types.h"
#include "game/ui/LayoutRect.h"

namespace MainGame::UI {

struct Anchors {
    enum class Types : int { AnchorsMin = 2, AnchorsMax = 4, OffsetMin = 16, OffsetMax = 256, All = -1 };
    HUSH_NESTED_ENUM_NAMES(Types, AnchorsMin, AnchorsMax, OffsetMin, OffsetMax, All)

    Types Type = Types::All;
    engine::Vector2 AnchorsMin{0.5f, 0.5f};
    engine::Vector2 AnchorsMax{0.5f, 0.5f};
    engine::Vector2 OffsetMin{0.0f, 0.0f};
    engine::Vector2 OffsetMax{0.0f, 0.0f};

    // Sets on `rect` the values whose flags Type holds; the others stay as they are.
    void SetToTransform(LayoutRect& rect) const;
};

}  // namespace MainGame::UI
