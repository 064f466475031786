/*
 * Checks how the current platform is chosen and how components adapt their objects to it.
 * PlatformSettings settles on one platform, the container hands the bound settings to an
 * identifier on Inject, and the identifier compares them with its own set of platform flags and
 * then changes its target. Adapting happens during Inject, so the settings must be bound and the
 * component set up before that call. The run's override is static and is cleared after each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/json/JsonSerializer.h"
#include "engine/scene/Instantiate.h"
#include "game/core/PlatformSettings.h"
#include "game/ui/PlatformIdentifier.h"
#include "support/World.h"

using MainGame::UI::Anchors;
using MainGame::UI::LayoutRect;
using MainGame::UI::LocalizedText;

namespace {

// An empty behaviour whose enabled flag is the only thing to look at. It is clonable because one
// test copies the object that holds it.
class Marker final : public engine::Behaviour {
public:
    HUSH_CLONABLE(Marker)
};

class PlatformTest : public ::testing::Test {
protected:
    // The override belongs to the class and not to an instance, so without this it would reach the
    // next test.
    void TearDown() override { PlatformSettings::SetRunOverride(std::nullopt); }

    // The project binds the settings asset; scene components receive it when injected.
    void Bind(PlatformSettings value) {
        // The member keeps the value for the whole test, while the parameter is gone when Bind
        // returns.
        settings = value;
        world.container->Bind<PlatformSettings>().FromInstance(settings);
    }

    hush_test::World world;
    PlatformSettings settings;
};

}  // namespace

TEST_F(PlatformTest, TheCurrentPlatformIsTheRunsThenTheForcedOneThenMobile) {
    struct Case {
        bool forced;
        Platforms forcedPlatform;
        std::optional<Platforms> run;
        Platforms current;
        bool mobile, pc, console;
    };
    // In the first row PC is named but not forced, so it is ignored and Mobile results. In the
    // last two rows the run's platform wins, first with nothing forced and then over a forced
    // Console.
    const Case cases[] = {
        {false, Platforms::PC, std::nullopt, Platforms::Mobile, true, false, false},
        {true, Platforms::Mobile, std::nullopt, Platforms::Mobile, true, false, false},
        {true, Platforms::PC, std::nullopt, Platforms::PC, false, true, false},
        {true, Platforms::Console, std::nullopt, Platforms::Console, false, false, true},
        {false, Platforms::Mobile, Platforms::PC, Platforms::PC, false, true, false},
        {true, Platforms::Console, Platforms::Mobile, Platforms::Mobile, true, false, false},
    };
    for (const auto& c : cases) {
        // An empty value also clears what the row before had set.
        PlatformSettings::SetRunOverride(c.run);
        const PlatformSettings s(c.forced, c.forcedPlatform);
        EXPECT_EQ(s.GetCurrentPlatform(), c.current);
        EXPECT_EQ(s.IsMobile(), c.mobile);
        EXPECT_EQ(s.IsPC(), c.pc);
        EXPECT_EQ(s.IsConsole(), c.console);
        EXPECT_FALSE(s.IsEditor());
    }
}

TEST_F(PlatformTest, TheAssetReadsItsEditorFields) {
    // The platform is read by its name, and the additional editor field does not change the
    // result.
    const auto pc = engine::JsonSerializer::Deserialize<PlatformSettings>(
        R"({"_isForcedPlatform":true,"_forcedPlatform":"PC","_editorPlatform":4})");
    EXPECT_TRUE(pc.IsPC());
    // With no fields at all nothing is forced, which gives Mobile.
    EXPECT_TRUE(engine::JsonSerializer::Deserialize<PlatformSettings>("{}").IsMobile());
}

TEST_F(PlatformTest, IdentifiersAdaptTheirObjectsWhenInjected) {
    Bind(PlatformSettings());  // unforced: mobile
    auto& scene = world.Scene();
    struct Case {
        Platforms set;
        bool available;
    };
    // An object is available when its flags include the current platform, here Mobile. Mobile | PC
    // therefore passes, and PC | Console does not.
    const Case cases[] = {{Platforms::Mobile, true},
                          {Platforms::Mobile | Platforms::PC, true},
                          {Platforms::PC, false},
                          {Platforms::PC | Platforms::Console, false}};
    for (const auto& c : cases) {
        auto& go = scene.CreateGameObject("go");
        world.container->Inject(go.AddComponent<GOPlatfotmIdentifier>(c.set));
        EXPECT_EQ(go.activeSelf(), c.available);

        auto& mbObject = scene.CreateGameObject("mb");
        auto& marker = mbObject.AddComponent<Marker>();
        // Starts as the opposite of the expected state, so the identifier has to change it in both
        // directions.
        marker.SetEnabled(!c.available);
        world.container->Inject(
            mbObject.AddComponent<MBPlatfotmIdentifier>(c.set, engine::Ref<engine::Behaviour>(marker)));
        EXPECT_EQ(marker.enabled(), c.available);

        auto& rectObject = scene.CreateGameObject("rect");
        auto& rect = rectObject.AddComponent<LayoutRect>();
        // Both anchors are given values but only the maximum is flagged, so only that one may
        // reach the rect, and only on an available platform. Otherwise both stay at 0.5, 0.5.
        Anchors anchors;
        anchors.Type = Anchors::Types::AnchorsMax;
        anchors.AnchorsMin = {0.0f, 0.0f};
        anchors.AnchorsMax = {1.0f, 0.25f};
        world.container->Inject(
            rectObject.AddComponent<AnchorsSwitchPI>(c.set, engine::Ref<LayoutRect>(rect), anchors));
        EXPECT_EQ(rect.anchorMax(), c.available ? engine::Vector2(1.0f, 0.25f) : engine::Vector2(0.5f, 0.5f));
        EXPECT_EQ(rect.anchorMin(), engine::Vector2(0.5f, 0.5f));  // not among the flags

        auto& textObject = scene.CreateGameObject("text");
        auto& text = textObject.AddComponent<LocalizedText>("Menu/Tap");
        world.container->Inject(
            textObject.AddComponent<LocalizeSwitchPI>(c.set, engine::Ref<LocalizedText>(text), "Menu/Click"));
        // When the platform does not match, the text keeps the term it was created with.
        EXPECT_EQ(text.Term(), c.available ? "Menu/Click" : "Menu/Tap");
    }
}

TEST_F(PlatformTest, AnAvailableObjectStaysAsItWasAndADisabledIdentifierDoesNothing) {
    Bind(PlatformSettings(true, Platforms::PC));
    auto& scene = world.Scene();

    auto& inactive = scene.CreateGameObject("inactive");
    inactive.SetActive(false);
    // The platform matches, but a match does not activate an object that was already inactive.
    world.container->Inject(inactive.AddComponent<GOPlatfotmIdentifier>(Platforms::PC));
    EXPECT_FALSE(inactive.activeSelf());

    auto& go = scene.CreateGameObject("disabled");
    auto& identifier = go.AddComponent<GOPlatfotmIdentifier>(Platforms::Mobile);
    // Disabled before it is injected. Had it acted, its Mobile flag would have turned the object
    // off on this PC.
    identifier.SetEnabled(false);
    world.container->Inject(identifier);
    EXPECT_TRUE(go.activeSelf());
    EXPECT_EQ(identifier.GetPlatform(), Platforms::Mobile);  // settings not kept

    auto& enabled = go.AddComponent<GOPlatfotmIdentifier>(Platforms::PC);
    EXPECT_EQ(enabled.GetPlatform(), Platforms::Mobile);  // before injection
    world.container->Inject(enabled);
    EXPECT_EQ(enabled.GetPlatform(), Platforms::PC);
    // One shared flag is enough for a match.
    EXPECT_TRUE(enabled.CheckPlatformIdentity(Platforms::PC | Platforms::Console));
    EXPECT_FALSE(enabled.CheckPlatformIdentity(Platforms::Mobile));
}

TEST_F(PlatformTest, ACopyAdaptsItsOwnComponent) {
    Bind(PlatformSettings(true, Platforms::Console));
    auto& original = world.Scene().CreateGameObject("template");
    auto& marker = original.AddComponent<Marker>();
    original.AddComponent<MBPlatfotmIdentifier>(Platforms::Mobile, engine::Ref<engine::Behaviour>(marker));

    auto& copy = engine::Instantiate(original);
    // Only the copy is injected. Its reference has to lead to the copy's own Marker, which goes
    // off because Mobile is not Console, while the template's stays on.
    world.container->Inject(*copy.GetComponent<MBPlatfotmIdentifier>());
    EXPECT_FALSE(copy.GetComponent<Marker>()->enabled());
    EXPECT_TRUE(marker.enabled());
}
