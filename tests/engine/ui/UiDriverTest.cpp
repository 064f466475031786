// The UI driver over canvases: clicks by path with the pointer's own hit test and the reason a click is
// refused, hit order across canvases, the scaler's screen rectangles, widgets worked by path, Describe and
// Dump, localised texts and content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/ResourcePath.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/input/Controller.h"
#include "engine/input/InputManager.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchInput.h"
#include "engine/ui/UI.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiEffect.h"
#include "engine/ui/UiPointer.h"

namespace ui_driver_test {
namespace {

using engine::Button;
using engine::Canvas;
using engine::CanvasGroup;
using engine::CanvasScaler;
using engine::GameObject;
using engine::GraphicRaycaster;
using engine::Image;
using engine::RectTransform;
using engine::UiOutcome;
using engine::UiRect;
using engine::Vector2;
using ::testing::ElementsAre;

// Builds small UI trees on an 800 x 600 screen, works them through the driver, the raw raycast or
// a simulated pointer, and compares the answers with rectangles and paths worked out by hand.
// MakeCanvas gives a root that can be hit, Box hangs image nodes under it, and positions count
// from the parent's centre with y upwards, so a box at (300, 200) on a root has its centre at
// pixel (700, 500). Paths such as HUD/Panel/Play are built from object names, so names decide what
// the driver finds. Some changes show at once and others only after a frame, which is why certain
// tests step the application before they look. Resolution, content root, content cache and
// language table are static state that outlives a test, so whatever a test changes there can reach
// the next one.
class UiDriver : public ::testing::Test {
protected:
    // The expected pixels below assume this size: its centre is (400, 300), where a Box with the
    // default position lands on an unscaled canvas.
    void SetUp() override { engine::Screen::SetResolution(800, 600); }
    // The screen is static, so the size is set again here; a test that ends at another resolution
    // would otherwise hand it to tests outside this fixture.
    void TearDown() override { engine::Screen::SetResolution(1920, 1080); }

    // Makes a root object that raycasts look into. Canvases with the same order are ranked by
    // their place in the scene, so the order of the calls matters as soon as two of them overlap.
    GameObject& MakeCanvas(const char* name, int order = 0) {
        GameObject& root = scenes.ActiveScene().CreateGameObject(name);
        root.AddComponent<Canvas>().SetSortingOrder(order);
        // Without an enabled raycaster nothing on the canvas can be hit, and a click by path
        // answers RaycasterOff.
        root.AddComponent<GraphicRaycaster>();
        return root;
    }
    // A node with an image: `size` at `position` from its parent's centre.
    GameObject& Box(const char* name, GameObject& parent, Vector2 position = {0, 0},
                    Vector2 size = {100, 100}) {
        // The parent goes in at creation, which makes the node the last sibling: it is drawn
        // after, and so hit before, the siblings made earlier.
        GameObject& node = scenes.ActiveScene().CreateGameObject(name, &parent.transform());
        auto& rect = node.AddComponent<RectTransform>();
        rect.SetAnchoredPosition(position);
        rect.SetSizeDelta(size);
        // The image is what the pointer hits. A node made with CreateGameObject alone, such as
        // Panel in the first test, has no graphic and is passed over.
        node.AddComponent<Image>();
        return node;
    }

    // Declaration order matters: the scene manager is built on the application and the driver on
    // the scene manager, and they are torn down in reverse.
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::UiDriver driver{scenes};
};

// HUD/Panel/Play: a button in a panel, with a sibling Cover placed away from it.
struct RefusalCase {
    const char* name;
    // Applied to a freshly built tree just before the click, so a case states only its difference
    // from the layout that can be clicked.
    std::function<void(GameObject& hud, GameObject& panel, GameObject& play, GameObject& cover)> change;
    const char* path;
    // The text of UiResult::ToString, which for BlockedBy and CoveredBy also carries the path of
    // the node that is in the way.
    std::string expected;
};

// Every case gets its own tree, one change and one click by path. The expected text checks the
// reason as well as the refusal, and the counter checks that a refused click never reaches the
// button.
TEST_F(UiDriver, ClickSaysWhyThePointerCannotReachAnElement) {
    const RefusalCase cases[] = {
        {"reached", [](auto&, auto&, auto&, auto&) {}, "HUD/Panel/Play", "Clicked"},
        {"no such path", [](auto&, auto&, auto&, auto&) {}, "HUD/Panel/Stop", "NotFound"},
        {"inactive parent", [](auto&, GameObject& p, auto&, auto&) { p.SetActive(false); }, "HUD/Panel/Play",
         "Inactive"},
        {"raycaster off",
         [](GameObject& h, auto&, auto&, auto&) { h.GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         "HUD/Panel/Play", "RaycasterOff"},
        {"group lets hits through",
         [](auto&, GameObject& p, auto&, auto&) { p.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); },
         "HUD/Panel/Play", "BlockedBy(HUD/Panel)"},
        {"group takes no input",
         [](auto&, GameObject& p, auto&, auto&) { p.AddComponent<CanvasGroup>().SetInteractable(false); },
         "HUD/Panel/Play", "NotInteractable"},
        {"button not interactable",
         [](auto&, auto&, GameObject& b, auto&) { b.GetComponent<Button>()->SetInteractable(false); },
         "HUD/Panel/Play", "NotInteractable"},
        {"graphic ignores hits",
         [](auto&, auto&, GameObject& b, auto&) { b.GetComponent<Image>()->SetRaycastTarget(false); },
         "HUD/Panel/Play", "NoTarget"},
        {"graphic disabled",
         [](auto&, auto&, GameObject& b, auto&) { b.GetComponent<Image>()->SetEnabled(false); },
         "HUD/Panel/Play", "NoTarget"},
        {"a later sibling on top",
         [](auto&, auto&, auto&, GameObject& c) {
             // Brings Cover from (700, 500) to the screen centre, right over Play. Cover was made
             // after Panel under the same HUD, so it is drawn later and takes the hit.
             c.GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
         },
         "HUD/Panel/Play", "CoveredBy(HUD/Cover)"},
        {"a cover that lets hits through",
         [](auto&, auto&, auto&, GameObject& c) {
             // The same overlap as in the case before; the group added next is the only
             // difference, so it alone explains why the click gets through.
             c.GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
             // A group on the covering node itself is enough: its image is still drawn on top, but
             // the hit falls through to Play.
             c.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
         },
         "HUD/Panel/Play", "Clicked"},
        {"an inactive cover",
         [](auto&, auto&, auto&, GameObject& c) {
             c.GetComponent<RectTransform>()->SetAnchoredPosition({0, 0});
             // An inactive node is left out of the hit test even though its rectangle still
             // overlaps the button.
             c.SetActive(false);
         },
         "HUD/Panel/Play", "Clicked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& hud = MakeCanvas("HUD");
        GameObject& panel = scenes.ActiveScene().CreateGameObject("Panel", &hud.transform());
        GameObject& play = Box("Play", panel);
        auto& button = play.AddComponent<Button>();
        // Starts at (700, 500), from (650, 450) to (750, 550), well clear of Play, which spans
        // (350, 250) to (450, 350).
        GameObject& cover = Box("Cover", hud, {300, 200});
        int clicks = 0;
        (void)button.onClick.Subscribe([&] { ++clicks; });
        // Runs after the subscription and before the click, so the click meets the changed tree
        // and the counter is already listening.
        c.change(hud, panel, play, cover);
        const engine::UiResult result = driver.Click(c.path);
        EXPECT_EQ(result.ToString(), c.expected);
        // Ties the report to the effect: "Clicked" means exactly one onClick, and any refusal
        // means none.
        EXPECT_EQ(clicks, result.ok() ? 1 : 0);
        // The next case builds another HUD with the same paths. If this one stayed, the path would
        // fit two trees and the older nodes would still take hits at the centre.
        engine::DestroyImmediate(&hud);
    }
}

// Asks for the topmost node at chosen pixels while canvases and nodes are added or changed.
// Sorting order decides first, then the place of the canvas in the scene, then drawing order
// inside the canvas, where a child comes after its parent.
TEST_F(UiDriver, HitsTheTopCanvasByOrderThenTheLastDrawnNode) {
    GameObject& front = MakeCanvas("Front", 1);  // first in the scene, drawn last by its order
    GameObject& back = MakeCanvas("Back", 0);
    GameObject& same = MakeCanvas("Same", 0);  // the order of Back, later: above Back
    Box("Hit", front, {-300, 0});
    GameObject& backBox = Box("Box", back);
    Box("Box", same, {300, 0});
    // At first Child lies wholly inside the strip that Wide covers, y 290 to 310, so it cannot be
    // seen by the hit test until it is moved up.
    GameObject& child = Box("Child", backBox, {0, 0}, {20, 20});
    Box("Later", backBox, {30, 0}, {20, 20});
    Box("Wide", back, {0, 0}, {800, 20});  // over the centre row of Box: drawn after it

    // Dereferences the raycast result, so it may only be asked about points that hit something;
    // the empty corner further down goes through Raycast itself.
    const auto at = [&](Vector2 p) { return engine::UI::PathOf(*engine::UI::Raycast(scenes, p)); };
    EXPECT_EQ(at({100, 300}), "Front/Hit");
    // Lands on the same pixels as Front/Hit, but on the canvas that is last in the scene.
    Box("Over", same, {-300, 0});
    EXPECT_EQ(at({100, 300}), "Front/Hit") << "a higher order stays on top of later canvases";
    // With Front down to 0 the three canvases tie, and Same wins as the last one made.
    front.GetComponent<Canvas>()->SetSortingOrder(0);
    EXPECT_EQ(at({100, 300}), "Same/Over") << "one order: the later canvas";
    // Box, Child and Wide all contain (400, 300). Wide is a later sibling of Box, so it is drawn
    // after Box and everything beneath Box.
    EXPECT_EQ(at({400, 300}), "Back/Wide");
    // Box reaches from y 250 to 350, while Wide and Child both stop at 310, so 340 leaves only
    // Box.
    EXPECT_EQ(at({400, 340}), "Back/Box");
    // Moves the centre of Child to (400, 340), out from under Wide and onto the pixel that has
    // just answered Box.
    child.GetComponent<RectTransform>()->SetAnchoredPosition({0, 40});
    EXPECT_EQ(at({400, 340}), "Back/Box/Child") << "a child covers its parent";
    // No node reaches the corner: Wide is the only one that wide, and it starts at y 290. The
    // answer there is null, not a canvas.
    EXPECT_EQ(engine::UI::Raycast(scenes, {5, 5}), nullptr);

    // A click on a child without a handler of its own reaches the nearest one above.
    auto& button = backBox.AddComponent<Button>();
    std::vector<std::string> seen;
    (void)button.onPointerDown.Subscribe([&] { seen.emplace_back("down"); });
    (void)button.onPointerUp.Subscribe([&] { seen.emplace_back("up"); });
    (void)button.onClick.Subscribe([&] { seen.emplace_back("click"); });
    // The driver aims at the centre of Child, (400, 340). Child is what gets hit, and the button
    // on its parent receives the events.
    EXPECT_TRUE(driver.Click("Back/Box/Child").ok());
    EXPECT_THAT(seen, ElementsAre("down", "up", "click"));
    // The centre of Box, (400, 300), is still under Wide. Having a button there does not help,
    // because the driver reports what the pointer would meet at that point.
    EXPECT_EQ(driver.Click("Back/Box").ToString(), "CoveredBy(Back/Wide)");
}

struct ScalerCase {
    const char* name;
    // The mode decides which numbers count: constant pixel size reads factor, scaling with the
    // screen reads match and the reference resolution.
    engine::ScaleMode mode;
    float factor;
    // 0 follows the width, 1 the height, and values between blend the two.
    float match;
    int width, height;
    // Lower left and upper right corner in pixels. At scale 2 on 1600 x 600 the centre is (800,
    // 300) + 2 * (10, 20) = (820, 340) and the size 200 x 100, which gives (720, 290) to (920,
    // 390).
    UiRect expected;  // a 100 x 50 box at (10, 20) from the centre
};

// The hit test keeps its targets while nothing changes; every kind of change that moves the answer at a
// point is seen at once, each step from where the last one left the tree.
TEST_F(UiDriver, AKeptHitTestFollowsEveryKindOfChange) {
    GameObject& hud = MakeCanvas("HUD");
    auto& group = hud.AddComponent<CanvasGroup>();
    // Fills the screen behind Play, so when Play stops taking hits the answer becomes HUD/Panel.
    // "none" then means that the whole canvas dropped out.
    GameObject& panel = Box("Panel", hud, {0, 0}, {800, 600});
    GameObject& play = Box("Play", panel);
    auto& button = play.AddComponent<Button>();
    // Has the order of HUD and comes later in the scene, so whatever is active on it lies above
    // HUD.
    GameObject& popup = MakeCanvas("Popup");
    GameObject& cover = Box("Cover", popup, {0, 0}, {50, 50});
    // Kept off so that the first steps deal with HUD alone; a later step switches it on.
    cover.SetActive(false);
    // Filled by the "object made" step and used by the two steps that reparent and destroy it, so
    // those have to stay behind it in the table.
    GameObject* shield = nullptr;
    // Set when the scene step runs and handed to UnloadScene by the step after it.
    engine::Scene* second = nullptr;
    const Vector2 centre{400, 300};
    // Gives "none" for a miss, so that hits and misses can be compared in the same table.
    auto hit = [&] {
        GameObject* top = engine::UI::Raycast(scenes, centre);
        return top ? engine::UI::PathOf(*top) : std::string("none");
    };
    // Fills the kept targets before the first change. Without it, the first step would be answered
    // by a fresh search and could not show that a stale answer is dropped.
    ASSERT_EQ(hit(), "HUD/Panel/Play");

    // The steps build on each other and cannot be reordered freely. For example, "group lets hits
    // through" is never undone: the next step disables the group instead, and every later hit on
    // HUD relies on that.
    const struct {
        const char* name;
        std::function<void()> change;
        const char* expected;
    } steps[] = {
        {"not a raycast target", [&] { play.GetComponent<Image>()->SetRaycastTarget(false); }, "HUD/Panel"},
        {"a raycast target", [&] { play.GetComponent<Image>()->SetRaycastTarget(true); }, "HUD/Panel/Play"},
        {"selectable off", [&] { button.SetInteractable(false); }, "HUD/Panel"},
        {"selectable on", [&] { button.SetInteractable(true); }, "HUD/Panel/Play"},
        {"object inactive", [&] { play.SetActive(false); }, "HUD/Panel"},
        {"object active", [&] { play.SetActive(true); }, "HUD/Panel/Play"},
        {"graphic disabled", [&] { play.GetComponent<Image>()->SetEnabled(false); }, "HUD/Panel"},
        {"graphic enabled", [&] { play.GetComponent<Image>()->SetEnabled(true); }, "HUD/Panel/Play"},
        {"group not interactable", [&] { group.SetInteractable(false); }, "none"},
        {"group interactable", [&] { group.SetInteractable(true); }, "HUD/Panel/Play"},
        {"group lets hits through", [&] { group.SetBlocksRaycasts(false); }, "none"},
        {"group ignored", [&] { group.SetEnabled(false); }, "HUD/Panel/Play"},
        {"a canvas above", [&] { cover.SetActive(true); }, "Popup/Cover"},
        {"sorting order", [&] { popup.GetComponent<Canvas>()->SetSortingOrder(-1); }, "HUD/Panel/Play"},
        {"sorting order back", [&] { popup.GetComponent<Canvas>()->SetSortingOrder(0); }, "Popup/Cover"},
        {"raycaster off", [&] { popup.GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         "HUD/Panel/Play"},
        {"raycaster on", [&] { popup.GetComponent<GraphicRaycaster>()->SetEnabled(true); }, "Popup/Cover"},
        {"moved away",
         [&] {
             // The centre of Cover goes to (700, 300), so it starts at x 675 and no longer reaches
             // the point asked about.
             cover.GetComponent<RectTransform>()->SetAnchoredPosition({300, 0});
         },
         "HUD/Panel/Play"},
        {"object made", [&] { shield = &Box("Shield", panel); }, "HUD/Panel/Shield"},
        {"sibling order", [&] { play.transform().SetAsLastSibling(); }, "HUD/Panel/Play"},
        {"parent", [&] { shield->transform().SetParent(&play.transform(), false); }, "HUD/Panel/Play/Shield"},
        {"object destroyed", [&] { engine::DestroyImmediate(shield); }, "HUD/Panel/Play"},
        {"screen size", [&] { engine::Screen::SetResolution(1400, 1000); }, "HUD/Panel"},
        {"screen size back", [&] { engine::Screen::SetResolution(800, 600); }, "HUD/Panel/Play"},
        {"pinned to the corner",
         [&] {
             // The panel still covers (0, 0) to (800, 600) after this, and Play keeps its place at
             // (400, 300). The answer stays the same here, but the scaling step depends on the new
             // anchor.
             auto& rect = *panel.GetComponent<RectTransform>();
             rect.SetAnchorMin({0, 0});
             rect.SetAnchorMax({0, 0});
             rect.SetPivot({0, 0});
         },
         "HUD/Panel/Play"},
        {"scaled",
         [&] {
             auto& scaler = hud.AddComponent<CanvasScaler>();
             // The factor becomes 800 / 400 = 600 / 300 = 2. The pinned panel grows to 1600 x 1200
             // from the corner, and Play then starts at (700, 500), past the point, so the panel
             // is hit.
             scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
             scaler.SetReferenceResolution({400, 300});  // twice the size: Play moves to (800, 600)
         },
         "HUD/Panel"},
        {"scaler off", [&] { hud.GetComponent<CanvasScaler>()->SetEnabled(false); }, "HUD/Panel/Play"},
        {"a scene over it",
         [&] {
             second = &scenes.CreateScene("Second");
             GameObject& over = second->CreateGameObject("Over");
             // Order 5 puts it over both canvases of the first scene, which shows that orders are
             // compared across scenes.
             over.AddComponent<Canvas>().SetSortingOrder(5);
             over.AddComponent<GraphicRaycaster>();
             // The image sits on the canvas object itself, so a root can be hit as well as its
             // children.
             over.AddComponent<Image>();
         },
         "Over"},
        {"the scene unloaded", [&] { scenes.UnloadScene(*second); }, "HUD/Panel/Play"},
        {"component destroyed", [&] { engine::DestroyImmediate(play.GetComponent<Image>()); }, "HUD/Panel"},
        {"canvas disabled", [&] { hud.GetComponent<Canvas>()->SetEnabled(false); }, "none"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(hit(), step.expected);
        // The first question comes right after the change and the second with nothing changed in
        // between, so both the renewed and the kept answer are checked.
        EXPECT_EQ(hit(), step.expected) << "asked again";
    }
}

// Runs one box through the scale modes and compares its pixels. The same canvas and scaler serve
// all cases, so each case sets every input again and takes nothing over from the one before.
TEST_F(UiDriver, ScalerTurnsCanvasUnitsIntoScreenPixels) {
    using engine::ScaleMode;
    const ScalerCase cases[] = {
        {"reference size", ScaleMode::ScaleWithScreenSize, 1, 0, 800, 600, {{360, 295}, {460, 345}}},
        {"twice the width", ScaleMode::ScaleWithScreenSize, 1, 0, 1600, 600, {{720, 290}, {920, 390}}},
        {"matching the height", ScaleMode::ScaleWithScreenSize, 1, 1, 1600, 600, {{760, 295}, {860, 345}}},
        {"constant pixel size", ScaleMode::ConstantPixelSize, 2, 0, 800, 600, {{320, 290}, {520, 390}}},
        {"broken factor counts as 1", ScaleMode::ConstantPixelSize, 0, 0, 800, 600, {{360, 295}, {460, 345}}},
    };
    GameObject& hud = MakeCanvas("HUD");
    auto& scaler = hud.AddComponent<CanvasScaler>();
    // Equal to the screen size of the fixture, so the scale is 1 until the screen changes.
    scaler.SetReferenceResolution({800, 600});
    GameObject& box = Box("Box", hud, {10, 20}, {100, 50});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetResolution(c.width, c.height);
        scaler.SetUiScaleMode(c.mode);
        // Harmless for the cases that scale with the screen: they pass 1 here and get their scale
        // from the resolution.
        scaler.SetScaleFactor(c.factor);
        scaler.SetMatchWidthOrHeight(c.match);
        EXPECT_EQ(engine::UI::ScreenRect(box), c.expected);
    }
    // Halfway between width and height blends in log space: the geometric mean of 2 and 1.
    engine::Screen::SetResolution(1600, 600);
    scaler.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    scaler.SetMatchWidthOrHeight(0.5f);
    // The width asks for 1600 / 800 = 2 and the height for 600 / 600 = 1, so halfway gives the
    // square root of 2 * 1. A plain average would be 1.5.
    EXPECT_FLOAT_EQ(engine::UI::ScaleFactor(*hud.GetComponent<Canvas>()), std::sqrt(2.0f));
    // Off a canvas the screen is the parent, a unit a pixel.
    GameObject& loose = scenes.ActiveScene().CreateGameObject("Loose");
    loose.AddComponent<RectTransform>().SetSizeDelta({100, 50});
    // The screen is still 1600 x 600, so the centre is (800, 300). The HUD scale of about 1.41
    // does not touch an object outside that canvas.
    EXPECT_EQ(engine::UI::ScreenRect(loose), (UiRect{{750, 275}, {850, 325}}));
    engine::Screen::SetResolution(800, 600);
    driver.Click("HUD/Box");  // scaled, the centre still lands on the box
    // Box has an image and no button, and Check still succeeds: it asks whether the pointer
    // reaches the node, not whether anything there listens.
    EXPECT_TRUE(driver.Check("HUD/Box").ok());
}

// Goes through the toggle, slider, dropdown and input field by path. A widget the pointer cannot
// reach comes back as a result, while a wrong request, such as an option that does not exist,
// throws.
TEST_F(UiDriver, WorksWidgetsByPathOnlyWhereThePointerReaches) {
    GameObject& hud = MakeCanvas("HUD");
    auto& toggle = Box("Sound", hud, {-200, 0}).AddComponent<engine::Toggle>();
    auto& slider = Box("Volume", hud, {0, 0}).AddComponent<engine::Slider>();
    auto& dropdown = Box("Quality", hud, {200, 0}).AddComponent<engine::Dropdown>();
    dropdown.SetOptions({"Low", "High"});
    auto& field = Box("Name", hud, {0, 200}).AddComponent<engine::InputField>();
    // Small enough for the first text typed to be cut, and exactly as long as the second.
    field.SetCharacterLimit(4);
    std::vector<std::string> edits;
    (void)field.onValueChanged.Subscribe([&](const std::string& t) { edits.push_back("changed " + t); });
    (void)field.onEndEdit.Subscribe([&](const std::string& t) { edits.push_back("ended " + t); });

    EXPECT_TRUE(driver.SetToggle("HUD/Sound", false).ok());
    EXPECT_FALSE(toggle.isOn());
    // The driver is given the state wanted, not a click to make. A blind click here would switch
    // the toggle back on.
    EXPECT_TRUE(driver.SetToggle("HUD/Sound", false).ok());
    EXPECT_FALSE(toggle.isOn()) << "already off: no click";

    // The last argument keeps the pointer down at the end of the drag, so the pressed state can be
    // seen before Release.
    EXPECT_TRUE(driver.DragSlider("HUD/Volume", 0.7f, false).ok());
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    EXPECT_TRUE(slider.isPressed());
    EXPECT_TRUE(driver.Release("HUD/Volume").ok());
    EXPECT_FALSE(slider.isPressed());

    EXPECT_TRUE(driver.ChooseOption("HUD/Quality", 1).ok());
    EXPECT_EQ(dropdown.value(), 1);
    // With two options the valid indices are 0 and 1. The driver rejects 2 instead of clamping it
    // the way Dropdown::SetValue does.
    EXPECT_THROW((void)driver.ChooseOption("HUD/Quality", 2), engine::ArgumentOutOfRangeException);
    // Volume can be reached but carries a slider, so asking it to behave as a toggle throws.
    EXPECT_THROW((void)driver.SetToggle("HUD/Volume", true), engine::InvalidOperationException);

    EXPECT_TRUE(driver.Type("HUD/Name", "Anna-Lena").ok());
    EXPECT_EQ(field.text(), "Anna");
    // Four Cyrillic letters take eight bytes in UTF-8; a limit in bytes would keep only two of
    // them. The new text also replaces "Anna" and is not added to it.
    EXPECT_TRUE(driver.Type("HUD/Name", "Иван").ok()) << "the limit counts characters, not bytes";
    EXPECT_EQ(field.text(), "Иван");
    // One change and one end for each Type call, both with the text already cut to the limit.
    EXPECT_THAT(edits, ElementsAre("changed Anna", "ended Anna", "changed Иван", "ended Иван"));

    // A refused widget keeps its value.
    slider.SetInteractable(false);
    // The value asked for differs from the 0.7 set earlier, so an unchanged value proves that the
    // refused drag had no effect.
    EXPECT_EQ(driver.DragSlider("HUD/Volume", 0.1f).outcome, UiOutcome::NotInteractable);
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    // Placed exactly over Sound and made later, so it takes the hit although the toggle itself is
    // still willing.
    Box("Cover", hud, {-200, 0});
    EXPECT_EQ(driver.SetToggle("HUD/Sound", true).ToString(), "CoveredBy(HUD/Cover)");
    EXPECT_FALSE(toggle.isOn());
}

// Checks a scroll view moved by a drag and a button held down over several calls, including a
// release that is refused halfway.
TEST_F(UiDriver, PressesAndDragsReachTheirHandlers) {
    GameObject& hud = MakeCanvas("HUD");
    GameObject& list = Box("List", hud, {0, 0}, {100, 100});
    GameObject& rows = scenes.ActiveScene().CreateGameObject("Rows", &list.transform());
    auto& content = rows.AddComponent<RectTransform>();
    // Only the part that sticks out can scroll, so a drag is divided by these 200 and 400 units
    // and not by the content size.
    content.SetSizeDelta({300, 500});  // 200 wider and 400 taller than the view
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    scroll.SetContent(&content);
    std::vector<Vector2> positions;
    (void)scroll.onValueChanged.Subscribe([&](Vector2 p) { positions.push_back(p); });

    EXPECT_TRUE(driver.Drag("HUD/List", {-50, 100}).ok());
    // The view starts at the left and the top, (0, 1). Dragging 50 to the left gives 50 / 200 =
    // 0.25, and 100 upwards gives 1 - 100 / 400 = 0.75.
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(0.25f, 0.75f));
    // From here on the horizontal part of a drag is ignored, and the 0.25 already reached stays.
    scroll.SetHorizontal(false);
    EXPECT_TRUE(driver.Drag("HUD/List", {-50, 1000}).ok());
    EXPECT_EQ(scroll.normalizedPosition(), Vector2(0.25f, 0)) << "clamped, and only the axes that scroll";
    // One report for each drag, also for the one that ran into the end.
    EXPECT_EQ(positions.size(), 2u);
    // Counts the children of the content object. Rows has a size but no children, so the size
    // plays no part.
    EXPECT_EQ(scroll.contentChildCount(), 0);

    auto& button = Box("Crouch", hud, {300, 0}).AddComponent<Button>();
    EXPECT_TRUE(driver.PointerDown("HUD/Crouch").ok());
    EXPECT_TRUE(button.isPressed());
    // Switched off while held: the release goes through the same reachability test as a press, so
    // it is refused until the button is interactable again.
    button.SetInteractable(false);
    EXPECT_EQ(driver.PointerUp("HUD/Crouch").outcome, UiOutcome::NotInteractable);
    button.SetInteractable(true);
    EXPECT_TRUE(driver.PointerUp("HUD/Crouch").ok());
    EXPECT_FALSE(button.isPressed());
}

// Feeds raw screen positions instead of paths. The target is settled at the press; the release
// decides between click and no click, and movement in between turns the press into a drag.
TEST_F(UiDriver, ARealPointerClicksOnlyWhereItWasPressedAndDragsOtherwise) {
    GameObject& hud = MakeCanvas("HUD");
    GameObject& play = Box("Play", hud, {-200, 0});
    Box("Label", play, {0, 0}, {20, 20});  // centre of Play, at (200, 300)
    auto& button = play.AddComponent<Button>();
    std::vector<std::string> seen;
    (void)button.onPointerDown.Subscribe([&] { seen.emplace_back("down"); });
    (void)button.onPointerUp.Subscribe([&] { seen.emplace_back("up"); });
    (void)button.onClick.Subscribe([&] { seen.emplace_back("click"); });
    GameObject& list = Box("List", hud, {200, 0});
    auto& rows =
        scenes.ActiveScene().CreateGameObject("Rows", &list.transform()).AddComponent<RectTransform>();
    rows.SetSizeDelta({100, 300});
    auto& scroll = list.AddComponent<engine::ScrollRect>();
    // The rows are 300 high in a view of 100, which leaves 200 to scroll.
    scroll.SetContent(&rows);

    engine::UiPointer pointer(scenes);
    EXPECT_TRUE(pointer.Down({200, 300}));  // on the label
    // Press and release hit different nodes, Label and Play, yet it counts as a click because both
    // lead to the same button. Label ends at x 210 and Play at 250.
    pointer.Up({240, 300});                 // on the button's own area
    EXPECT_THAT(seen, ElementsAre("down", "up", "click"));
    seen.clear();
    pointer.Down({200, 300});
    // The button still hears the release, so it does not stay pressed when the pointer is let go
    // elsewhere.
    pointer.Up({400, 500});  // let go outside: released, not clicked
    EXPECT_THAT(seen, ElementsAre("down", "up"));
    seen.clear();
    pointer.Down({200, 300});
    // Ten pixels are enough, and the pointer is still on the button. The earlier release at x 240
    // came without a Move and therefore did click.
    pointer.Move({210, 300});
    pointer.Up({210, 300});  // a drag is no click
    EXPECT_THAT(seen, ElementsAre("down", "up"));

    EXPECT_TRUE(pointer.Down({600, 300}));
    pointer.Move({600, 350});
    // Two moves of 50 add up to 100 of the 200 that can scroll, so the position falls from 1 to
    // 0.5.
    pointer.Move({600, 400});
    pointer.Up({600, 400});
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0.5f);
    EXPECT_FALSE(pointer.Down({5, 5})) << "nothing of the UI there";
    pointer.Up({5, 5});
}

// Follows touch widgets into the joystick that the game reads. Widgets are worked first, then
// frames are stepped, and only then is the joystick asked, because it takes over new input during
// a frame.
TEST_F(UiDriver, TouchControlsFeedTheTouchJoystick) {
    // The input types have to be registered before Configure loads the asset that uses them.
    engine::RegisterInputContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/input/content");
    engine::InputManager input{app};
    input.Configure(
        "Input/Test");  // a "Touch" joystick with the sticks Move and Look, the button Interaction
    auto* touch = dynamic_cast<engine::TouchJoystick*>(input.FindCustomController("Touch"));
    // The cast gives null when the configuration has no such controller or one of another type;
    // the checks below would then dereference null, so the test stops here.
    ASSERT_NE(touch, nullptr);

    GameObject& hud = MakeCanvas("HUD");
    auto& use = Box("Use", hud, {300, 0}).AddComponent<engine::TouchButton>();
    use.SetButton("Interaction");
    // Centre (100, 300) and radius 100 pixels, which are the numbers the deflections below are
    // measured in.
    auto& stick = Box("Stick", hud, {-300, 0}, {200, 200}).AddComponent<engine::TouchStick>();
    stick.SetStick("Move");
    auto& look = Box("Look", hud, {0, 0}, {200, 200}).AddComponent<engine::TouchLookArea>();
    look.SetStick("Look");
    // Pixels dragged are multiplied by this to get the value of the look stick.
    look.SetSensitivity(0.5f);

    EXPECT_TRUE(driver.PointerDown("HUD/Use").ok());
    // The frame carries the press from the widget into the joystick; the same holds for the
    // release below.
    app.StepFrames(1);
    EXPECT_TRUE(touch->IsPressed("Interaction"));
    EXPECT_TRUE(driver.PointerUp("HUD/Use").ok());
    app.StepFrames(1);
    EXPECT_FALSE(touch->IsPressed("Interaction"));

    engine::UiPointer finger(scenes);
    finger.Down({100, 300});
    finger.Move({100, 350});
    app.StepFrames(1);
    // 50 pixels up out of a radius of 100.
    EXPECT_EQ(touch->GetStick("Move"), Vector2(0, 0.5f));
    // 300 pixels to the right would be a deflection of 3, so the length is cut to 1. The point
    // lies over Look, but the stick keeps the finger until it is lifted.
    finger.Move({400, 300});
    app.StepFrames(1);
    EXPECT_EQ(touch->GetStick("Move"), Vector2(1, 0)) << "at most 1 long";
    finger.Up({400, 300});
    app.StepFrames(1);
    // Letting go centres the stick; the last deflection does not linger.
    EXPECT_EQ(touch->GetStick("Move"), Vector2(0, 0));

    finger.Down({400, 300});
    finger.Move({420, 290});
    app.StepFrames(2);  // the drag goes out at the late update, the joystick takes it at the next input
    // The drag was (20, -10), times 0.5. Unlike the Move stick, the look value is not held to a
    // length of 1.
    EXPECT_EQ(touch->GetStick("Look"), Vector2(10, -5));
    app.StepFrames(2);
    EXPECT_EQ(touch->GetStick("Look"), Vector2(0, 0)) << "a frame without a drag looks nowhere";
    finger.Up({420, 290});
    // The cache is static and would otherwise carry what was loaded under this root into later
    // tests.
    engine::Content::ClearCache();
}

// Compares the pixels of the children after a forced rebuild and again after a child is switched
// on. The group overrides the positions given to Box and keeps the sizes.
TEST_F(UiDriver, LayoutGroupsStackTheActiveChildrenFromTheTopLeft) {
    GameObject& hud = MakeCanvas("HUD");
    GameObject& row = Box("Row", hud, {0, 0}, {400, 100});  // (200, 250) to (600, 350)
    auto& group = row.AddComponent<engine::HorizontalLayoutGroup>();
    // The first number moves the children in from the left and the third down from the top, so the
    // row starts at x 210 and its upper edge is y 345.
    group.SetPadding({10, 0, 5, 0});
    group.SetSpacing(4);
    GameObject& a = Box("A", row, {0, 0}, {50, 20});
    GameObject& gone = Box("Gone", row, {0, 0}, {50, 20});
    gone.SetActive(false);
    GameObject& b = Box("B", row, {0, 0}, {30, 40});
    // Arranges at once; without it the rectangles below would be read before any frame had placed
    // the children.
    engine::UI::ForceRebuildLayout(hud);
    EXPECT_EQ(engine::UI::ScreenRect(a), (UiRect{{210, 325}, {260, 345}}));
    // B starts at 260 + 4 = 264 and hangs from the same upper edge as A: 345 - 40 = 305.
    EXPECT_EQ(engine::UI::ScreenRect(b), (UiRect{{264, 305}, {294, 345}}))
        << "the inactive child takes no room";
    gone.SetActive(true);
    app.StepFrames(1);  // the group arranges again at the late update
    // Gone now takes 264 to 314, so B moves to 314 + 4 = 318.
    EXPECT_EQ(engine::UI::ScreenRect(b), (UiRect{{318, 305}, {348, 345}}));
}

// Builds nodes that are visible, faded out, switched off or not asked for, and compares two texts:
// Describe lists only named nodes that show, while Dump lists the whole tree with its states.
TEST_F(UiDriver, DescribesShownNodesAndDumpsTheTree) {
    GameObject& hud = MakeCanvas("HUD");
    GameObject& aim = Box("AimPoint", hud);
    // Half transparent still counts as shown; only an alpha of 0 drops a node from Describe.
    aim.GetComponent<Image>()->SetAlpha(0.5f);
    Box("Interaction", hud).GetComponent<Image>()->SetSprite(engine::Sprite{"Icons/Hand"});
    GameObject& message = scenes.ActiveScene().CreateGameObject("ViewMessage", &hud.transform());
    message.AddComponent<engine::Text>().SetText("Sticky trap");
    GameObject& backpack = Box("Backpack", hud);
    GameObject& count = scenes.ActiveScene().CreateGameObject("StickyTrap", &backpack.transform());
    count.AddComponent<engine::Text>().SetText("1");
    GameObject& hint = Box("Hint", hud);
    hint.AddComponent<CanvasGroup>().SetAlpha(0);  // shown by nothing
    GameObject& hidden = Box("Pause", hud);
    hidden.GetComponent<Image>()->SetAlpha(0);
    Box("Save", hud).SetActive(false);
    // Shown but not among the names, so it must be missing from Describe and present in Dump.
    Box("Unlisted", hud);

    const std::vector<std::string> names{"AimPoint",   "Interaction", "ViewMessage", "Backpack",
                                         "StickyTrap", "Hint",        "Pause",       "Save"};
    // Hint drops out through its group's alpha, Pause through its image's alpha and Save because
    // it is inactive. The number text comes without quotes here, unlike in Dump.
    EXPECT_EQ(engine::UiDriver::Describe(hud, names),
              "AimPoint Interaction=Icons/Hand ViewMessage=\"Sticky trap\" Backpack StickyTrap=1");
    hint.GetComponent<CanvasGroup>()->SetAlpha(0.25f);
    hint.AddComponent<engine::UiEffect>().SetEffectMode(engine::UiEffectMode::Grayscale);
    // A raycaster switched off affects hits and not what is seen, so Describe goes on listing the
    // nodes.
    hud.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // Takes StickyTrap out of Describe too, although that node is itself still active.
    backpack.SetActive(false);
    EXPECT_EQ(engine::UiDriver::Describe(hud, names),
              "AimPoint Interaction=Icons/Hand ViewMessage=\"Sticky trap\" Hint");
    // Two spaces of indent for each level. Only the node switched off is marked inactive, so
    // StickyTrap beneath Backpack carries no mark, and the alpha shown is that of a group, not of
    // an image.
    EXPECT_EQ(driver.Dump(),
              "HUD raycaster-off\n"
              "  AimPoint image\n"
              "  Interaction sprite=Icons/Hand\n"
              "  ViewMessage text=\"Sticky trap\"\n"
              "  Backpack inactive image\n"
              "    StickyTrap text=\"1\"\n"
              "  Hint alpha=0.25 image grayscale\n"
              "  Pause image\n"
              "  Save inactive image\n"
              "  Unlisted image\n");
}

// Switches languages and terms and reads the text component. A new term shows at once, a new
// language after the next frame.
TEST_F(UiDriver, LocalizerShowsTheTermOfTheCurrentLanguage) {
    using engine::Localization;
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/ui/content");
    Localization::SetLanguage("en");
    EXPECT_EQ(Localization::language(), "en");
    EXPECT_EQ(Localization::Translate("HUD/Save"), "Saving...");
    // A term without a translation gives no value, so the caller can tell it from a translation
    // that is empty.
    EXPECT_EQ(Localization::Translate("HUD/Missing"), std::nullopt);
    EXPECT_EQ(Localization::Translate(""), std::nullopt);

    GameObject& label = scenes.ActiveScene().CreateGameObject("Label");
    auto& text = label.AddComponent<engine::Text>();
    text.SetText("placeholder");
    auto& localizer = label.AddComponent<engine::Localizer>();
    // Adding the component already clears the placeholder, before any frame has run.
    EXPECT_EQ(text.text(), "") << "an empty term shows nothing";
    localizer.SetTerm("HUD/Save");
    EXPECT_EQ(text.text(), "Saving...");

    Localization::SetLanguage("de");
    // The localizer notices the language switch during a frame, so the text is read only after
    // one.
    app.StepFrames(1);
    EXPECT_EQ(text.text(), "Speichern...");
    localizer.SetTerm("HUD/Hint");
    EXPECT_EQ(text.text(), "") << "a term the language lacks shows nothing";

    // Covers names that are paths, an empty name, a language that is absent and one that fails to
    // load. All of them end in the same exception.
    for (const char* bad : {"../en", "en/x", "", "missing", "broken"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Localization::SetLanguage(bad), engine::ContentException);
        EXPECT_EQ(Localization::language(), "de") << "a failed switch keeps the language";
    }
    // Language and table are static, so they are set here and not left at "de" for the next test.
    Localization::SetTable("", {});
    engine::Content::ClearCache();
}

// Loads a HUD from a template and checks scale, layout, localised text, clicks, typing and
// scrolling on it, so the stored fields are tested through their effects.
TEST_F(UiDriver, CanvasesAndWidgetsComeFromContent) {
    // The UI types have to be known before the template that names them is loaded.
    engine::UI::RegisterContent();
    // Sets the terms directly, so the test needs no language file.
    engine::Localization::SetTable("en", {{"HUD/Save", "Saving..."}});
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/ui/content");
    GameObject& hud = engine::Content::Instantiate(*engine::Content::LoadTemplate("Hud"));
    // The driver finds the root by its name, and the paths below begin with this one.
    hud.SetName("Hud");
    // One frame lets the layout group arrange the column and the texts settle before they are
    // read.
    app.StepFrames(1);

    // 400 x 300 units on 800 x 600 pixels; the column stacks from its top-left inside the padding.
    EXPECT_EQ(engine::UI::ScaleFactor(*hud.GetComponent<Canvas>()), 2);
    // In units Save is 80 x 20, 4 from the left and 10 from the top. At scale 2 that is x 8 to 168
    // and an upper edge at 600 - 20 = 580.
    EXPECT_EQ(engine::UI::ScreenRect(hud.transform().Find("Column/Save")->gameObject()),
              (UiRect{{8, 540}, {168, 580}}));
    // Starts 10 pixels, or 5 units, below the lower edge of Save at 540.
    EXPECT_EQ(engine::UI::ScreenRect(hud.transform().Find("Column/Label")->gameObject()),
              (UiRect{{8, 490}, {168, 530}}));
    EXPECT_EQ(engine::UiDriver::Describe(hud, {"Save", "Label", "Shown"}),
              "Save=Icons/Save Label=\"Saving...\" Shown=\"Anna\"");

    auto* button = hud.transform().Find("Column/Save")->gameObject().GetComponent<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->transition(), engine::ButtonTransition::None);
    int clicks = 0;
    (void)button->onClick.Subscribe([&] { ++clicks; });
    EXPECT_TRUE(driver.Click("Hud/Column/Save").ok());
    EXPECT_EQ(clicks, 1);
    // Label can be seen and described but takes no hits, so the driver finds no target at it.
    EXPECT_EQ(driver.Check("Hud/Column/Label").outcome, UiOutcome::NoTarget);
    EXPECT_TRUE(driver.Type("Hud/Column/Name", "Bartholomew").ok());
    // The field stops at eight characters, and its text child shows the shortened value, not the
    // one typed.
    EXPECT_EQ(hud.transform().Find("Column/Name/Shown")->gameObject().GetComponent<engine::Text>()->text(),
              "Bartholo");
    auto* scroll = hud.transform().Find("Column/List")->gameObject().GetComponent<engine::ScrollRect>();
    EXPECT_EQ(scroll->contentChildCount(), 2);
    // 1 is the top, where an untouched list begins.
    EXPECT_EQ(scroll->verticalNormalizedPosition(), 1);
    auto* effect = hud.transform().Find("Column/Save")->gameObject().GetComponent<engine::UiEffect>();
    EXPECT_EQ(effect->effectFactor(), 0.5f);
    engine::Localization::SetTable("", {});
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace ui_driver_test
