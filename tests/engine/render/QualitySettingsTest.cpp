// Quality levels by index, the recorded screen settings, materials, and the render types read from content.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/render/Camera.h"
#include "engine/render/LightEffects.h"
#include "engine/render/Material.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace render_test {
namespace {

// Changes engine-wide settings through static calls and reads them back, then does the same with a
// material and light components loaded from the test content. A refused quality level must leave
// both the level and the expensive-changes flag alone, so the first test puts them in a known
// state (3 and false) before it tries bad indexes. The content tests register the render types and
// set the root before they load, and clear the cache when done.
TEST(QualitySettings, SelectsLevelsOfTheTableAndRefusesOthers) {
    ASSERT_GE(QualitySettings::count(), 5) << "the game uses levels 2 to 4";
    EXPECT_EQ(QualitySettings::names()[2], "Low");
    EXPECT_EQ(QualitySettings::names()[4], "High");

    QualitySettings::SetQualityLevel(3, false);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_FALSE(QualitySettings::appliedExpensiveChanges());
    // These are the two values just outside the valid range, which runs from 0 to count() - 1.
    for (const int bad : {-1, QualitySettings::count()}) {
        EXPECT_THROW(QualitySettings::SetQualityLevel(bad), ArgumentOutOfRangeException) << bad;
    }
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_FALSE(QualitySettings::appliedExpensiveChanges()) << "a refused change records nothing";

    // The last valid index, with the second argument left out: the default counts as applying the
    // expensive changes, so the flag turns from false to true.
    QualitySettings::SetQualityLevel(QualitySettings::count() - 1);
    EXPECT_TRUE(QualitySettings::appliedExpensiveChanges());
}

TEST(ScreenSettings, AreReadBackAsSet) {
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::NeverSleep);
    Screen::SetTargetFrameRate(60);
    EXPECT_EQ(Screen::targetFrameRate(), 60);
    Screen::SetTargetFrameRate(0);
    EXPECT_EQ(Screen::targetFrameRate(), -1) << "no rate leaves it to the platform";
    // The setting is static and outlives the test, so it is put back to the system's choice.
    Screen::SetSleepTimeout(SleepTimeout::SystemSetting);
}

TEST(Material, IsSharedSoAShaderChangeShowsThroughEveryHandle) {
    RegisterRenderContent();
    Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    const auto material = Content::LoadAsset<Material>("Materials/Wall");
    EXPECT_EQ(material->shader(), "Shaders/Lit");
    material->SetShader("Shaders/LitLow");
    // A second load must answer with the material already in memory; one read afresh from content
    // would say "Shaders/Lit" again.
    EXPECT_EQ(Content::LoadAsset<Material>("Materials/Wall")->shader(), "Shaders/LitLow");
    // Without this, a later load of the same path in this process could get the material with its
    // changed shader.
    Content::ClearCache();
}

TEST(LightEffects, ComeFromContentWithTheirEnabledFlag) {
    RegisterRenderContent();
    Content::SetRoot(HUSH_SOURCE_DIR "/tests/engine/render/content");
    Application app;
    SceneManager scenes{app};
    GameObject& camera = Content::Instantiate(*Content::LoadTemplate("FlaredCamera"));
    // An assertion that ends the test here, because the next line dereferences the component.
    ASSERT_NE(camera.GetComponent<LensFlare>(), nullptr);
    EXPECT_FALSE(camera.GetComponent<LensFlare>()->enabled());
    EXPECT_NE(camera.GetComponentInChildren<LightBeam>(), nullptr);
    Content::ClearCache();
}

}  // namespace
}  // namespace render_test
