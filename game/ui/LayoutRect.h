#pragma once
// Stand-in for the user-interface toolkit's layout rectangle until engine/ui exists: only the anchors and
// offsets that Anchors sets.

#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace MainGame::UI {

class LayoutRect final : public engine::Component {
public:
    HUSH_CLONABLE(LayoutRect)

    [[nodiscard]] engine::Vector2 anchorMin() const { return _anchorMin; }
    [[nodiscard]] engine::Vector2 anchorMax() const { return _anchorMax; }
    [[nodiscard]] engine::Vector2 offsetMin() const { return _offsetMin; }
    [[nodiscard]] engine::Vector2 offsetMax() const { return _offsetMax; }
    void SetAnchorMin(engine::Vector2 value) { _anchorMin = value; }
    void SetAnchorMax(engine::Vector2 value) { _anchorMax = value; }
    void SetOffsetMin(engine::Vector2 value) { _offsetMin = value; }
    void SetOffsetMax(engine::Vector2 value) { _offsetMax = value; }

private:
    engine::Vector2 _anchorMin{0.5f, 0.5f};
    engine::Vector2 _anchorMax{0.5f, 0.5f};
    engine::Vector2 _offsetMin{0.0f, 0.0f};
    engine::Vector2 _offsetMax{0.0f, 0.0f};
};

}  // namespace MainGame::UI
