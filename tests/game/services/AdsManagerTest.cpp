/*
 * Runs the ads manager against a simulated ad network on a stepped clock and compares the events
 * it raises, with their times. Start builds the pair and records events as text; StartInitialised
 * also steps through the half-second set-up and moves time zero to its end. The table tests then
 * choose the fill time, length or outcome, ask for an ad, step past the last expected event and
 * compare the list, so both the order and the moment of the events are checked.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/Reachability.h"
#include "game/services/ads/AdhubAdsManager.h"

using Ads::AdhubAdsManager;
using engine::AdKind;
using engine::AdOutcome;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr double kFrame = 1.0 / 16;  // exact in binary: the waits end on the frame they are due
constexpr const char* kPrivacy = "https://example.org/privacy";

class AdsManager : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override {
        engine::Platform::SetInternetReachability(std::nullopt);
        engine::Log::SetStandardErrorEnabled(true);
    }

    // Builds the network and the manager at time 0 and records every manager event as "Name@seconds",
    // the seconds counted from `from`.
    void Start(engine::LocalAdNetworkSettings settings = {}) {
        network = std::make_shared<engine::LocalAdNetwork>(std::move(settings));
        manager = std::make_unique<AdhubAdsManager>(network, kPrivacy);
        // The handler reads the time when the event fires, not when it is connected. The inner
        // brackets join "@" to a std::string first, since two C strings cannot be added.
        auto on = [this](engine::Event<>& event, const char* name) {
            subs.push_back(event.Connect([this, name] { heard.push_back(name + ("@" + Seconds())); }));
        };
        on(manager->OnInitialize, "OnInitialize");
        on(manager->OnAdsSuccess, "OnAdsSuccess");
        on(manager->OnAdsFailed, "OnAdsFailed");
        on(manager->OnRewardedSuccess, "OnRewardedSuccess");
        on(manager->OnRewardedFailed, "OnRewardedFailed");
        on(manager->OnRewardedEnding, "OnRewardedEnding");
        on(manager->OnConnectionError, "OnConnectionError");
    }
    void StartInitialised(engine::LocalAdNetworkSettings settings = {}) {
        Start(std::move(settings));
        Step(0.5);
        ASSERT_TRUE(manager->IsInitialized());
        // Keeps OnInitialize out of the expected lists; moving `from` next makes their times count
        // from the end of set-up.
        heard.clear();
        from = Now();
    }
    std::string Seconds() const {
        const std::string text = std::to_string(Now() - from);
        // Cuts to two decimals without rounding: one frame is 0.0625 s, printed as 0.062500 and
        // cut to 0.06.
        return text.substr(0, text.find('.') + 3);
    }
    // Real time, so the stamps keep moving while the time scale is 0.
    double Now() const { return app.GetClock().realtimeSinceStartup; }
    void Step(double seconds) { app.StepSeconds(seconds, kFrame); }

    engine::Application app;
    engine::LogCapture log;
    std::shared_ptr<engine::LocalAdNetwork> network;
    std::unique_ptr<AdhubAdsManager> manager;
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subs;
    double from = 0;
};

}  // namespace

TEST_F(AdsManager, InitialisesHalfASecondInWithConsentAndTheBanner) {
    Start();
    EXPECT_FALSE(manager->InterstitialIsLoaded());
    EXPECT_FALSE(manager->RewardedIsLoaded());
    manager->SetEnableReturnAds(true);
    EXPECT_THAT(network->Calls(), IsEmpty()) << "nothing reaches the SDK before it is set up";

    // Stops one frame short, at 0.4375 s, to show that nothing fires early; the next frame brings
    // the event.
    Step(0.5 - kFrame);
    EXPECT_THAT(heard, IsEmpty());
    Step(kFrame);
    EXPECT_THAT(heard, ElementsAre("OnInitialize@0.50"));
    EXPECT_THAT(network->Calls(),
                ElementsAre(std::string("Initialize consentFlow=True privacyPolicy=") + kPrivacy,
                            "CreateBanner Standard BottomRight"));
    ASSERT_TRUE(network->Consent());
    EXPECT_EQ(network->Consent()->privacyPolicyUrl, kPrivacy);

    // The call made before set-up did not reach the network; the same call now does.
    manager->SetEnableReturnAds(true);
    EXPECT_TRUE(network->ReturnAdsEnabled());
}

TEST_F(AdsManager, InterstitialRetriesForThreeSecondsOfRealTime) {
    struct Case {
        // Seconds until an ad is ready; no value means that none arrives.
        std::optional<double> fill;
        // The readiness logged for the request: True for the ad that is there at once, False for
        // the others, even the one that a later check finds.
        const char* readiness;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {0.0, "True", {"OnAdsSuccess@5.00"}},
        {1.2, "False", {"OnAdsSuccess@6.50"}},  // found at the 1.5 s check, then 5 s long
        {2.7, "False", {"OnAdsFailed@3.00"}},   // ready after the last check at 2.5 s
        {std::nullopt, "False", {"OnAdsFailed@3.00"}},
    };
    for (const Case& c : cases) {
        engine::LocalAdNetworkSettings settings;
        settings.interstitial.fillSeconds = c.fill;
        settings.interstitial.lengthSeconds = 5;
        StartInitialised(settings);
        // Lines from earlier rows could otherwise satisfy the log check below.
        log.Clear();
        engine::Time::SetTimeScale(0);  // a paused game does not hold the retries up
        manager->ShowAd();
        // Goes past the latest expected event, at 6.5 s, so an extra one shortly after it is
        // caught too.
        Step(7);
        engine::Time::SetTimeScale(1);
        EXPECT_EQ(heard, c.heard) << "fill " << c.fill.value_or(-1);
        EXPECT_TRUE(log.Contains(std::string("PlayAds InterstitialIsLoaded: ") + c.readiness));
    }
}

TEST_F(AdsManager, RewardedRetriesForOneSecondAndReportsAMissingConnection) {
    struct Case {
        bool online;
        std::optional<double> fill;
        std::vector<std::string> heard;
    };
    // The 0.75 s fill is found at once and 5 s of ad put the end at 5.75, while a fill at 0.8 s
    // comes too late and the attempt fails at 1 s. Offline, even an ad that fills at once fails,
    // and the connection error comes before the failure.
    const Case cases[] = {
        {false, 0.0, {"OnConnectionError@1.00", "OnRewardedFailed@1.00"}},
        {true, std::nullopt, {"OnRewardedFailed@1.00"}},
        {true, 0.75, {"OnRewardedSuccess@5.75", "OnRewardedEnding@5.75"}},
        {true, 0.8, {"OnRewardedFailed@1.00"}},
    };
    for (const Case& c : cases) {
        engine::LocalAdNetworkSettings settings;
        settings.rewarded.fillSeconds = c.fill;
        StartInitialised(settings);
        // Set after set-up, so the manager initialises without the override and finds the
        // connection gone at the request.
        engine::Platform::SetInternetReachability(
            c.online ? std::nullopt : std::optional(engine::NetworkReachability::NotReachable));
        manager->ShowRewardedAd();
        Step(6);
        EXPECT_EQ(heard, c.heard) << "online " << c.online << " fill " << c.fill.value_or(-1);
        engine::Platform::SetInternetReachability(std::nullopt);
    }
    EXPECT_TRUE(log.Contains("PlayRewarded RewardedIsLoaded: False"));
}

TEST_F(AdsManager, SdkOutcomesBecomeTheManagersEvents) {
    struct Case {
        AdKind kind;
        AdOutcome outcome;
        std::vector<std::string> heard;
    };
    // With a 2 s length, a normal close comes at 2.00, an early one at 1.00, and a failure one
    // frame after the request. An interstitial counts as a success even when closed early. A
    // rewarded ad raises OnRewardedSuccess only for the completed outcome; a close without it
    // brings just OnRewardedEnding.
    const Case cases[] = {
        {AdKind::Interstitial, AdOutcome::Closed, {"OnAdsSuccess@2.00"}},
        {AdKind::Interstitial, AdOutcome::ClosedEarly, {"OnAdsSuccess@1.00"}},
        {AdKind::Interstitial, AdOutcome::Failed, {"OnAdsFailed@0.06"}},
        {AdKind::Rewarded,
         AdOutcome::CompletedThenClosed,
         {"OnRewardedSuccess@2.00", "OnRewardedEnding@2.00"}},
        {AdKind::Rewarded, AdOutcome::ClosedEarly, {"OnRewardedEnding@1.00"}},
        {AdKind::Rewarded, AdOutcome::Closed, {"OnRewardedEnding@2.00"}},
        {AdKind::Rewarded, AdOutcome::Failed, {"OnRewardedFailed@0.06"}},
    };
    for (const Case& c : cases) {
        engine::LocalAdNetworkSettings settings;
        // Both kinds get the same outcome, so `kind` alone decides which request the row tests.
        settings.interstitial = {.fillSeconds = 0, .lengthSeconds = 2, .outcomes = {c.outcome}};
        settings.rewarded = {.fillSeconds = 0, .lengthSeconds = 2, .outcomes = {c.outcome}};
        StartInitialised(settings);
        if (c.kind == AdKind::Interstitial) {
            manager->ShowAd();
        } else {
            manager->ShowRewardedAd();
        }
        Step(3);
        EXPECT_EQ(heard, c.heard) << engine::EnumName(c.kind) << " " << engine::EnumName(c.outcome);
    }
}

TEST_F(AdsManager, BannerVisibilityWishedBeforeItExistsIsKeptInTheHiddenDirection) {
    engine::LocalAdNetworkSettings settings;
    // Set-up takes 0.5 s and the banner another 1 s, so the 1.5 s step below ends when it has just
    // loaded.
    settings.bannerLoadSeconds = 1;
    Start(settings);
    // Both calls come before the banner exists; the later one, to hide, is the one that must hold
    // once it loads.
    manager->ShowBanner();
    manager->HideBanner();
    EXPECT_TRUE(manager->BannerHidden());
    Step(1.5);
    EXPECT_TRUE(network->BannerLoaded());
    EXPECT_FALSE(network->BannerActive()) << "a banner that loads while hidden stays hidden";

    // With the banner loaded, showing and hiding take effect without a step of the clock.
    manager->ShowBanner();
    EXPECT_TRUE(network->BannerActive());
    manager->HideBanner();
    EXPECT_FALSE(network->BannerActive());
}
