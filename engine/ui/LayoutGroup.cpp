/*
 * Places a group's children in a row or column by advancing one running offset past each child,
 * and can do so for a whole subtree at once.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::SetLayout() {
    const Transform& t = gameObject().transform();
    // Distances from the group's top-left corner: x grows right, y grows down.
    float along = _vertical ? _padding.z : _padding.x;
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i).gameObject();
        auto* rect = child.GetComponent<RectTransform>();
        // A skipped child does not advance the offset, so it leaves no gap.
        if (!child.activeSelf() || !rect) continue;
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        const Vector2 size = rect->sizeDelta();
        if (_vertical) {
            // Negated because anchored y grows upwards while the offset grows downwards. With top
            // padding 10, spacing 5 and heights 20 and 30, the children land at y -10 and -35.
            rect->SetAnchoredPosition({_padding.x, -along});
            along += size.y + _spacing;
        } else {
            rect->SetAnchoredPosition({along, -_padding.z});
            along += size.x + _spacing;
        }
    }
}

namespace UI {

void ForceRebuildLayout(GameObject& root) {
    const Transform& t = root.transform();
    for (int i = 0; i < t.childCount(); ++i) ForceRebuildLayout(t.GetChild(i).gameObject());
    for (LayoutGroup* group : root.GetComponents<LayoutGroup>()) {
        if (group->enabled()) group->SetLayout();
    }
}

}  // namespace UI
}  // namespace engine
