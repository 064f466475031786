#include "engine/ui/RectTransform.h"

namespace engine {

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 max = offsetMax();
    _sizeDelta = max - value;
    _anchoredPosition = value + _sizeDelta * _pivot;
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 min = offsetMin();
    _sizeDelta = value - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
}

UiRect RectTransform::Layout(const UiRect& parent) const {
    const Vector2 parentSize = parent.size();
    const Vector2 anchorsMin = parent.min + parentSize * _anchorMin;
    const Vector2 anchorsMax = parent.min + parentSize * _anchorMax;
    return UiRect{anchorsMin + offsetMin(), anchorsMax + offsetMax()};
}

}  // namespace engine
