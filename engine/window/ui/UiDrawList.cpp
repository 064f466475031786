#include "engine/window/ui/UiDrawList.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace ui_draw_list {
namespace {

// The alpha the object's subtree is drawn with, from its parent's: the groups on the object multiply it,
// and a group that ignores its parents' starts again from 1 (as CanvasGroup::EffectiveAlpha counts them).
float GroupAlpha(const GameObject& object, float parentAlpha) {
    if (!object.GetComponent<CanvasGroup>()) return parentAlpha;  // the common case, without a list
    float own = 1;
    bool ignoreParents = false;
    object.ForEachComponent<const CanvasGroup>([&](const CanvasGroup& group) {
        if (!group.enabled()) return;
        own *= group.alpha();
        ignoreParents = ignoreParents || group.ignoreParentGroups();
    });
    return ignoreParents ? own : own * parentAlpha;
}

}  // namespace
}  // namespace ui_draw_list

void UiDrawList::Build(const SceneManager& scenes, int width, int height) {
    _items.clear();
    const UiRect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    for (int i = 0; i < scenes.sceneCount(); ++i) AddScene(scenes.GetSceneAt(i), screen);
    AddScene(scenes.DontDestroyOnLoadScene(), screen);
}

void UiDrawList::AddScene(const Scene& scene, const UiRect& screen) {
    if (scene.rootCount() == 0) return;
    for (int i = 0; i < scene.rootCount(); ++i) AddObject(scene.GetRootAt(i), screen, 1);
}

void UiDrawList::AddObject(const GameObject& object, const UiRect& parent, float parentAlpha) {
    if (!object.activeSelf()) return;
    const auto* layout = object.GetComponent<RectTransform>();
    const UiRect rect = layout ? layout->Layout(parent) : parent;
    const float alpha = ui_draw_list::GroupAlpha(object, parentAlpha);

    object.ForEachComponent<const Graphic>([&](const Graphic& graphic) {
        if (!graphic.enabled()) return;
        UiDrawItem item;
        item.rect = rect;
        item.color = graphic.color();
        item.color.a *= alpha;
        if (item.color.a <= 0) return;
        if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            if (text->text().empty() || text->fontSize() <= 0) return;
            item.kind = UiDrawItem::Kind::Text;
            item.text = text->text();
            item.fontSize = text->fontSize();
            item.alignment = text->alignment();
        } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
            item.sprite = image->sprite().name;
        }
        _items.push_back(item);
    });

    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        AddObject(transform.GetChild(i).gameObject(), rect, alpha);
}

Vector2 PlaceText(const UiRect& rect, Vector2 size, TextAnchor alignment) {
    const int index = static_cast<int>(alignment);
    const float column = static_cast<float>(index % 3) * 0.5f;      // 0 left, 0.5 centre, 1 right
    const float row = 1.0f - static_cast<float>(index / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
    const Vector2 free = rect.size() - size;
    return Vector2(rect.min.x + free.x * column, rect.min.y + free.y * row);
}

}  // namespace engine
