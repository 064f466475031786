#pragma once
// Layout groups: place the active children that have a RectTransform one after another, from the top-left
// corner of the group's rectangle inside its padding, each keeping its own size (sizeDelta) and `spacing`
// apart: left to right (horizontal) or top to bottom (vertical). A child's anchors and pivot are set to the
// top-left corner. The group arranges on enable and at each late update; UI::ForceRebuildLayout arranges at
// once.
//
// Content ("HorizontalLayoutGroup", "VerticalLayoutGroup"): "padding" ([left, right, top, bottom], all 0),
// "spacing" (0).

#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Component.h"

namespace engine {

class LayoutGroup : public Behaviour {
public:
    LayoutGroup() = default;

    [[nodiscard]] Vector4 padding() const { return _padding; }
    void SetPadding(Vector4 padding) { _padding = padding; }
    [[nodiscard]] float spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }

    // Places the children now.
    void SetLayout();

    static void Describe(Fields<LayoutGroup>& f) {
        f.Field("padding", &LayoutGroup::_padding).Field("spacing", &LayoutGroup::_spacing);
    }

protected:
    explicit LayoutGroup(bool vertical) : _vertical(vertical) {}
    void OnEnable() override { SetLayout(); }
    void LateUpdate() override { SetLayout(); }

private:
    bool _vertical = false;
    Vector4 _padding{0, 0, 0, 0};
    float _spacing = 0;
};

class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
    HUSH_CLONABLE(HorizontalLayoutGroup)
    static void Describe(Fields<HorizontalLayoutGroup>& f) { f.Base<LayoutGroup>(); }
};

class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
    HUSH_CLONABLE(VerticalLayoutGroup)
    static void Describe(Fields<VerticalLayoutGroup>& f) { f.Base<LayoutGroup>(); }
};

namespace UI {
// Arranges every enabled layout group at or under `root`, the deepest first, so a group sees its children's
// final sizes.
void ForceRebuildLayout(GameObject& root);
}  // namespace UI

}  // namespace engine
