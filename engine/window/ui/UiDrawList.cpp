#include "engine/window/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/UiRevision.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace ui_draw_list {

// The component as a T when it is exactly one: a comparison of type addresses, which the usual types pass
// without a walk through the class hierarchy (a type from elsewhere falls back to dynamic_cast).
template <class T>
const T* Exactly(const Component& component, const std::type_info& type) {
    return &type == &typeid(T) ? static_cast<const T*>(&component) : nullptr;
}

// What one object brings to the drawing, from a single pass over its components: the walk visits every
// node each frame, and a cast per component per question was most of its cost.
struct Parts {
    static constexpr int Inline = 4;
    const RectTransform* layout = nullptr;
    const Canvas* canvas = nullptr;  // enabled
    float groupAlpha = 1;            // the enabled groups on the object, multiplied
    bool ignoreParentGroups = false;
    int graphicCount = 0;  // more than Inline: the rest are looked up again
    const Graphic* graphics[Inline] = {};

    explicit Parts(const GameObject& object) {
        object.ForEachComponent<const Component>([&](const Component& component) {
            const std::type_info& type = typeid(component);
            if (&type == &typeid(Transform)) return;
            const RectTransform* rect = Exactly<RectTransform>(component, type);
            const Graphic* graphic = rect ? nullptr : Exactly<Image>(component, type);
            if (!rect && !graphic) graphic = Exactly<Text>(component, type);
            const CanvasGroup* group = rect || graphic ? nullptr : Exactly<CanvasGroup>(component, type);
            const Canvas* c = rect || graphic || group ? nullptr : Exactly<Canvas>(component, type);
            if (!rect && !graphic && !group && !c) {
                rect = dynamic_cast<const RectTransform*>(&component);
                graphic = dynamic_cast<const Graphic*>(&component);
                group = dynamic_cast<const CanvasGroup*>(&component);
                c = dynamic_cast<const Canvas*>(&component);
            }
            if (rect && !layout) layout = rect;
            if (graphic) {
                if (graphicCount < Inline) graphics[graphicCount] = graphic;
                ++graphicCount;
            }
            if (group && group->enabled()) {
                groupAlpha *= group->alpha();
                ignoreParentGroups = ignoreParentGroups || group->ignoreParentGroups();
            }
            if (c && c->enabled() && !canvas) canvas = c;
        });
    }

    // The alpha the object's subtree is drawn with, from its parent's: the groups on the object multiply
    // it, and a group that ignores its parents' starts again from 1 (as CanvasGroup::EffectiveAlpha counts).
    [[nodiscard]] float Alpha(float parentAlpha) const {
        return ignoreParentGroups ? groupAlpha : groupAlpha * parentAlpha;
    }

    template <class F>
    void ForEachGraphic(const GameObject& object, F&& visit) const {
        if (graphicCount <= Inline) {
            for (int i = 0; i < graphicCount; ++i) visit(*graphics[i]);
        } else {
            object.ForEachComponent<const Graphic>(visit);
        }
    }
};

}  // namespace ui_draw_list

void UiDrawList::Build(const SceneManager& scenes, int width, int height) {
    const Vector2 size(static_cast<float>(width), static_cast<float>(height));
    const std::uint64_t revision = UiRevision::Current();
    if (_builtFor == &scenes && _builtAt == revision && _screen == size) return;
    _builtFor = &scenes;
    _builtAt = revision;
    _screen = size;
    _scratch.clear();
    _layers.clear();
    _canvases.clear();
    _looseFirst = 0;
    const UiRect screen{{0, 0}, _screen};
    for (int i = 0; i < scenes.sceneCount(); ++i) AddScene(scenes.GetSceneAt(i), screen);
    AddScene(scenes.DontDestroyOnLoadScene(), screen);
    CloseLooseLayer();

    for (const PendingCanvas& pending : _canvases) {
        const GameObject& object = pending.canvas->gameObject();
        const auto* scaler = object.GetComponent<CanvasScaler>();
        const float scale = scaler && scaler->enabled() ? scaler->ScaleFor(_screen) : 1.0f;
        // The canvas itself covers the screen whatever its own layout says, as UI::ScreenRect has it.
        const UiRect units{{0, 0}, _screen / scale};
        const ui_draw_list::Parts parts(object);
        const float alpha = parts.Alpha(pending.parentAlpha);
        const std::size_t first = _scratch.size();
        AddGraphics(object, parts, screen, alpha, scale);
        const Transform& transform = object.transform();
        for (int i = 0; i < transform.childCount(); ++i)
            AddObject(transform.GetChild(i).gameObject(), units, alpha, scale);
        _layers[pending.layer] = Layer{pending.canvas->sortingOrder(), first, _scratch.size() - first};
    }

    std::stable_sort(_layers.begin(), _layers.end(),
                     [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
    _items.clear();
    for (const Layer& layer : _layers) {
        const auto begin = _scratch.begin() + static_cast<std::ptrdiff_t>(layer.first);
        _items.insert(_items.end(), begin, begin + static_cast<std::ptrdiff_t>(layer.count));
    }
}

void UiDrawList::AddScene(const Scene& scene, const UiRect& screen) {
    for (int i = 0; i < scene.rootCount(); ++i) AddLoose(scene.GetRootAt(i), screen, 1);
}

void UiDrawList::CloseLooseLayer() {
    if (_scratch.size() > _looseFirst)
        _layers.push_back(Layer{0, _looseFirst, _scratch.size() - _looseFirst});
    _looseFirst = _scratch.size();
}

void UiDrawList::AddLoose(const GameObject& object, const UiRect& parent, float parentAlpha) {
    if (!object.activeSelf()) return;
    const ui_draw_list::Parts parts(object);
    if (parts.canvas) {
        // Its subtree is drawn once the walk is over, in the place kept here for its sorting.
        CloseLooseLayer();
        _canvases.push_back(PendingCanvas{parts.canvas, parentAlpha, _layers.size()});
        _layers.push_back(Layer{0, 0, 0});
        return;
    }
    const UiRect rect = parts.layout ? parts.layout->Layout(parent) : parent;
    const float alpha = parts.Alpha(parentAlpha);
    AddGraphics(object, parts, rect, alpha, 1);
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        AddLoose(transform.GetChild(i).gameObject(), rect, alpha);
}

void UiDrawList::AddObject(const GameObject& object, const UiRect& parent, float parentAlpha, float scale) {
    if (!object.activeSelf()) return;
    const ui_draw_list::Parts parts(object);
    const UiRect rect = parts.layout ? parts.layout->Layout(parent) : parent;
    const float alpha = parts.Alpha(parentAlpha);
    if (parts.graphicCount > 0)
        AddGraphics(object, parts, UiRect{rect.min * scale, rect.max * scale}, alpha, scale);
    const Transform& transform = object.transform();
    for (int i = 0; i < transform.childCount(); ++i)
        AddObject(transform.GetChild(i).gameObject(), rect, alpha, scale);
}

void UiDrawList::AddGraphics(const GameObject& object, const ui_draw_list::Parts& parts, const UiRect& rect,
                             float alpha, float scale) {
    parts.ForEachGraphic(object, [&](const Graphic& graphic) {
        if (!graphic.enabled()) return;
        UiDrawItem item;
        item.rect = rect;
        item.color = graphic.color();
        item.color.a *= alpha;
        if (item.color.a <= 0) return;
        const std::type_info& type = typeid(graphic);
        const Text* text = ui_draw_list::Exactly<Text>(graphic, type);
        const Image* image = text ? nullptr : ui_draw_list::Exactly<Image>(graphic, type);
        if (!text && !image && &type != &typeid(Graphic)) {
            text = dynamic_cast<const Text*>(&graphic);
            image = dynamic_cast<const Image*>(&graphic);
        }
        if (text) {
            if (text->text().empty() || text->fontSize() <= 0) return;
            item.kind = UiDrawItem::Kind::Text;
            item.text = text->text();
            // Type keeps at least a pixel, so a tiny scale never turns a label into nothing.
            item.fontSize =
                std::max(1, static_cast<int>(std::lround(static_cast<float>(text->fontSize()) * scale)));
            item.alignment = text->alignment();
        } else if (image) {
            item.sprite = image->sprite().name;
        }
        _scratch.push_back(item);
    });
}

Vector2 PlaceText(const UiRect& rect, Vector2 size, TextAnchor alignment) {
    const int index = static_cast<int>(alignment);
    const float column = static_cast<float>(index % 3) * 0.5f;      // 0 left, 0.5 centre, 1 right
    const float row = 1.0f - static_cast<float>(index / 3) * 0.5f;  // 1 upper, 0.5 middle, 0 lower
    const Vector2 free = rect.size() - size;
    return Vector2(rect.min.x + free.x * column, rect.min.y + free.y * row);
}

}  // namespace engine
