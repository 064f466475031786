// The options services: the selectors reach the game settings only once initialised, and the settings page's
// controls reach the stored sound, music, sensitivity, opacity and vibration settings on release.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "MenuRows.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/Content.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Preferences.h"
#include "game/game_state/GameSettings.h"
#include "game/game_state/data/SoundsDataInstaller.h"
#include "game/player/InputSystem.h"
#include "game/ui/hud/SettingsTransparencyGetter.h"
#include "game/ui/options/MainGameOptions.h"
#include "game/ui/options/SecondaryOptions.h"
#include "support/World.h"

namespace {

using CompositeRoot::MainGameOptions;
using CompositeRoot::SecondaryOptions;
using MainGame::Difficulty;
using MainGame::Graphics::GraphicsLevel;
using MainGame::UI::SliderExtension;

// Base for the tests below: each gets its own World and its own GameSettings over a default
// DifficultyData. Members are built in the order declared, base before derived, so the world is
// there before the derived fixture creates its sliders in the scene.
class OptionsTest : public ::testing::Test {
protected:
    // Each call creates a new object, so two calls with the same name still give two separate
    // components. The object stays in the world's scene; the caller only borrows the reference.
    template <class T>
    T& Make(const char* name = "Control") {
        return world.Scene().CreateGameObject(name).AddComponent<T>();
    }
    // The player drags a slider to `value`, and lets go of it when `release` is set.
    static void Drag(SliderExtension& slider, float value, bool release = true) {
        // The press has to come before the change, or the slider would not count as held while its
        // value moves. With `release` false it stays held, and the test ends the drag with its own
        // PointerUp.
        slider.PointerDown();
        slider.SetValue(value);
        if (release) slider.PointerUp();
    }
    // Start builds the options from the stored values, so a value meant for them has to be stored
    // before Start is called.
    static void Store(std::string_view key, float value) {
        engine::Preferences::Instance().SetFloat(key, value);
    }

    hush_test::World world;
    std::shared_ptr<MainGame::GameSettings> settings =
        std::make_shared<MainGame::GameSettings>(std::make_shared<MainGame::Data::DifficultyData>());
};

TEST_F(OptionsTest, PicksApplyOnlyOnceTheStoredChoicesAreShown) {
    hush_test::MenuRows rows;
    MainGameOptions options(settings, &rows.Difficulty(), &rows.Graphics());
    // The toggle itself turns on here, but nothing passes the pick on to the settings yet.
    rows.Toggle("Hard").SetIsOn(true);
    EXPECT_EQ(settings->Difficulty(), Difficulty::Low) << "before Initialize";

    options.Initialize();  // shows Low and Medium, which echo back unapplied
    // The row shows what the settings hold, so the early pick of Hard is dropped and the toggle
    // goes back to Low.
    EXPECT_TRUE(rows.Toggle("Low").isOn());
    EXPECT_FALSE(rows.Toggle("Hard").isOn());
    EXPECT_EQ(rows.Dropdown().value(), 1);
    EXPECT_TRUE(world.log.Contains("SetDefaultLabel Low"));
    EXPECT_EQ(settings->GraphicsLevel(), GraphicsLevel::Medium);
    rows.Toggle("Hard").SetIsOn(true);
    // The dropdown's index stands for the level: 0 is Low, 1 Medium and 2 High.
    rows.Dropdown().SetValue(2);
    EXPECT_EQ(settings->Difficulty(), Difficulty::Hard);
    EXPECT_EQ(settings->GraphicsLevel(), GraphicsLevel::High);
    // The dropdown has a fourth entry that no level matches. Picking it throws out of SetValue,
    // and the level applied last, High, is kept.
    EXPECT_THROW(rows.Dropdown().SetValue(3), engine::NotImplementedException);
    EXPECT_EQ(settings->GraphicsLevel(), GraphicsLevel::High);

    options.Dispose();
    // The dropdown still moves after Dispose, but the pick of Low no longer reaches the settings.
    rows.Dropdown().SetValue(0);
    EXPECT_EQ(settings->GraphicsLevel(), GraphicsLevel::High);
}

TEST_F(OptionsTest, ALocationWithoutADifficultySelectorStillChangesTheGraphics) {
    hush_test::MenuRows rows;
    // The difficulty selector may be null: Initialize then leaves the difficulty at Low and still
    // connects the graphics.
    MainGameOptions options(settings, nullptr, &rows.Graphics());
    options.Initialize();
    rows.Dropdown().SetValue(0);
    EXPECT_EQ(settings->GraphicsLevel(), GraphicsLevel::Low);
    EXPECT_EQ(settings->Difficulty(), Difficulty::Low);
    // A graphics pick is also stored, as the level's name and not as its index.
    EXPECT_EQ(engine::Preferences::Instance().GetString("Graphics"), "Low");
}

// Adds the sound data, the mixer and one control for each setting. The options are not built here:
// a test first fills the store if it needs to, then calls Start, then MakeSetter.
class SecondaryOptionsTest : public OptionsTest {
protected:
    SecondaryOptionsTest() {
        // The sounds content has to be registered and the root set before the two assets below can
        // be loaded.
        MainGame::Data::Sounds::RegisterSoundsContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        sounds = std::make_shared<MainGame::Data::Sounds::SoundsData>(
            engine::Content::LoadAsset<MainGame::Data::Sounds::SoundsDataInstaller>("options/Sounds")
                ->Data());
        mixer = engine::Content::LoadAsset<engine::AudioMixer>("options/Mixer");
        // The opacity slider runs from 0.2 to 1 and works backwards: stored opacity = (1 - value)
        // / (1 - 0.2). A slider at 0.8 stores 0.2 / 0.8 = 0.25, and one at 1 stores 0.
        for (auto* slider : {&sound, &music, &sensitivity, &opacity}) {
            (*slider)->SetMinValue(0);
            (*slider)->SetMaxValue(1);
        }
        opacity->SetMinValue(0.2f);
    }
    ~SecondaryOptionsTest() override {
        // Haptics and the content cache are shared by the whole process. Some tests leave
        // vibration off, so it is turned on again for whichever test runs next.
        engine::Haptics::SetEnabled(true);
        engine::Content::ClearCache();
    }

    float Decibels(const char* parameter) const {
        // NaN equals nothing, so a parameter the mixer does not know also fails the caller's
        // comparison instead of passing as 0 dB.
        float value = NAN;
        EXPECT_TRUE(mixer->GetFloat(parameter, value));
        return value;
    }
    // Building the setter already shows opacity, sensitivity and vibration on the controls; the
    // two volumes follow with its Initialize. It needs `options`, so Start comes first.
    std::unique_ptr<SecondaryOptions::Setter> MakeSetter() {
        return std::make_unique<SecondaryOptions::Setter>(options, sound, music, sensitivity, opacity,
                                                          vibration);
    }
    // A second call replaces `options` with a new object that reads the store again, as a new
    // launch would, while the input system and the sounds stay the same.
    void Start() {
        options = std::make_shared<SecondaryOptions>(input, sounds);
        options->Initialize();
    }

    std::shared_ptr<MainGame::Input::InputSystem> input =
        std::make_shared<MainGame::Input::InputSystem>(nullptr, nullptr, nullptr);
    std::shared_ptr<MainGame::Data::Sounds::SoundsData> sounds;
    std::shared_ptr<const engine::AudioMixer> mixer;
    std::shared_ptr<SecondaryOptions> options;
    SliderExtension* sound = &Make<SliderExtension>("Sound");
    SliderExtension* music = &Make<SliderExtension>("Music");
    SliderExtension* sensitivity = &Make<SliderExtension>("Sensitivity");
    SliderExtension* opacity = &Make<SliderExtension>("Opacity");
    engine::Toggle* vibration = &Make<engine::Toggle>("Vibration");
};

TEST_F(SecondaryOptionsTest, AnEmptyStoreGivesTheDefaults) {
    // Turned off first, so that finding it on below proves that Initialize applied the default.
    engine::Haptics::SetEnabled(false);
    Start();
    EXPECT_EQ(options->SoundVolume(), 1);
    EXPECT_EQ(options->MusicVolume(), 1);
    EXPECT_EQ(input->Sensitivity(), 0.25f);
    EXPECT_EQ(options->Opacity(), 0.5f);
    EXPECT_TRUE(engine::Haptics::IsEnabled());
    EXPECT_EQ(Decibels("SoundVolume"), 0);
    EXPECT_EQ(Decibels("MusicVolume"), 0);
}

TEST_F(SecondaryOptionsTest, StoredValuesAreAppliedAndShown) {
    Store("Sound", 0.25f);
    Store("Music", 0);
    Store("Sensitivity", 0.7f);
    Store("Opacity", 0.25f);
    // Only a stored 1 means on; 2 counts as off just like 0. The last pass leaves 2 in the store,
    // which the end of the test relies on.
    const std::pair<int, bool> vibrations[] = {{1, true}, {0, false}, {2, false}};
    for (const auto& [stored, on] : vibrations) {
        engine::Preferences::Instance().SetInt("Vibration", stored);
        Start();
        EXPECT_EQ(engine::Haptics::IsEnabled(), on) << "stored " << stored;
    }
    // Volume 1 is 0 dB, 0.25 is -40 and 0 is -80. The scale is not linear, which would put 0.25 at
    // -60.
    EXPECT_FLOAT_EQ(Decibels("SoundVolume"), -40);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -80);
    EXPECT_FLOAT_EQ(input->Sensitivity(), 0.7f);

    // Sets the toggle to the opposite of the stored state without raising its event, so the setter
    // has to turn it off.
    vibration->SetIsOnWithoutNotify(true);
    auto setter = MakeSetter();
    EXPECT_FLOAT_EQ(opacity->value(), 0.8f) << "1 - 0.25 * (1 - 0.2)";
    EXPECT_FLOAT_EQ(sensitivity->value(), 0.7f);
    EXPECT_FALSE(vibration->isOn());
    EXPECT_EQ(sound->value(), 0) << "the volumes are shown by Initialize";
    setter->Initialize();
    EXPECT_FLOAT_EQ(sound->value(), 0.25f);
    EXPECT_EQ(music->value(), 0);
    // Had showing the toggle as off written its state back, the 2 would have become 0.
    EXPECT_TRUE(engine::Preferences::Instance().GetInt("Vibration") == 2) << "showing writes nothing";
}

TEST_F(SecondaryOptionsTest, AReleasedSliderAppliesAndStoresItsValueADragDoesNot) {
    Start();
    auto setter = MakeSetter();
    setter->Initialize();
    Drag(*sound, 0.25f, false);
    Drag(*sensitivity, 0.9f, false);
    // The mixer still has the default volume, and the missing key shows that neither the drag nor
    // the defaults were written.
    EXPECT_EQ(Decibels("SoundVolume"), 0);
    EXPECT_EQ(input->Sensitivity(), 0.25f);
    EXPECT_FALSE(engine::Preferences::Instance().HasKey("Sound"));

    sound->PointerUp();
    sensitivity->PointerUp();
    Drag(*music, 0.25f);
    Drag(*opacity, 1);
    // A toggle has no drag to wait for, so it applies and stores at once.
    vibration->SetIsOn(false);
    EXPECT_FLOAT_EQ(Decibels("SoundVolume"), -40);
    EXPECT_FLOAT_EQ(Decibels("MusicVolume"), -40);
    EXPECT_FLOAT_EQ(input->Sensitivity(), 0.9f);
    EXPECT_EQ(options->Opacity(), 0) << "the slider at its maximum";
    EXPECT_FALSE(engine::Haptics::IsEnabled());

    // A second Preferences object reads the file itself, so this proves the values were written to
    // disk and not only kept in memory. The fallback of -1 tells a stored 0 from a missing key.
    engine::Preferences onDisk(engine::DataFolder::Path() / engine::Preferences::FileName);
    EXPECT_FLOAT_EQ(onDisk.GetFloat("Sound"), 0.25f);
    EXPECT_FLOAT_EQ(onDisk.GetFloat("Music"), 0.25f);
    EXPECT_FLOAT_EQ(onDisk.GetFloat("Sensitivity"), 0.9f);
    EXPECT_EQ(onDisk.GetFloat("Opacity", -1), 0);
    EXPECT_EQ(onDisk.GetInt("Vibration", -1), 0);

    // The stored opacity comes back on the slider where the player left it.
    Drag(*opacity, 0.6f);
    // 0.6 is stored as 0.4 / 0.8 = 0.5, and shown again as 1 - 0.5 * 0.8 = 0.6.
    Start();
    auto next = MakeSetter();
    EXPECT_FLOAT_EQ(opacity->value(), 0.6f);

    // Both setters listen to the same controls, so both have to be disposed before the last
    // changes can go unheard.
    next->Dispose();
    setter->Dispose();
    Drag(*sound, 1);
    vibration->SetIsOn(true);
    EXPECT_FLOAT_EQ(Decibels("SoundVolume"), -40);
    EXPECT_FALSE(engine::Haptics::IsEnabled());
}

TEST_F(SecondaryOptionsTest, AnOpacitySliderWithoutARangeStoresZero) {
    Start();
    // With minimum and maximum both 1 the formula would divide 0 by 0. The result has to be 0,
    // since a NaN would end up in the store.
    opacity->SetMinValue(1);
    auto setter = MakeSetter();
    // The setter is not initialised here, so its constructor alone connects the opacity slider.
    Drag(*opacity, 1);
    EXPECT_EQ(options->Opacity(), 0);
    EXPECT_FALSE(std::isnan(engine::Preferences::Instance().GetFloat("Opacity")));
}

TEST_F(SecondaryOptionsTest, TheTransparencyGetterReadsTheOptionsElseTheStoredOpacity) {
    auto& getter = Make<MainGame::UI::SettingsTransparencyGetter>("Hud");
    EXPECT_EQ(getter.Opacity(), 1) << "not injected";
    Store("Opacity", 0.3f);
    // Without options the getter falls back on the stored value.
    getter.Construct(nullptr);
    EXPECT_FLOAT_EQ(getter.Opacity(), 0.3f);
    Start();
    getter.Construct(options);
    // Start loaded 0.3, so reading 0.7 shows that the getter asks the options each time and does
    // not keep the value from Construct.
    options->SetOpacity(0.7f);
    EXPECT_FLOAT_EQ(getter.Opacity(), 0.7f);
}

}  // namespace
