/*
 * Plays one rewarded ad per platform against a local ad network and counts the payouts: the mobile
 * task stays open until the ad has run, while the desktop one is complete on return.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AdNetwork.h"
#include "game/core/PlatformSettings.h"
#include "game/game_state/ExitScene.h"
#include "game/game_state/GameEnder.h"
#include "game/services/ads/AdhubAdsManager.h"
#include "game/services/ads/Advertisement.h"
#include "game/ui/ads/AdsVisualizer.h"

namespace {

// Keeps a count, not a flag, so that a reward paid twice would fail the test as well.
class Paid final : public MainGame::Ads::IRewarding {
public:
    void GetReward() override { ++count; }
    int count = 0;
};

}  // namespace

TEST(AdsVisualizer, HandsRewardedAdsToTheAdService) {
    engine::Log::SetStandardErrorEnabled(false);
    engine::Application app;
    auto exit = std::make_shared<MainGame::ExitScene>(std::make_shared<MainGame::GameEnder>());
    for (const Platforms platform : {Platforms::Mobile, Platforms::PC}) {
        engine::LocalAdNetworkSettings settings;
        // The ad is filled without delay and runs for 2 s.
        settings.rewarded = {.fillSeconds = 0, .lengthSeconds = 2, .outcomes = {}};
        auto network = std::make_shared<engine::LocalAdNetwork>(settings);
        auto manager = std::make_shared<Ads::AdhubAdsManager>(network, "https://example.org/privacy");
        auto advertisement = std::make_shared<Ads::Advertisement>(
            manager, Ads::AdsIntervals{}, std::make_shared<PlatformSettings>(true, platform));
        MainGame::Ads::AdsVisualizer visualizer(exit, advertisement);
        // Gives the network some frames to get an ad ready before one is asked for.
        app.StepSeconds(0.5, 1.0 / 16);
        auto paid = std::make_shared<Paid>();
        auto play = visualizer.PlayRewarded(paid);
        if (platform == Platforms::Mobile) {
            EXPECT_FALSE(play.IsCompleted());
            EXPECT_EQ(paid->count, 0);
            // 2.5 s covers the 2 s ad with half a second to spare.
            app.StepSeconds(2.5, 1.0 / 16);
        }
        EXPECT_TRUE(play.IsCompleted());
        EXPECT_EQ(paid->count, 1) << "paid at once on desktop, after the ad on mobile";
        advertisement->Dispose();
    }
    engine::Log::SetStandardErrorEnabled(true);
}
