// The UI tree: canvas groups up the hierarchy, graphics, dropdowns, toggle groups, pointer hits and clicks.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"

namespace ui_tree_test {
namespace {

using engine::CanvasGroup;
using engine::GameObject;
using engine::UI::HitResult;
using ::testing::ElementsAre;

// Builds bare trees without canvases or rectangles and asks the UI functions about objects
// directly, so these checks rest on hierarchy and component state, not on screen positions.
// ClickCounter stands in for a widget: it records clicks and can run a callback that throws,
// destroys or disables other receivers in the middle of a click. The fixture gives every test a
// fresh application and scene manager, and Node adds plain objects to the active scene. Content,
// its cache and the log's error output are static, so tests that touch them set them again at the
// end.
class ClickCounter final : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    void OnPointerClick() override {
        ++clicks;
        // The count goes up before the callback runs, so a receiver whose callback throws has
        // still been counted.
        if (onClick) onClick();
    }
    int clicks = 0;
    std::function<void()> onClick;
};

// Holds the application and the scenes built on it; the application is declared first because the
// scene manager needs it, and so it is destroyed last.
class UiTreeTest : public ::testing::Test {
protected:
    // With no parent the object becomes a root of the scene. It gets no graphic, so a test has to
    // add one before the node can be hit.
    GameObject& Node(const char* name, GameObject* parent = nullptr) {
        return scenes.ActiveScene().CreateGameObject(name, parent ? &parent->transform() : nullptr);
    }

    engine::Application app;
    engine::SceneManager scenes{app};
};

// Changes two nested groups step by step and reads alpha and input from a node beneath them.
// Alphas multiply, while a single group that refuses input is enough to refuse it for everything
// under it.
TEST_F(UiTreeTest, EffectiveAlphaMultipliesUpTheTreeUntilAGroupIgnoresItsParents) {
    GameObject& root = Node("Root");
    GameObject& page = Node("Page", &root);
    GameObject& icon = Node("Icon", &page);
    auto& rootGroup = root.AddComponent<CanvasGroup>();
    auto& pageGroup = page.AddComponent<CanvasGroup>();
    rootGroup.SetAlpha(0.5f);
    pageGroup.SetAlpha(0.5f);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon), 0.25f);
    // A group also counts for the object it sits on, and the group further down has no effect
    // upwards.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(root), 0.5f);

    pageGroup.SetIgnoreParentGroups(true);  // the page's own group still counts, the root's no more
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon), 0.5f);
    rootGroup.SetInteractable(false);
    // The root refuses input, but the walk up from the icon ends at the page's group, which allows
    // it.
    EXPECT_TRUE(CanvasGroup::IsInteractable(icon));

    pageGroup.SetIgnoreParentGroups(false);
    pageGroup.SetEnabled(false);  // a disabled group counts for nothing
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon), 0.5f);
    // With the page's group disabled its ignore flag no longer matters either, so the refusal of
    // the root gets through.
    EXPECT_FALSE(CanvasGroup::IsInteractable(icon));
    // Interactable and blocking are separate settings: the root refuses input and still stops
    // rays.
    EXPECT_TRUE(CanvasGroup::BlocksRaycasts(icon));

    // Values are clamped when they are set, to 0 at the least and 1 at the most, even on a
    // disabled group as here.
    pageGroup.SetAlpha(3);
    EXPECT_FLOAT_EQ(pageGroup.alpha(), 1.0f);
    pageGroup.SetAlpha(-1);
    EXPECT_FLOAT_EQ(pageGroup.alpha(), 0.0f);
}

TEST_F(UiTreeTest, AHitNeedsAnActiveRaycastTargetUnderGroupsThatTakeInput) {
    struct Case {
        const char* name;
        // The graphic flags apply to the button, active to the panel above it, blocks and
        // interactable to the outer group, and ignoreParents to the inner one.
        bool active, hasGraphic, graphicEnabled, raycastTarget, blocks, interactable, ignoreParents;
        HitResult expected;
    };
    const Case cases[] = {
        {"shown", true, true, true, true, true, true, false, HitResult::Hit},
        {"object off", false, true, true, true, true, true, false, HitResult::Inactive},
        {"no graphic", true, false, true, true, true, true, false, HitResult::NoGraphic},
        {"graphic disabled", true, true, false, true, true, true, false, HitResult::NoGraphic},
        {"not a raycast target", true, true, true, false, true, true, false, HitResult::NotRaycastTarget},
        {"group lets hits through", true, true, true, true, false, true, false,
         HitResult::NotBlockingRaycasts},
        {"group takes no input", true, true, true, true, true, false, false, HitResult::NotInteractable},
        // The outer group refuses, but the inner one ignores its parents.
        {"refusal above an ignoring group", true, true, true, true, false, false, true, HitResult::Hit},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& canvas = Node("Canvas");
        auto& outer = canvas.AddComponent<CanvasGroup>();
        outer.SetBlocksRaycasts(c.blocks);
        outer.SetInteractable(c.interactable);
        GameObject& panel = Node("Panel", &canvas);
        // The inner group is there in every case with default settings, so only the ignore flag
        // decides whether the outer one counts.
        panel.AddComponent<CanvasGroup>().SetIgnoreParentGroups(c.ignoreParents);
        GameObject& button = Node("Button", &panel);
        if (c.hasGraphic) {
            auto& image = button.AddComponent<engine::Image>();
            image.SetEnabled(c.graphicEnabled);
            image.SetRaycastTarget(c.raycastTarget);
        }
        auto& counter = button.AddComponent<ClickCounter>();
        // Switches off the parent and not the button, so Inactive here is a state that comes from
        // above.
        panel.SetActive(c.active);
        EXPECT_EQ(engine::UI::HitTest(button), c.expected) << EnumName(engine::UI::HitTest(button));
        // Click has to give the same reason as HitTest, and the counter shows that the handler
        // runs only on a hit.
        EXPECT_EQ(engine::UI::Click(button), c.expected);
        EXPECT_EQ(counter.clicks, c.expected == HitResult::Hit ? 1 : 0);
        // Clears the tree so the next case starts without leftovers.
        engine::DestroyImmediate(canvas);
    }
}

// Clicks a child again and again while the receivers on it and on its parent change, to see who
// hears the click. Enabled receivers on the nearest object share it, and only when there are none
// does it go further up.
TEST_F(UiTreeTest, AClickGoesToTheNearestListeningReceiversAndSurvivesAFailingOne) {
    engine::LogCapture log;
    // The exception thrown below is logged on purpose; this keeps it out of the test output while
    // the capture still records it.
    engine::Log::SetStandardErrorEnabled(false);
    GameObject& button = Node("Button");
    GameObject& background = Node("Background", &button);
    background.AddComponent<engine::Image>();
    auto& onButton = button.AddComponent<ClickCounter>();
    EXPECT_EQ(engine::UI::Click(background), HitResult::Hit);
    EXPECT_EQ(onButton.clicks, 1) << "bubbles to the ancestor";

    auto& failing = background.AddComponent<ClickCounter>();
    auto& second = background.AddComponent<ClickCounter>();
    failing.onClick = [] { throw engine::InvalidOperationException("click broke"); };
    // The first receiver throws; the exception is caught and logged inside Click, and the second
    // receiver on the same object still gets its turn.
    engine::UI::Click(background);
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(onButton.clicks, 1) << "the nearest receivers take it";
    EXPECT_TRUE(log.Contains("click broke"));

    // Switched off receivers do not count, and one may switch off (or destroy) a later one.
    failing.SetEnabled(false);
    // Destroys a component of the object whose receivers are being called, which must not upset
    // the rest of the round.
    second.onClick = [&] { engine::DestroyImmediate(failing); };
    auto& third = background.AddComponent<ClickCounter>();
    // Runs after second has counted its click, so second reaches 2 and is off from then on.
    third.onClick = [&] { second.SetEnabled(false); };
    engine::UI::Click(background);
    EXPECT_EQ(second.clicks, 2);
    EXPECT_EQ(third.clicks, 1);
    // Both have to be off for the click to bubble. It also keeps the callback of second, which
    // refers to the destroyed receiver, from running again.
    second.SetEnabled(false);
    third.SetEnabled(false);
    engine::UI::Click(background);
    EXPECT_EQ(onButton.clicks, 2) << "none listening here: the ancestor hears it";
    // The switch is static; left off, it would silence errors in later tests.
    engine::Log::SetStandardErrorEnabled(true);
}

// Sets values inside, outside and equal to the current index and compares value, caption and the
// list of reports.
TEST_F(UiTreeTest, ADropdownKeepsItsIndexInsideItsOptionsAndReportsOnlyChanges) {
    GameObject& node = Node("Quality");
    auto& caption = Node("Caption", &node).AddComponent<engine::Text>();
    auto& dropdown = node.AddComponent<engine::Dropdown>();
    std::vector<int> seen;
    (void)dropdown.onValueChanged.Subscribe([&](int v) { seen.push_back(v); });
    dropdown.SetValue(1);  // no options: nothing to choose
    EXPECT_EQ(dropdown.value(), 0);

    dropdown.SetCaptionText(&caption);
    dropdown.SetOptions({"Low", "Medium", "High"});
    // New options refresh the caption at once with the entry at the current index, 0.
    EXPECT_EQ(caption.text(), "Low");
    dropdown.SetValue(2);
    dropdown.SetValue(2);
    dropdown.SetValue(9);  // clamped to 2: no change
    // Clamped to 0, which differs from 2 and is therefore the second and last report.
    dropdown.SetValue(-4);
    dropdown.SetValueWithoutNotify(1);
    EXPECT_THAT(seen, ElementsAre(2, 0));
    // Setting without notice skips the listeners, but the caption still follows.
    EXPECT_EQ(caption.text(), "Medium");

    // Index 1 is past the end of a list of one, so it drops to 0 and no listener hears of it.
    dropdown.SetOptions({"Niedrig"});  // fewer options: the index follows, silently
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption.text(), "Niedrig");
    EXPECT_THAT(seen, ElementsAre(2, 0));
}

// Takes three toggles through joining, switching, clicking and leaving. While switching off is not
// allowed, the group lets one go off only when another comes on.
TEST_F(UiTreeTest, AToggleGroupKeepsOneOn) {
    GameObject& row = Node("Row");
    auto& group = row.AddComponent<engine::ToggleGroup>();
    auto make = [&](const char* name, bool on) -> engine::Toggle& {
        auto& toggle = Node(name, &row).AddComponent<engine::Toggle>();
        // The state is set before the toggle joins, so the group meets a toggle that is already on
        // and has to settle the conflict.
        toggle.SetIsOnWithoutNotify(on);
        toggle.SetGroup(&group);
        return toggle;
    };
    auto& a = make("A", true);
    auto& b = make("B", true);  // joins with one on already: gives way
    auto& c = make("C", false);
    EXPECT_TRUE(a.isOn());
    EXPECT_FALSE(b.isOn());
    std::vector<std::string> seen;
    // Subscribed after the set-up, so the changes made while joining are not in the list.
    for (auto* t : {&a, &b, &c}) {
        (void)t->onValueChanged.Subscribe(
            [&seen, t](bool on) { seen.push_back(t->name() + (on ? "+" : "-")); });
    }

    c.SetIsOn(true);
    EXPECT_THAT(seen, ElementsAre("A-", "C+")) << "the others go off first";
    engine::UI::Click(c.gameObject());  // no graphic: no hit
    c.gameObject().AddComponent<engine::Image>();
    // The click counts as a hit although nothing changes: C is the only one on, so the group keeps
    // it on and no event follows.
    EXPECT_EQ(engine::UI::Click(c.gameObject()), HitResult::Hit);
    c.SetIsOn(false);
    EXPECT_TRUE(c.isOn()) << "the last one on stays on";
    EXPECT_EQ(seen.size(), 2u);

    group.SetAllowSwitchOff(true);
    engine::UI::Click(c.gameObject());
    EXPECT_FALSE(c.isOn());
    EXPECT_FALSE(group.AnyTogglesOn());

    // A toggle outside the group, or a disabled one, is on its own.
    b.gameObject().SetActive(false);
    a.SetIsOn(true);
    b.gameObject().SetActive(true);
    // B left the group when it was made inactive and came back at the end, so the order is that of
    // joining, not of the scene.
    EXPECT_THAT(group.Toggles(), ElementsAre(&a, &c, &b));
    // Outside the group B can be on together with A; inside it, one of them would have to go off.
    b.SetGroup(nullptr);
    b.SetIsOn(true);
    EXPECT_TRUE(a.isOn());
    EXPECT_TRUE(b.isOn());
}

// Loads a panel and copies it. Stored values have to arrive in the components, and references
// between nodes have to stay within their own tree.
TEST_F(UiTreeTest, WidgetsComeFromContentAndCopiesPointIntoTheCopy) {
    engine::UI::RegisterContent();
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/ui/content");
    GameObject& panel = engine::Content::Instantiate(*engine::Content::LoadTemplate("Panel"));
    auto* group = panel.GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    EXPECT_TRUE(group->ignoreParentGroups());

    const auto& icon = *panel.transform().Find("Icon")->gameObject().GetComponent<engine::Image>();
    EXPECT_EQ(icon.color(), (engine::Color{1, 0, 0, 0.5f}));
    // Off in the content, so the flag is really read: an image made in code takes hits unless told
    // otherwise.
    EXPECT_FALSE(icon.raycastTarget());
    EXPECT_EQ(icon.sprite().name, "Icons/Door");
    // Only the group's 0.5 counts. The colour of the icon has an alpha of 0.5 as well, and
    // multiplying it in would give 0.25.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(icon.gameObject()), 0.5f);

    auto& dropdown = *panel.transform().Find("Quality")->gameObject().GetComponent<engine::Dropdown>();
    auto& caption = *panel.transform().Find("Caption")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(dropdown.value(), 2) << "a stored index past the options reads clamped";
    // The caption is filled when the dropdown starts, which takes a frame; the clamped value can
    // be read before that.
    app.StepFrames(1, 0.1);
    EXPECT_EQ(caption.text(), "High") << "shown once it starts";

    auto* a = panel.transform().Find("Row/A")->gameObject().GetComponent<engine::Toggle>();
    auto* b = panel.transform().Find("Row/B")->gameObject().GetComponent<engine::Toggle>();
    EXPECT_EQ(a->group(), panel.transform().Find("Row")->gameObject().GetComponent<engine::ToggleGroup>());
    // Checks only that they differ, so it does not depend on which of the two the content switches
    // on.
    EXPECT_NE(a->isOn(), b->isOn()) << "one of a row on";

    GameObject& copy = engine::Instantiate(panel);
    auto* copyDropdown = copy.transform().Find("Quality")->gameObject().GetComponent<engine::Dropdown>();
    // A copy that still pointed at the caption of the original would write its choices into the
    // wrong panel.
    EXPECT_EQ(copyDropdown->captionText(),
              copy.transform().Find("Caption")->gameObject().GetComponent<engine::Text>());
    // The copy begins without listeners of its own.
    EXPECT_TRUE(copyDropdown->onValueChanged.Empty());
    EXPECT_EQ(copy.transform().Find("Row/A")->gameObject().GetComponent<engine::Toggle>()->group(),
              copy.transform().Find("Row")->gameObject().GetComponent<engine::ToggleGroup>());
    engine::Content::ClearCache();
}

}  // namespace
}  // namespace ui_tree_test
