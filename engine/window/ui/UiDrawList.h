#pragma once
// What the UI tree shows this frame, flattened for drawing: one item per visible graphic, in draw order.
// Root canvases (engine/ui/Canvas.h) draw by sorting order, a later one on top, as the pointer's hit test
// ranks them; within one order, and for graphics under no canvas (order 0), the scenes go in order with the
// surviving scene last and each scene's roots in order. Every subtree goes depth first, so a child covers
// its parent and a later sibling an earlier one. A canvas's subtree is laid out in its units and scaled by
// its scaler, rectangles and type alike, so what is drawn is where UI::ScreenRect says it is. Rectangles
// are in screen pixels with (0, 0) at the bottom-left corner (engine/render/Screen). Nothing here needs a
// window or GL, so the layout is tested headless.
//
// An object and its subtree are left out while it is inactive; a disabled graphic is left out; so is one
// that would be invisible (alpha 0 after its canvas groups, or a text with no characters). Strings and
// sprite names are views into the components: valid until the tree changes.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace ui_draw_list {
struct Parts;
}
class Canvas;
class GameObject;
class Scene;
class SceneManager;

struct UiDrawItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    UiRect rect;
    Color color;              // the graphic's colour, its alpha times its canvas groups' alpha
    std::string_view sprite;  // Quad: the image's sprite name, empty for a plain rectangle
    std::string_view text;    // Text: the string
    int fontSize = 0;         // Text: in screen pixels (the canvas's scale applied)
    TextAnchor alignment = TextAnchor::UpperLeft;  // Text
};

class UiDrawList {
public:
    // Rebuilds the list for a screen of `width` x `height` pixels. The list's storage is kept between
    // frames. With nothing changed since the last build (engine/scene/UiRevision.h) for the same scenes and
    // screen size, the list stands as it is.
    void Build(const SceneManager& scenes, int width, int height);
    [[nodiscard]] const std::vector<UiDrawItem>& items() const { return _items; }

private:
    // A run of items drawn together: one root canvas's subtree, or graphics under no canvas between two
    // canvases in tree order.
    struct Layer {
        int sortingOrder;
        std::size_t first;
        std::size_t count;
    };
    struct PendingCanvas {
        const Canvas* canvas;
        float parentAlpha;  // the groups above the canvas
        std::size_t layer;  // the place kept for it among the layers
    };

    void AddScene(const Scene& scene, const UiRect& screen);
    void AddLoose(const GameObject& object, const UiRect& parent, float parentAlpha);
    void AddObject(const GameObject& object, const UiRect& parent, float parentAlpha, float scale);
    void AddGraphics(const GameObject& object, const ui_draw_list::Parts& parts, const UiRect& rect,
                     float alpha, float scale);
    void CloseLooseLayer();

    Vector2 _screen{0, 0};
    const SceneManager* _builtFor = nullptr;
    std::uint64_t _builtAt = 0;  // the UI revision the list shows
    std::vector<UiDrawItem> _items;
    std::vector<UiDrawItem> _scratch;  // items in tree order, before the layers are sorted
    std::vector<Layer> _layers;
    std::vector<PendingCanvas> _canvases;
    std::size_t _looseFirst = 0;
};

// Where a text block of `size` pixels sits inside `rect` for an alignment: its bottom-left corner.
[[nodiscard]] Vector2 PlaceText(const UiRect& rect, Vector2 size, TextAnchor alignment);

}  // namespace engine
