// Sliders and toggles: range and clamping, change events, pointer press and release, and content.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UI.h"

using namespace engine;
using ::testing::ElementsAre;

namespace ui_test {
namespace {

// Turns the slider's protected press hooks into public counts, so a test sees which pointer calls
// got through to a subclass.
class PressCounter final : public Slider {
public:
    int pressed = 0;
    int released = 0;

protected:
    void OnPointerDown() override { ++pressed; }
    void OnPointerUp() override { ++released; }
};

class WidgetsTest : public ::testing::Test {
protected:
    template <class T>
    T& Make() {
        return scenes.ActiveScene().CreateGameObject("Widget").AddComponent<T>();
    }

    // Declared before scenes because scenes is built from it; members are destroyed in reverse, so
    // scenes goes first.
    Application app;
    SceneManager scenes{app};
};

TEST_F(WidgetsTest, ASliderKeepsItsValueInTheRangeAndReportsOnlyChanges) {
    auto& slider = Make<Slider>();
    std::vector<float> seen;
    (void)slider.onValueChanged.Subscribe([&](float v) { seen.push_back(v); });
    // The starting value still fits the wider range, so nothing is reported and the list starts at
    // 4.
    slider.SetMaxValue(10);
    slider.SetValue(4);
    slider.SetValue(4);
    slider.SetValue(25);  // clamped to 10
    slider.SetValue(-3);  // clamped to 0
    // The 7 never reaches the list, but it is stored: the next call has to pull 7 down to 5, which
    // gives the last entry.
    slider.SetValueWithoutNotify(7);
    slider.SetMaxValue(5);  // the range moves under the value
    slider.SetMinValue(8);  // a minimum above the maximum: the single point at the maximum
    EXPECT_THAT(seen, ElementsAre(4, 10, 0, 5));
    EXPECT_EQ(slider.value(), 5);
}

TEST_F(WidgetsTest, ASliderHearsAReleaseOnlyAfterAPressWhileEnabled) {
    auto& slider = Make<PressCounter>();
    slider.PointerUp();
    EXPECT_EQ(slider.released, 0) << "no press";
    slider.PointerDown();
    EXPECT_TRUE(slider.isPressed());
    slider.PointerUp();
    // The first release used up the press, so this one is not counted.
    slider.PointerUp();
    EXPECT_EQ(slider.pressed, 1);
    EXPECT_EQ(slider.released, 1);

    slider.PointerDown();
    // Disabling drops the press without calling OnPointerUp, and enabling again does not bring it
    // back, so the release that follows counts nothing.
    slider.SetEnabled(false);  // a press ends with the slider
    slider.SetEnabled(true);
    slider.PointerUp();
    slider.SetEnabled(false);
    // A disabled slider ignores the press: the total of 2 comes from the two earlier presses.
    slider.PointerDown();
    EXPECT_EQ(slider.pressed, 2);
    EXPECT_EQ(slider.released, 1);
}

TEST_F(WidgetsTest, AToggleReportsOnlyChanges) {
    auto& toggle = Make<Toggle>();
    std::vector<bool> seen;
    (void)toggle.onValueChanged.Subscribe([&](bool on) { seen.push_back(on); });
    // Not reported, because a toggle starts on. The silent switch back to true below likewise
    // makes the next SetIsOn(true) no change, which leaves two reports of false.
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);
    toggle.SetIsOn(false);
    EXPECT_THAT(seen, ElementsAre(false, false));
}

TEST_F(WidgetsTest, WidgetsComeFromContentAndCopiesHaveNoSubscribers) {
    UI::RegisterContent();
    // Registering a second time must do no harm.
    UI::RegisterContent();
    Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/ui/content");
    GameObject& page = Content::Instantiate(*Content::LoadTemplate("Settings"));
    auto* slider = page.GetComponent<Slider>();
    auto* toggle = page.GetComponent<Toggle>();
    ASSERT_TRUE(slider && toggle);
    EXPECT_EQ(slider->minValue(), 0.1f);
    EXPECT_EQ(slider->maxValue(), 2);
    EXPECT_EQ(slider->value(), 2) << "a stored value above the range reads clamped";
    EXPECT_FALSE(toggle->isOn());

    int calls = 0;
    (void)slider->onValueChanged.Subscribe([&](float) { ++calls; });
    // Copied while the original has a subscriber: the value 2 comes along, the subscription does
    // not.
    const Slider copy(*slider);
    EXPECT_EQ(copy.value(), 2);
    EXPECT_TRUE(copy.onValueChanged.Empty());
    Content::ClearCache();
}

}  // namespace
}  // namespace ui_test
