// The UI overlay's layout, headless: what the tree shows, where, with which alpha, in which order.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/ui/UiDrawList.h"

namespace ui_draw_list_test {
namespace {

using engine::CanvasGroup;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::TextAnchor;
using engine::UiDrawItem;
using engine::UiRect;
using engine::Vector2;

// Shared ground for the draw list tests: a test builds a small object tree with Node, Place and
// Paint, then calls Build and reads the resulting items in drawing order. Layout runs with y
// upwards from the bottom-left corner of the screen, so a rectangle's min is its lower left. No
// window or GL context is involved; the screen size is just the two numbers handed to Build.
class UiDrawListTest : public ::testing::Test {
protected:
    // With no parent the object becomes a root of the active scene. Roots and siblings are drawn
    // in the order they were made, so the order of Node calls in a test is part of what it checks.
    GameObject& Node(const char* name, GameObject* parent = nullptr) {
        return scenes.ActiveScene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    }
    // Both anchors go to the same point, so the rectangle does not stretch with its parent and the
    // size delta is its plain size. A stretched rectangle has to be set up by hand, as the first
    // test does for its label.
    static RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position,
                                Vector2 size) {
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchorMin(anchor);
        rect.SetAnchorMax(anchor);
        rect.SetPivot(pivot);
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        return rect;
    }
    static engine::Image& Paint(GameObject& object, Color color) {
        auto& image = object.AddComponent<engine::Image>();
        image.SetColor(color);
        return image;
    }
    // The returned reference is to the fixture's one list, which the next Build brings up to date.
    // Read the items, or copy them, before building again.
    const std::vector<UiDrawItem>& Build(int width = 800, int height = 600) {
        list.Build(scenes, width, height);
        return list.items();
    }

    // The scene manager is constructed from app, so app has to be declared before it.
    engine::Application app;
    engine::SceneManager scenes{app};
    // One list serves the whole test, so a second Build in the same test also exercises what the
    // list keeps from the first.
    engine::UiDrawList list;
};

TEST_F(UiDrawListTest, RectanglesFollowAnchorsAndPivotsDownTheTree) {
    GameObject& hud = Node("Hud");  // no layout: the whole screen
    GameObject& panel = Node("Panel", &hud);
    // On 800 x 600 the anchor is (800, 20 - 20) = (800, 0); the pivot lands at (790, 20), and 200
    // x 100 to the left and up gives 590..790 by 20..120.
    Place(panel, {1, 0}, {1, 0}, {-10, 20}, {200, 100});  // bottom-right, 10 in and 20 up
    Paint(panel, {0, 0, 1, 1});
    GameObject& label = Node("Label", &panel);
    auto& fill = label.AddComponent<RectTransform>();
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    // With the anchors on opposite corners the size delta is added to the parent's size: 200 - 20
    // = 180 wide and 100 - 20 = 80 high, centred, hence 600..780 by 30..110.
    fill.SetSizeDelta({-20, -20});  // 10 inside the panel each side
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Open");
    text.SetFontSize(24);
    text.SetAlignment(TextAnchor::MiddleCenter);
    GameObject& badge = Node("Badge", &panel);
    // The panel's top-left corner is (590, 120), and half of 16 on each side gives 582..598 by
    // 112..128. The badge sticks out of its parent, and the expected rectangle is not clipped.
    Place(badge, {0, 1}, {0.5f, 0.5f}, {0, 0}, {16, 16});  // centred on the panel's top-left corner
    Paint(badge, {1, 0, 0, 1}).SetSprite(engine::Sprite{"Icons/Badge"});
    Paint(Node("Backdrop"), {0, 0, 0, 0.5f});  // a later root covers the first one's subtree

    // Four items, depth first: the panel before its children, the children in the order made, then
    // the next root. Hud has no graphic and adds no item.
    const auto& items = Build();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].kind, UiDrawItem::Kind::Quad);
    EXPECT_EQ(items[0].rect, (UiRect{{590, 20}, {790, 120}}));
    EXPECT_TRUE(items[0].sprite.empty());
    EXPECT_EQ(items[1].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(items[1].rect, (UiRect{{600, 30}, {780, 110}}));
    EXPECT_EQ(items[1].text, "Open");
    EXPECT_EQ(items[1].fontSize, 24);
    EXPECT_EQ(items[1].alignment, TextAnchor::MiddleCenter);
    EXPECT_EQ(items[2].rect, (UiRect{{582, 112}, {598, 128}}));
    EXPECT_EQ(items[2].sprite, "Icons/Badge");
    EXPECT_EQ(items[3].rect, (UiRect{{0, 0}, {800, 600}})) << "no layout anywhere: the screen";
    EXPECT_EQ(items[3].color, (Color{0, 0, 0, 0.5f}));

    // The same list is asked for another size with the tree untouched. The right edge moves to 400
    // - 10 = 390 while the 20 from the bottom stays.
    EXPECT_EQ(Build(400, 300)[0].rect, (UiRect{{190, 20}, {390, 120}}))
        << "laid out again for a new screen size";
}

// Alpha is the graphic's own times that of the enabled groups from its object upwards, stopping at
// a group that ignores its parents. The factors of a half only shift a float's exponent, so the
// results can be compared exactly.
TEST_F(UiDrawListTest, CanvasGroupAlphaMultipliesThroughNestedGroups) {
    GameObject& root = Node("Root");
    root.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& page = Node("Page", &root);
    auto& pageGroup = page.AddComponent<CanvasGroup>();
    pageGroup.SetAlpha(0.5f);
    GameObject& icon = Node("Icon", &page);
    Paint(icon, {1, 1, 1, 0.8f});
    GameObject& own = Node("Own", &page);
    // This group leaves its own alpha alone and cuts off those above, so Own stays at 1 through
    // all the steps below, even when Page fades to nothing.
    own.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    Paint(own, {1, 1, 1, 1});

    auto alphas = [&] {
        std::vector<float> result;
        for (const UiDrawItem& item : Build()) result.push_back(item.color.a);
        return result;
    };
    // Icon: 0.8 * 0.5 * 0.5 = 0.2. With Page's group disabled one half drops out, giving 0.4.
    EXPECT_EQ(alphas(), (std::vector<float>{0.2f, 1.0f}));
    pageGroup.SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_EQ(alphas(), (std::vector<float>{0.4f, 1.0f}));
    pageGroup.SetEnabled(true);
    pageGroup.SetAlpha(0);  // nothing to see: left out
    EXPECT_EQ(alphas(), (std::vector<float>{1.0f}));
}

TEST_F(UiDrawListTest, InactiveObjectsDisabledGraphicsAndEmptyTextsAreLeftOut) {
    GameObject& shown = Node("Shown");
    Paint(shown, {1, 0, 0, 1});
    GameObject& hidden = Node("Hidden");
    Paint(hidden, {0, 1, 0, 1});
    // Active itself, but under an inactive parent, so it has to vanish and return together with
    // Hidden.
    Paint(Node("UnderHidden", &hidden), {0, 1, 0, 1});
    hidden.SetActive(false);
    Paint(Node("Disabled"), {0, 0, 1, 1}).SetEnabled(false);
    Node("Empty").AddComponent<engine::Text>();
    GameObject& both = Node("Both");
    // Being disabled counts per component: the image is skipped while the text on the same object
    // is still drawn.
    Paint(both, {1, 1, 0, 1}).SetEnabled(false);
    both.AddComponent<engine::Text>().SetText("still here");

    const auto& items = Build();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(items[1].text, "still here");
    hidden.SetActive(true);
    // Shown, Hidden, UnderHidden and the text of Both. The disabled images and the empty text stay
    // out.
    EXPECT_EQ(Build().size(), 4u);
}

TEST_F(UiDrawListTest, ScenesDrawInOrderAndTheSurvivingSceneLast) {
    // Made before the others, so coming out last shows that the surviving scene's place does not
    // depend on when its objects were made.
    Paint(scenes.DontDestroyOnLoadScene().CreateGameObject("Fader"), {0, 0, 0, 1});
    Paint(Node("First"), {1, 0, 0, 1});
    engine::Scene& second = scenes.CreateScene("Second");
    Paint(second.CreateGameObject("Later"), {0, 1, 0, 1});
    const auto& items = Build();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(items[1].color, (Color{0, 1, 0, 1}));
    EXPECT_EQ(items[2].color, (Color{0, 0, 0, 1}));
}

// A canvas's subtree is drawn where the pointer's hit test looks for it: in canvas units, scaled.
TEST_F(UiDrawListTest, CanvasesScaleTheirSubtreeAsTheHitTestMeasuresIt) {
    struct Case {
        const char* name;
        engine::ScaleMode mode;
        float factor;  // ConstantPixelSize
        float match;
        int width, height;  // the reference resolution is 800 x 600
        float scale;
    };
    // The reference is 800 x 600, so 1600 x 600 gives ratios 2 and 1, and match picks the width's
    // at 0 and the height's at 1. In the last case the ratios are 4 and 1: blending their
    // logarithms halfway gives 2, where a plain average would give 2.5.
    const Case cases[] = {
        {"constant", engine::ScaleMode::ConstantPixelSize, 0.5f, 0, 800, 600, 0.5f},
        {"twice the reference", engine::ScaleMode::ScaleWithScreenSize, 1, 0, 1600, 1200, 2},
        {"wide, matching the width", engine::ScaleMode::ScaleWithScreenSize, 1, 0, 1600, 600, 2},
        {"wide, matching the height", engine::ScaleMode::ScaleWithScreenSize, 1, 1, 1600, 600, 1},
        {"halfway (log blend)", engine::ScaleMode::ScaleWithScreenSize, 1, 0.5f, 3200, 600, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // ScreenRect is given no size, so the screen's resolution has to agree with the size
        // passed to Build below.
        engine::Screen::SetResolution(c.width, c.height);
        GameObject& hud = Node("Hud");
        hud.AddComponent<engine::Canvas>();
        auto& scaler = hud.AddComponent<engine::CanvasScaler>();
        scaler.SetUiScaleMode(c.mode);
        scaler.SetScaleFactor(c.factor);
        scaler.SetMatchWidthOrHeight(c.match);
        GameObject& corner = Node("Corner", &hud);
        Place(corner, {1, 1}, {1, 1}, {-10, -10}, {100, 50});  // top-right, 10 units in
        Paint(corner, {1, 1, 1, 1});
        GameObject& label = Node("Label", &corner);
        label.AddComponent<engine::Text>().SetText("3");

        const auto& items = Build(c.width, c.height);
        ASSERT_EQ(items.size(), 2u);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        // The position and the size both grow with the scale. At 1600 x 1200 and scale 2 the
        // corner spans 1600 - 220 = 1380 to 1580 across and 1200 - 120 = 1080 to 1180 up.
        EXPECT_EQ(items[0].rect,
                  (UiRect{{w - 110 * c.scale, h - 60 * c.scale}, {w - 10 * c.scale, h - 10 * c.scale}}));
        EXPECT_EQ(items[0].rect, engine::UI::ScreenRect(corner));
        EXPECT_EQ(items[1].rect, engine::UI::ScreenRect(label));
        // 14 is the size of a text that was never given one; it becomes 7 at scale 0.5 and 28 at
        // scale 2.
        EXPECT_EQ(items[1].fontSize, static_cast<int>(14 * c.scale)) << "type grows with the canvas";
        // The cases share one scene. Without this the next case would find the old Hud's two items
        // as well and fail the count.
        engine::DestroyImmediate(&hud);
    }
    // The resolution is static and outlives the test, so it is not left at the last case's size.
    engine::Screen::SetResolution(1920, 1080);
}

// Root canvases go by sorting order, the scenes' order breaking ties; graphics under no canvas count as
// order 0 where they stand. The last one drawn is the one the pointer hits.
TEST_F(UiDrawListTest, RootCanvasesDrawBySortingOrderAndTheTopOneTakesTheHit) {
    engine::Screen::SetResolution(800, 600);
    // Makes a root canvas with one child that covers the whole screen, so all the covers overlap
    // and the item drawn last is the one on top at any point. The raycaster lets the pointer find
    // the canvas.
    auto canvas = [&](engine::Scene& scene, const char* name, int order, Color color) -> engine::Canvas& {
        GameObject& root = scene.CreateGameObject(name);
        auto& c = root.AddComponent<engine::Canvas>();
        c.SetSortingOrder(order);
        root.AddComponent<engine::GraphicRaycaster>();
        GameObject& cover = scene.CreateGameObject(std::string(name) + "Cover", &root.transform());
        Paint(cover, color);
        return c;
    };
    engine::Scene& first = scenes.ActiveScene();
    engine::Canvas& a = canvas(first, "A", 5, {1, 0, 0, 1});
    Paint(Node("Loose"), {0, 1, 0, 1});
    canvas(first, "B", 0, {0, 0, 1, 1});
    GameObject& holder = Node("Holder");  // a canvas deeper down, under a fading group
    holder.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = Node("Inner", &holder);
    // Still a root canvas, since no canvas stands above it: it sorts by its own order, apart from
    // Holder's place in the tree. The group above it still fades it.
    inner.AddComponent<engine::Canvas>().SetSortingOrder(-1);
    Paint(Node("InnerCover", &inner), {1, 1, 1, 1});
    engine::Scene& second = scenes.CreateScene("Second");
    canvas(second, "D", 0, {1, 1, 0, 1});

    // Colours are copied out, so the results stay valid over later builds. Each cover has its own
    // colour, which therefore names the item.
    auto colours = [&] {
        std::vector<Color> result;
        for (const UiDrawItem& item : Build()) result.push_back(item.color);
        return result;
    };
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, yellow{1, 1, 0, 1};
    // By order: Inner at -1, then the zeros as they stand (Loose, B, and D from the second scene),
    // then A at 5. Inner's alpha is 1 * 0.5 from Holder's group.
    EXPECT_EQ(colours(), (std::vector<Color>{{1, 1, 1, 0.5f}, green, blue, yellow, red}));
    EXPECT_EQ(engine::UI::PathOf(*engine::UI::Raycast(scenes, {400, 300})), "A/ACover");

    // A moves below Inner's -1, so it is drawn first and D, the last of the zeros, takes the hit
    // at the screen's centre.
    a.SetSortingOrder(-5);
    EXPECT_EQ(colours(), (std::vector<Color>{red, {1, 1, 1, 0.5f}, green, blue, yellow}));
    EXPECT_EQ(engine::UI::PathOf(*engine::UI::Raycast(scenes, {400, 300})), "D/DCover");

    a.SetEnabled(false);  // no canvas any more: its graphics are loose ones where they stand
    // A's cover now counts as order 0 at A's place in the scene, before Loose, so red comes after
    // Inner's -1 and ahead of green.
    EXPECT_EQ(colours(), (std::vector<Color>{{1, 1, 1, 0.5f}, red, green, blue, yellow}));
    holder.SetActive(false);
    EXPECT_EQ(colours(), (std::vector<Color>{red, green, blue, yellow}));
    engine::Screen::SetResolution(1920, 1080);
}

// The list is kept while nothing changes; every kind of change is seen. After each step the kept list must
// be what a new list builds, and the step must change the picture (or it tests nothing).
TEST_F(UiDrawListTest, AKeptListFollowsEveryKindOfChange) {
    // Writes out an item's kind, rectangle, colour, sprite, text, font size and alignment, one
    // line an item. A field added to UiDrawItem has to be added here too, or the test cannot see
    // it go stale.
    auto show = [](const std::vector<UiDrawItem>& items) {
        std::ostringstream out;
        for (const UiDrawItem& i : items) {
            out << (i.kind == UiDrawItem::Kind::Text ? "text " : "quad ") << i.rect.min.x << ','
                << i.rect.min.y << ' ' << i.rect.max.x << ',' << i.rect.max.y << " rgba " << i.color.r << ','
                << i.color.g << ',' << i.color.b << ',' << i.color.a << " '" << i.sprite << "' '" << i.text
                << "' " << i.fontSize << ' ' << EnumName(i.alignment) << '\n';
        }
        return out.str();
    };
    int width = 1000, height = 600;
    // A list with no past, built from the same scenes at the current size, serves as the truth for
    // the kept one. Width and height are captured by reference, so the screen size step reaches it
    // too.
    auto fresh = [&] {
        engine::UiDrawList other;
        other.Build(scenes, width, height);
        return show(other.items());
    };

    GameObject& hud = Node("Hud");
    hud.AddComponent<engine::Canvas>();
    auto& scaler = hud.AddComponent<engine::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
    // 1000 / 500 and 600 / 300 are both 2, so the Hud starts at scale 2 whatever the match; Icon's
    // 10..50 units are 20..100 pixels.
    scaler.SetReferenceResolution({500, 300});
    // Not 1, so that cutting Group off from its parents later on changes the alphas drawn.
    hud.AddComponent<CanvasGroup>().SetAlpha(0.8f);
    GameObject& group = Node("Group", &hud);
    auto& groupAlpha = group.AddComponent<CanvasGroup>();
    groupAlpha.SetAlpha(0.5f);
    GameObject& icon = Node("Icon", &group);
    auto& iconRect = Place(icon, {0, 0}, {0, 0}, {10, 10}, {40, 40});
    auto& image = Paint(icon, {1, 0, 0, 1});
    GameObject& label = Node("Label", &group);
    Place(label, {0, 0}, {0, 0}, {60, 10}, {80, 20});
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Hi");
    GameObject& empty = Node("Empty", &group);
    // A rectangle without a graphic draws nothing until the component added step gives it an
    // image.
    Place(empty, {1, 1}, {1, 1}, {0, 0}, {30, 30});
    GameObject& choice = Node("Choice", &hud);
    auto& caption = choice.AddComponent<engine::Text>();
    auto& dropdown = choice.AddComponent<engine::Dropdown>();
    dropdown.SetCaptionText(&caption);
    GameObject& field = Node("Field", &hud);
    auto& typed = field.AddComponent<engine::Text>();
    auto& input = field.AddComponent<engine::InputField>();
    input.SetTextComponent(&typed);
    GameObject& top = Node("Top");
    auto& topCanvas = top.AddComponent<engine::Canvas>();
    topCanvas.SetSortingOrder(1);
    Paint(Node("Cover", &top), {0, 0, 1, 0.5f});
    GameObject& loose = Node("Loose");
    Paint(loose, {0, 1, 0, 1});

    // Filled in by one step and used by a later one, so the steps that make these things must stay
    // ahead of those that destroy them.
    engine::Image* added = nullptr;
    GameObject* made = nullptr;
    engine::Scene* second = nullptr;
    // The steps run in sequence on one tree and are not undone, so each starts from what the
    // earlier ones left. Moving or removing one can leave a later one without a visible effect,
    // which the loop reports as a failure.
    const struct {
        const char* name;
        std::function<void()> change;
    } steps[] = {
        {"image colour",
         [&] {
             image.SetColor({1, 1, 0, 1});
         }},
        {"image alpha", [&] { image.SetAlpha(0.5f); }},
        {"sprite", [&] { image.SetSprite(engine::Sprite{"Icons/Hand"}); }},
        {"text", [&] { text.SetText("Hello"); }},
        {"font size", [&] { text.SetFontSize(20); }},
        {"alignment", [&] { text.SetAlignment(TextAnchor::MiddleCenter); }},
        {"anchored position",
         [&] {
             iconRect.SetAnchoredPosition({20, 10});
         }},
        {"size",
         [&] {
             iconRect.SetSizeDelta({50, 40});
         }},
        {"anchor min",
         [&] {
             iconRect.SetAnchorMin({0.1f, 0});
         }},
        {"anchor max",
         [&] {
             iconRect.SetAnchorMax({0.2f, 0});
         }},
        {"pivot",
         [&] {
             iconRect.SetPivot({0.5f, 0});
         }},
        {"offset min",
         [&] {
             iconRect.SetOffsetMin({-5, 0});
         }},
        {"offset max",
         [&] {
             iconRect.SetOffsetMax({45, 30});
         }},
        {"group alpha", [&] { groupAlpha.SetAlpha(0.25f); }},
        {"group ignores its parents", [&] { groupAlpha.SetIgnoreParentGroups(true); }},
        {"group disabled", [&] { groupAlpha.SetEnabled(false); }},
        {"graphic disabled", [&] { text.SetEnabled(false); }},
        {"graphic enabled", [&] { text.SetEnabled(true); }},
        {"object inactive", [&] { icon.SetActive(false); }},
        {"object active", [&] { icon.SetActive(true); }},
        {"sibling order", [&] { label.transform().SetAsFirstSibling(); }},
        {"parent", [&] { label.transform().SetParent(&top.transform(), false); }},
        {"component added",
         [&] {
             added = &Paint(empty, {1, 1, 1, 1});
         }},
        {"component destroyed", [&] { engine::DestroyImmediate(added); }},
        {"object made",
         [&] {
             made = &Node("Made", &group);
             Paint(*made, {0.5f, 0.5f, 0.5f, 1});
         }},
        {"object destroyed", [&] { engine::DestroyImmediate(made); }},
        {"copy", [&] { engine::Instantiate(icon, &hud.transform()); }},
        {"dropdown value",
         [&] {
             // The caption was empty and so not drawn; now it shows the first option. The options
             // must come before the choice of value 1.
             dropdown.SetOptions({"Low", "High"});
         }},
        {"dropdown choice", [&] { dropdown.SetValue(1); }},
        {"typed text", [&] { input.SetText("Name"); }},
        {"sorting order", [&] { topCanvas.SetSortingOrder(-1); }},
        {"canvas disabled", [&] { topCanvas.SetEnabled(false); }},
        {"scale mode", [&] { scaler.SetUiScaleMode(engine::ScaleMode::ConstantPixelSize); }},
        {"scale factor", [&] { scaler.SetScaleFactor(3); }},
        {"scale with the screen", [&] { scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize); }},
        {"reference resolution",
         [&] {
             // The ratios now differ, 1000 / 250 = 4 against 600 / 200 = 3, which the match step
             // needs: with the first reference both were 2 and matching the height would change
             // nothing.
             scaler.SetReferenceResolution({250, 200});
         }},
        {"match width or height", [&] { scaler.SetMatchWidthOrHeight(1); }},
        {"scaler disabled", [&] { scaler.SetEnabled(false); }},
        {"screen size", [&] { width = 800; }},
        {"scene made",
         [&] {
             second = &scenes.CreateScene("Second");
             Paint(second->CreateGameObject("Over"), {0, 0, 0, 1});
         }},
        {"surviving scene", [&] { engine::DontDestroyOnLoad(loose); }},
        {"scene unloaded", [&] { scenes.UnloadScene(*second); }},
        {"canvas inactive", [&] { hud.SetActive(false); }},
    };
    std::string before = show(Build(width, height));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        // Both results are turned into strings at once, since the next Build changes the kept
        // items. If the list missed a change, kept would still be the old picture and differ from
        // now.
        const std::string kept = show(Build(width, height));
        const std::string now = fresh();
        EXPECT_EQ(kept, now);
        EXPECT_NE(now, before) << "the step changes nothing drawn";
        // Each step is measured against the one before it, not against the start.
        before = now;
    }
}

// The result is the block's lower-left corner, with y upwards. Across there are 200 - 50 = 150 to
// spare, so x is 100, 175 or 250; up there are 100 - 20 = 80, so y is 100, 140 or 180, Upper being
// the largest.
TEST(PlaceTextTest, AlignsTheBlockInItsRectangle) {
    const UiRect rect{{100, 100}, {300, 200}};
    const Vector2 size(50, 20);
    const struct {
        TextAnchor alignment;
        Vector2 corner;
    } cases[] = {
        {TextAnchor::UpperLeft, {100, 180}},    {TextAnchor::UpperCenter, {175, 180}},
        {TextAnchor::UpperRight, {250, 180}},   {TextAnchor::MiddleLeft, {100, 140}},
        {TextAnchor::MiddleCenter, {175, 140}}, {TextAnchor::MiddleRight, {250, 140}},
        {TextAnchor::LowerLeft, {100, 100}},    {TextAnchor::LowerCenter, {175, 100}},
        {TextAnchor::LowerRight, {250, 100}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::PlaceText(rect, size, c.alignment), c.corner) << EnumName(c.alignment);
    }
}

}  // namespace
}  // namespace ui_draw_list_test
