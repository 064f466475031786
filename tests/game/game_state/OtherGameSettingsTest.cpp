// The shared settings record: the constructor's defaults stand wherever the designer data is silent, and
// the settings installer binds one record per container.

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/di/Container.h"
#include "game/composition/GameContent.h"
#include "game/composition/OtherSettingsInstaller.h"
#include "game/game_state/data/OtherGameSettings.h"

namespace other_game_settings_test {
namespace {

using MainGame::OtherSettingsInstaller;
using MainGame::Data::OtherGameSettings;

// Reads a record with no asset behind it. MinRate, ChaseEndDuration and PopUpDuration are checked
// again in the installer test as fields its asset leaves out, so a changed default has to be
// changed in both places.
TEST(OtherGameSettings, ARecordWithoutDesignerDataHasTheDefaults) {
    const OtherGameSettings settings;
    EXPECT_FALSE(settings.ShowRate());
    EXPECT_EQ(settings.MinRate(), 3);
    EXPECT_FLOAT_EQ(settings.ChaseEndDuration(), 5);
    EXPECT_FLOAT_EQ(settings.PopUpDuration(), 1);
    EXPECT_FLOAT_EQ(settings.PlayerMockupOffset(), 0.25f);
    EXPECT_FLOAT_EQ(settings.RadioSlideDuration(), 2);
    EXPECT_FLOAT_EQ(settings.RadioChangeSlideDuration(), 0.75f);
    EXPECT_EQ(settings.RadioSlideDirection(), engine::Vector3(0, -0.5f, 0));
    EXPECT_EQ(settings.TickDelay(), 1000);  // milliseconds
    EXPECT_FLOAT_EQ(settings.Delay(), 2);
    EXPECT_FLOAT_EQ(settings.SetPositionDuration(), 0.5f);
    // The values designers must supply start at zero: no icon, transparent black, no text.
    EXPECT_FLOAT_EQ(settings.AdsTimeGap(), 0);
    EXPECT_EQ(settings.MaxCollectables(), 0);
    EXPECT_TRUE(settings.DefaultInteraction().empty());
    EXPECT_EQ(settings.DefaultInteractionColor(), (engine::Color{0, 0, 0, 0}));
    EXPECT_EQ(settings.AdsMessage(), "");
}

TEST(OtherGameSettings, TheInstallerBindsItsRecordWithTheDataOverTheDefaults) {
    CompositeRoot::RegisterGameContent();
    // The root must be set before LoadAsset looks the name up. It points at the tests' content
    // folder, so the designer values expected below come from the asset kept there.
    engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    const auto installer = engine::Content::LoadAsset<OtherSettingsInstaller>("Game/OtherSettings");
    engine::Container container;
    // Passing the loaded installer, and not just its type, is what carries the designer data into
    // the container.
    container.Install<OtherSettingsInstaller>(*installer);
    container.Build();
    const auto settings = container.Resolve<OtherGameSettings>();
    ASSERT_TRUE(settings);
    // This compares pointers and not contents: both resolves must hand out the same record.
    EXPECT_EQ(settings, container.Resolve<OtherGameSettings>());

    // A record built without the asset would fail here, for instance with a tick delay of 1000
    // where 250 is expected, or a slide direction of (0, -0.5, 0) where (0, 0, -1) is expected.
    EXPECT_TRUE(settings->ShowRate());
    EXPECT_FLOAT_EQ(settings->AdsTimeGap(), 90);
    EXPECT_EQ(settings->AdsMessage(), "Ads/Warning");
    EXPECT_EQ(settings->DefaultInteraction().name, "Icons/Hand");
    EXPECT_EQ(settings->AdsInteractionColor(), (engine::Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(settings->RadioSlideDirection(), engine::Vector3(0, 0, -1));
    EXPECT_EQ(settings->TickDelay(), 250);
    // Left out: the defaults.
    EXPECT_EQ(settings->MinRate(), 3);
    EXPECT_FLOAT_EQ(settings->ChaseEndDuration(), 5);
    EXPECT_FLOAT_EQ(settings->PopUpDuration(), 1);
}

}  // namespace
}  // namespace other_game_settings_test
