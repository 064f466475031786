#pragma once
// A scroll view: a content rectangle moved inside a viewport (the scroll rect's own rectangle). The
// normalized position is 0..1 on each axis (0, 0 the bottom-left of the content; 1 on the vertical axis the
// top), kept inside that range as it is set; onValueChanged reports each change. A drag moves it by the
// pointer's travel over the part of the content that does not fit, on the axes that scroll.
//
// Content ("type": "ScrollRect"): "content" (a ref to a RectTransform), "horizontal" (true), "vertical"
// (true), "normalizedPosition" ([0, 1]).

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour, public IDragHandler {
public:
    ScrollRect() = default;
    // A copy has the settings, not the subscribers.
    ScrollRect(const ScrollRect& other)
        : Behaviour(other),
          _content(other._content),
          _horizontal(other._horizontal),
          _vertical(other._vertical),
          _position(other._position) {}
    HUSH_CLONABLE(ScrollRect)
    void OnCloned(const CloneMap& map) override;

    Event<Vector2> onValueChanged;

    [[nodiscard]] RectTransform* content() const { return _content.Get(); }
    void SetContent(RectTransform* content) { _content = content; }
    // The content's children, active or not (the scroll formulas count rows).
    [[nodiscard]] int contentChildCount() const;
    [[nodiscard]] bool horizontal() const { return _horizontal; }
    [[nodiscard]] bool vertical() const { return _vertical; }
    void SetHorizontal(bool on) { _horizontal = on; }
    void SetVertical(bool on) { _vertical = on; }

    [[nodiscard]] Vector2 normalizedPosition() const;
    [[nodiscard]] float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    [[nodiscard]] float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetNormalizedPosition(Vector2 position);
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    void OnDrag(const PointerEventData& data) override;

    static void Describe(Fields<ScrollRect>& f) {
        f.Ref("content", &ScrollRect::_content)
            .Field("horizontal", &ScrollRect::_horizontal)
            .Field("vertical", &ScrollRect::_vertical)
            .Field("normalizedPosition", &ScrollRect::_position);
    }

private:
    Ref<RectTransform> _content;
    bool _horizontal = true;
    bool _vertical = true;
    Vector2 _position{0, 1};
};

}  // namespace engine
