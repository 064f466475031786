// The UI overlay's layout, headless: what the tree shows, where, with which alpha, in which order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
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

class UiDrawListTest : public ::testing::Test {
protected:
    GameObject& Node(const char* name, GameObject* parent = nullptr) {
        return scenes.ActiveScene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    }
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
    const std::vector<UiDrawItem>& Build(int width = 800, int height = 600) {
        list.Build(scenes, width, height);
        return list.items();
    }

    engine::Application app;
    engine::SceneManager scenes{app};
    engine::UiDrawList list;
};

TEST_F(UiDrawListTest, RectanglesFollowAnchorsAndPivotsDownTheTree) {
    GameObject& hud = Node("Hud");  // no layout: the whole screen
    GameObject& panel = Node("Panel", &hud);
    Place(panel, {1, 0}, {1, 0}, {-10, 20}, {200, 100});  // bottom-right, 10 in and 20 up
    Paint(panel, {0, 0, 1, 1});
    GameObject& label = Node("Label", &panel);
    auto& fill = label.AddComponent<RectTransform>();
    fill.SetAnchorMin({0, 0});
    fill.SetAnchorMax({1, 1});
    fill.SetSizeDelta({-20, -20});  // 10 inside the panel each side
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("Open");
    text.SetFontSize(24);
    text.SetAlignment(TextAnchor::MiddleCenter);
    GameObject& badge = Node("Badge", &panel);
    Place(badge, {0, 1}, {0.5f, 0.5f}, {0, 0}, {16, 16});  // centred on the panel's top-left corner
    Paint(badge, {1, 0, 0, 1}).SetSprite(engine::Sprite{"Icons/Badge"});
    Paint(Node("Backdrop"), {0, 0, 0, 0.5f});  // a later root covers the first one's subtree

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

    EXPECT_EQ(Build(400, 300)[0].rect, (UiRect{{190, 20}, {390, 120}}))
        << "laid out again for a new screen size";
}

TEST_F(UiDrawListTest, CanvasGroupAlphaMultipliesThroughNestedGroups) {
    GameObject& root = Node("Root");
    root.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    GameObject& page = Node("Page", &root);
    auto& pageGroup = page.AddComponent<CanvasGroup>();
    pageGroup.SetAlpha(0.5f);
    GameObject& icon = Node("Icon", &page);
    Paint(icon, {1, 1, 1, 0.8f});
    GameObject& own = Node("Own", &page);
    own.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
    Paint(own, {1, 1, 1, 1});

    auto alphas = [&] {
        std::vector<float> result;
        for (const UiDrawItem& item : Build()) result.push_back(item.color.a);
        return result;
    };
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
    Paint(Node("UnderHidden", &hidden), {0, 1, 0, 1});
    hidden.SetActive(false);
    Paint(Node("Disabled"), {0, 0, 1, 1}).SetEnabled(false);
    Node("Empty").AddComponent<engine::Text>();
    GameObject& both = Node("Both");
    Paint(both, {1, 1, 0, 1}).SetEnabled(false);
    both.AddComponent<engine::Text>().SetText("still here");

    const auto& items = Build();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(items[1].text, "still here");
    hidden.SetActive(true);
    EXPECT_EQ(Build().size(), 4u);
}

TEST_F(UiDrawListTest, ScenesDrawInOrderAndTheSurvivingSceneLast) {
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
