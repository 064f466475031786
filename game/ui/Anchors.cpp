/*
 * Writes the flagged parts of an anchor set to a rectangle, and lets SwitchAnchors choose between
 * two such sets.
 */
#include "game/ui/Anchors.h"

#include "game/core/PlatformSettings.h"

namespace MainGame::UI {

void Anchors::SetToTransform(LayoutRect& rect) const {
    // A Type of 18 (2 + 16) sets the minimum anchor and lower-left offset and skips the rest.
    if (AnchorsMinDraw()) rect.SetAnchorMin(AnchorsMin);
    if (AnchorsMaxDraw()) rect.SetAnchorMax(AnchorsMax);
    if (OffsetMinDraw()) rect.SetOffsetMin(OffsetMin);
    if (OffsetMaxDraw()) rect.SetOffsetMax(OffsetMax);
}

void SwitchAnchors::SetActive(bool active) {
    if (_onlyMobile && !(_platformSettings && _platformSettings->IsMobile())) return;
    (active ? _activeAnchors : _inactiveAnchors)
        .SetToTransform(engine::Required(_transform, "SwitchAnchors", "_transform"));
}

}  // namespace MainGame::UI
