#pragma once
// What the UI tree shows this frame, flattened for drawing: one item per visible graphic, in draw order (the
// scenes in order, the surviving scene last, each scene's roots in order and every subtree depth first, so
// a child covers its parent and a later sibling an earlier one). Rectangles are in screen pixels with
// (0, 0) at the bottom-left corner (engine/render/Screen). Nothing here needs a window or GL, so the
// layout is tested headless.
//
// An object and its subtree are left out while it is inactive; a disabled graphic is left out; so is one
// that would be invisible (alpha 0 after its canvas groups, or a text with no characters). Strings and
// sprite names are views into the components: valid until the tree changes.

#include <string_view>
#include <vector>

#include "engine/math/Types.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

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
    int fontSize = 0;         // Text: in pixels
    TextAnchor alignment = TextAnchor::UpperLeft;  // Text
};

class UiDrawList {
public:
    // Rebuilds the list for a screen of `width` x `height` pixels. The list's storage is kept between
    // frames.
    void Build(const SceneManager& scenes, int width, int height);
    [[nodiscard]] const std::vector<UiDrawItem>& items() const { return _items; }

private:
    void AddScene(const Scene& scene, const UiRect& screen);
    void AddObject(const GameObject& object, const UiRect& parent, float parentAlpha);

    std::vector<UiDrawItem> _items;
};

// Where a text block of `size` pixels sits inside `rect` for an alignment: its bottom-left corner.
[[nodiscard]] Vector2 PlaceText(const UiRect& rect, Vector2 size, TextAnchor alignment);

}  // namespace engine
