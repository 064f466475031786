/*
 * Converts corner offsets into the stored position and size, and resolves anchors against a parent
 * rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/UiRevision.h"

namespace engine {

void RectTransform::SetOffsetMin(Vector2 value) {
    // Read before the setters change the fields it derives from. With size 100, position 0 and
    // pivot 0.5 on an axis, setting -70 gives size 120 and position -10, so the maximum stays 50.
    const Vector2 max = offsetMax();
    const Vector2 size = max - value;
    SetSizeDelta(size);
    SetAnchoredPosition(value + size * _pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = offsetMin();
    const Vector2 size = value - min;
    SetSizeDelta(size);
    SetAnchoredPosition(min + size * _pivot);
}

UiRect RectTransform::Layout(const UiRect& parent) const {
    const Vector2 parentSize = parent.size();
    const Vector2 anchorsMin = parent.min + parentSize * _anchorMin;
    const Vector2 anchorsMax = parent.min + parentSize * _anchorMax;
    return UiRect{anchorsMin + offsetMin(), anchorsMax + offsetMax()};
}

}  // namespace engine
