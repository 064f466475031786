// Rect transforms: rectangles from anchors, pivot, size and position inside the parent's rectangle.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace rect_transform_test {
namespace {

using engine::RectTransform;
using engine::UiRect;
using engine::Vector2;

// Field order matters because the cases are filled in by position. Y grows upwards: the top edge
// has the larger value.
struct LayoutCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, size;
    UiRect expected;
};

TEST(RectTransformTest, LaysOutInsideTheParent) {
    // The offset origin exposes a layout that forgets to add the parent's min corner.
    const UiRect parent{{100, 50}, {900, 650}};  // 800 x 600, not at the origin
    const LayoutCase cases[] = {
        {"centred point",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 40},
         {{450, 330}, {550, 370}}},
        {"moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, -20},
         {100, 40},
         {{460, 310}, {560, 350}}},
        {"bottom-left corner, pivot at its own",
         {0, 0},
         {0, 0},
         {0, 0},
         {20, 30},
         {64, 64},
         {{120, 80}, {184, 144}}},
        {"top-right corner, pivot at its own",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {50, 20},
         {{840, 620}, {890, 640}}},
        {"stretched over the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, parent},
        {"stretched, inset by 20 each side",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         {{120, 70}, {880, 630}}},
        {"a top bar 60 high", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 60}, {{100, 590}, {900, 650}}},
    };
    // The anchors pick a region of the parent, sizeDelta is added to its size, and the pivot is
    // placed at the anchor point plus the position. For the moved case: centre (500, 350) plus
    // (10, -20) is (510, 330), and half of 100 x 40 to each side gives (460, 310) to (560, 350).
    for (const LayoutCase& c : cases) {
        // Needs no game object or scene, since Layout works from these settings and the rectangle
        // passed in.
        RectTransform rect;
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.position);
        rect.SetSizeDelta(c.size);
        const UiRect got = rect.Layout(parent);
        EXPECT_EQ(got.min, c.expected.min) << c.name;
        EXPECT_EQ(got.max, c.expected.max) << c.name;
    }
}

TEST(RectTransformTest, SettingOneOffsetKeepsTheOtherCorner) {
    RectTransform rect;
    rect.SetPivot({0.25f, 0.75f});
    rect.SetAnchoredPosition({10, 10});
    rect.SetSizeDelta({40, 80});
    // The corners follow from position, pivot and size: min is (10 - 0.25 * 40, 10 - 0.75 * 80) =
    // (0, -50) and max is (10 + 0.75 * 40, 10 + 0.25 * 80) = (40, 30). Moving one corner must
    // therefore change both size and position to hold the other still.
    const Vector2 max = rect.offsetMax();
    rect.SetOffsetMin({-30, -50});
    EXPECT_EQ(rect.offsetMin(), Vector2(-30, -50));
    EXPECT_EQ(rect.offsetMax(), max);
    rect.SetOffsetMax({70, 90});
    EXPECT_EQ(rect.offsetMin(), Vector2(-30, -50));
    EXPECT_EQ(rect.offsetMax(), Vector2(70, 90));
    // The distance between the corners: 70 + 30 wide and 90 + 50 high.
    EXPECT_EQ(rect.sizeDelta(), Vector2(100, 140));
}

TEST(RectTransformTest, LayoutAndTextSettingsComeFromContent) {
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::UI::RegisterContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/ui/content");
    engine::GameObject& bar = engine::Content::Instantiate(*engine::Content::LoadTemplate("Layout"));
    const auto* rect = bar.GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    const UiRect got = rect->Layout(UiRect{{0, 0}, {800, 600}});
    // The sizeDelta of (-40, 60) makes the bar 800 - 40 = 760 wide, 20 in from each side, and 60
    // high, ending 10 below the top edge at 600.
    EXPECT_EQ(got.min, Vector2(20, 530));
    EXPECT_EQ(got.max, Vector2(780, 590));
    const auto* text = bar.GetComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->fontSize(), 32);
    EXPECT_EQ(text->alignment(), engine::TextAnchor::MiddleCenter);
    // Copying the loaded object must carry over the values read from content, not fall back to a
    // new RectTransform's defaults.
    EXPECT_EQ(engine::Instantiate(bar).GetComponent<RectTransform>()->sizeDelta(), Vector2(-40, 60));
    // Content is used through static calls and not owned by this test's locals, so its cache is
    // emptied by hand.
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace rect_transform_test
