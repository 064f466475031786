#pragma once
// The layout of a UI object: where its rectangle sits inside its parent's, in screen pixels with (0, 0) at
// the bottom-left corner as engine/render/Screen measures them. The anchors are fractions of the parent's
// rectangle (equal anchors pin a point, different ones stretch with the parent); the pivot is the fraction
// of the object's own rectangle that `anchoredPosition` places, relative to the anchors' point under the
// pivot; `sizeDelta` is the size beyond the anchors' span (the full size when the anchors are equal).
// An object without a RectTransform takes its parent's whole rectangle; the roots' parent is the screen.
//
// Content ("type": "RectTransform"): "anchorMin" ([0.5, 0.5]), "anchorMax" ([0.5, 0.5]), "pivot" ([0.5,
// 0.5]), "anchoredPosition" ([0, 0]), "sizeDelta" ([100, 100]).

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/UiRevision.h"

namespace engine {

// An axis-aligned rectangle in screen pixels.
struct UiRect {
    Vector2 min{0, 0};
    Vector2 max{0, 0};
    [[nodiscard]] Vector2 size() const { return max - min; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

class RectTransform final : public Component {
public:
    RectTransform() = default;
    HUSH_CLONABLE(RectTransform)

    [[nodiscard]] Vector2 anchorMin() const { return _anchorMin; }
    [[nodiscard]] Vector2 anchorMax() const { return _anchorMax; }
    [[nodiscard]] Vector2 pivot() const { return _pivot; }
    [[nodiscard]] Vector2 anchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] Vector2 sizeDelta() const { return _sizeDelta; }
    void SetAnchorMin(Vector2 value) { UiRevision::Set(_anchorMin, value); }
    void SetAnchorMax(Vector2 value) { UiRevision::Set(_anchorMax, value); }
    void SetPivot(Vector2 value) { UiRevision::Set(_pivot, value); }
    void SetAnchoredPosition(Vector2 value) { UiRevision::Set(_anchoredPosition, value); }
    void SetSizeDelta(Vector2 value) { UiRevision::Set(_sizeDelta, value); }

    // The corners' distances from the anchors: bottom-left and top-right. Setting one keeps the other.
    [[nodiscard]] Vector2 offsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    [[nodiscard]] Vector2 offsetMax() const {
        return _anchoredPosition + _sizeDelta * (Vector2(1, 1) - _pivot);
    }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    // This rectangle inside `parent`.
    [[nodiscard]] UiRect Layout(const UiRect& parent) const;

    static void Describe(Fields<RectTransform>& f) {
        f.Field("anchorMin", &RectTransform::_anchorMin)
            .Field("anchorMax", &RectTransform::_anchorMax)
            .Field("pivot", &RectTransform::_pivot)
            .Field("anchoredPosition", &RectTransform::_anchoredPosition)
            .Field("sizeDelta", &RectTransform::_sizeDelta);
    }

private:
    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
};

}  // namespace engine
