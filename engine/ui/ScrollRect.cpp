/*
 * Turns pointer drags into a normalized scroll position. Drags and the setters all end in
 * SetNormalizedPosition, which clamps the position and reports it only when it differs from the
 * one shown before.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Instantiate.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

float Clamp01(float value) {
    // NaN is caught first because every comparison with it is false, so std::clamp would hand it
    // back.
    return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void ScrollRect::OnCloned(const CloneMap& map) {
    map.Remap(_content);
}

int ScrollRect::contentChildCount() const {
    const RectTransform* content = _content.Get();
    return content ? content->gameObject().transform().childCount() : 0;
}

Vector2 ScrollRect::normalizedPosition() const {
    return {Clamp01(_position.x), Clamp01(_position.y)};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    // The clamped reading, not the raw field: content may load 1.5, and setting 1 over that raises
    // no event.
    const Vector2 before = normalizedPosition();
    _position = {Clamp01(position.x), Clamp01(position.y)};
    if (_position != before) {
        UiRevision::Touch();
        onValueChanged.Invoke(_position);
    }
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    const RectTransform* content = _content.Get();
    if (!content || !isActiveAndEnabled()) return;
    const Vector2 viewport = UI::ScreenRect(gameObject()).size();
    const Vector2 inside = UI::ScreenRect(content->gameObject()).size();
    const Vector2 hidden = inside - viewport;
    Vector2 position = normalizedPosition();
    // Dragging the content up shows what lies below it: the position moves against the pointer.
    if (_horizontal && hidden.x > 0) position.x -= data.delta.x / hidden.x;
    // The guard skips an axis whose content fits, which also avoids dividing by zero. With a
    // viewport 200 high and content 600 high, 400 is hidden, so dragging up by 100 lowers y by
    // 0.25.
    if (_vertical && hidden.y > 0) position.y -= data.delta.y / hidden.y;
    SetNormalizedPosition(position);
}

}  // namespace engine
