#include "game/ui/Anchors.h"

#include "game/ui/LayoutRect.h"

namespace MainGame::UI {

void Anchors::SetToTransform(LayoutRect& rect) const {
    const auto has = [this](Types flag) { return (static_cast<int>(Type) & static_cast<int>(flag)) != 0; };
    if (has(Types::AnchorsMin)) rect.SetAnchorMin(AnchorsMin);
    if (has(Types::AnchorsMax)) rect.SetAnchorMax(AnchorsMax);
    if (has(Types::OffsetMin)) rect.SetOffsetMin(OffsetMin);
    if (has(Types::OffsetMax)) rect.SetOffsetMax(OffsetMax);
}

}  // namespace MainGame::UI
