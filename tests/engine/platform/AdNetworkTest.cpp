/*
 * Drives the local ad network through scripted delays and outcomes on an application clock and
 * checks what it reports back. A test fills in the settings, builds a network, subscribes with
 * Listen where callbacks matter, and then calls Step, because callbacks are delivered during
 * application frames and not inside Show. Each callback is noted with the time at which it ran, so
 * one list shows both order and timing. The network's own call record and the captured log are
 * checked beside it, and the last test covers reading the configuration from JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/json/JsonFwd.h"
#include "engine/platform/AdNetwork.h"
#include "engine/platform/Reachability.h"

using engine::AdConsent;
using engine::AdKind;
using engine::AdOutcome;
using engine::LocalAdNetwork;
using engine::LocalAdNetworkSettings;
using ::testing::ElementsAre;

namespace {

constexpr double kFrame = 1.0 / 16;  // exact in binary, so the clock hits every scripted second

// Owns the clock and the record of callbacks. The networks are locals of the test bodies, so they
// are destroyed before the application, the log capture and the subscriptions held here.
class AdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override {
        // The reachability override is global, so the offline state set by one test has to be
        // cleared before the next.
        engine::Platform::SetInternetReachability(std::nullopt);
        engine::Log::SetStandardErrorEnabled(true);
    }

    // Subscribes to every callback, recording "name@seconds".
    void Listen(LocalAdNetwork& network) {
        // Builds a handler that reads the clock when it fires, not when it is connected. Five
        // characters of the time are kept, cut and not rounded: 6.0625 becomes "6.062" and 10.0625
        // becomes "10.06".
        auto at = [this](const char* name) {
            return [this, name] { heard.push_back(name + ("@" + std::to_string(Now()).substr(0, 5))); };
        };
        // The failure callbacks carry a string, which is dropped here; only the name and time are
        // recorded.
        subs.push_back(network.interstitialFailedToShow.Connect([at](const std::string&) { at("ifail")(); }));
        subs.push_back(network.interstitialClosed.Connect(at("iclosed")));
        subs.push_back(network.rewardedFailedToShow.Connect([at](const std::string&) { at("rfail")(); }));
        subs.push_back(network.rewardedCompleted.Connect(at("rcompleted")));
        subs.push_back(network.rewardedClosed.Connect(at("rclosed")));
        subs.push_back(network.bannerLoaded.Connect(at("banner")));
    }
    double Now() const { return app.GetClock().realtimeSinceStartup; }
    // Advances the application in frames of a sixteenth of a second, so Step(2) runs 32 of them.
    void Step(double seconds) { app.StepSeconds(seconds, kFrame); }

    engine::Application app;
    engine::LogCapture log;
    std::vector<std::string> heard;
    std::vector<engine::Subscription> subs;
};

}  // namespace

TEST_F(AdNetworkTest, InitialisesAfterItsDelayAndRecordsConsentWithThePrivacyAddress) {
    for (const AdConsent consent : {AdConsent::Granted, AdConsent::Denied}) {
        LocalAdNetworkSettings settings;
        settings.initializeSeconds = 2;
        settings.consent = consent;
        // With no fill time the interstitial is ready as soon as the network is initialised, so
        // the 2 second delay alone decides both answers.
        settings.interstitial.fillSeconds = 0;
        LocalAdNetwork network(settings);
        network.Initialize(true, "https://example.org/privacy");
        EXPECT_FALSE(network.IsInitialized());
        EXPECT_FALSE(network.IsReady(AdKind::Interstitial));
        Step(2);
        EXPECT_TRUE(network.IsInitialized());
        EXPECT_TRUE(network.IsReady(AdKind::Interstitial));
        ASSERT_TRUE(network.Consent());
        EXPECT_EQ(network.Consent()->answer, consent);
        EXPECT_EQ(network.Consent()->privacyPolicyUrl, "https://example.org/privacy");
        // Readiness queries are recorded with their answers, while the calls to IsInitialized and
        // Consent leave no entry.
        EXPECT_THAT(network.Calls(),
                    ElementsAre("Initialize consentFlow=True privacyPolicy=https://example.org/privacy",
                                "IsReady Interstitial -> False", "IsReady Interstitial -> True"));
    }
    EXPECT_TRUE(log.Contains("AdNetwork: consent denied (privacy policy https://example.org/privacy)"));

    LocalAdNetwork noFlow;
    // With the consent flow off no answer is recorded, although a privacy address is passed.
    noFlow.Initialize(false, "https://example.org/privacy");
    EXPECT_FALSE(noFlow.Consent());
}

TEST_F(AdNetworkTest, OutcomesFollowTheQueueAndClosedAlwaysComesLast) {
    LocalAdNetworkSettings settings;
    settings.rewarded = {.fillSeconds = 0, .lengthSeconds = 4, .outcomes = {}};
    LocalAdNetwork network(settings);
    Listen(network);
    network.Initialize(true, "p");
    // Each Show takes one queued outcome, oldest first. When none is left and the settings list no
    // outcomes, the ad is completed and then closed.
    network.QueueOutcome(AdKind::Rewarded, AdOutcome::ClosedEarly);
    network.QueueOutcome(AdKind::Rewarded, AdOutcome::Closed);
    network.QueueOutcome(AdKind::Rewarded, AdOutcome::Failed);

    network.Show(AdKind::Rewarded);  // closed early, at half its length
    EXPECT_TRUE(heard.empty()) << "callbacks wait for the update point";
    Step(2);
    network.Show(AdKind::Rewarded);  // refilled at once (fill 0): closed at its length
    Step(4);
    network.Show(AdKind::Rewarded);  // failed to show
    // A failure takes no ad time and is reported on the next frame: 6 + 1/16 = 6.0625. The last ad
    // starts there, so it ends at 10.0625.
    Step(kFrame);
    network.Show(AdKind::Rewarded);  // the queue is dry: completed, then closed
    Step(4);
    EXPECT_THAT(heard, ElementsAre("rclosed@2.000", "rclosed@6.000", "rfail@6.062", "rcompleted@10.06",
                                   "rclosed@10.06"));
    // The record of a Show names the outcome chosen for it.
    EXPECT_EQ(network.Calls().back(), "Show Rewarded -> CompletedThenClosed");
}

TEST_F(AdNetworkTest, AnAdThatIsNotReadyFailsAndTheNetworkKeepsRealTimeWhilePaused) {
    LocalAdNetworkSettings settings;
    settings.interstitial = {.fillSeconds = 3, .lengthSeconds = 2, .outcomes = {}};
    settings.rewarded.fillSeconds = std::nullopt;  // never fills
    LocalAdNetwork network(settings);
    Listen(network);
    network.Initialize(true, "p");
    // Neither ad is ready yet, so both fail on the first frame, at 0.0625, and not inside Show.
    network.Show(AdKind::Interstitial);
    network.Show(AdKind::Rewarded);
    // Stops scaled game time. The fill and ad lengths below still elapse because the network
    // counts unscaled time.
    engine::Time::SetTimeScale(0);
    Step(3);
    EXPECT_TRUE(network.IsReady(AdKind::Interstitial));
    network.Show(AdKind::Interstitial);
    EXPECT_FALSE(network.IsReady(AdKind::Interstitial)) << "a shown ad is used up";
    // Shown at 3 with a length of 2, the ad closes at 5. Refilling starts only then, so it is not
    // ready at 5 but is at 8.
    Step(2);
    EXPECT_THAT(heard, ElementsAre("ifail@0.062", "rfail@0.062", "iclosed@5.000"));
    EXPECT_FALSE(network.IsReady(AdKind::Interstitial));
    Step(3);
    EXPECT_TRUE(network.IsReady(AdKind::Interstitial)) << "reloaded its fill time after it closed";

    // The ad was ready a moment ago; losing the connection alone makes IsReady answer false.
    engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_FALSE(network.IsReady(AdKind::Interstitial)) << "nothing fills offline";
}

TEST_F(AdNetworkTest, BannerLoadsAfterItsTimeAndEveryCallIsLogged) {
    LocalAdNetworkSettings settings;
    settings.bannerLoadSeconds = 1.5;
    LocalAdNetwork network(settings);
    Listen(network);
    // The banner is active from its creation, before it has loaded, and this works without
    // Initialize. Hiding it does not stop the load: the callback still comes after 1.5 seconds,
    // which is 24 frames, and the banner stays hidden.
    network.CreateBanner();
    EXPECT_TRUE(network.BannerActive());
    network.SetBannerActive(false);
    network.SetReturnAdsEnabled(true);
    Step(1.5);
    EXPECT_THAT(heard, ElementsAre("banner@1.500"));
    EXPECT_TRUE(network.BannerLoaded());
    EXPECT_FALSE(network.BannerActive());
    EXPECT_TRUE(network.ReturnAdsEnabled());
    EXPECT_TRUE(log.Contains("AdNetwork: CreateBanner Standard BottomRight"));
    EXPECT_TRUE(log.Contains("AdNetwork: SetBannerActive False"));
    EXPECT_TRUE(log.Contains("AdNetwork: SetReturnAdsEnabled True"));
}

TEST_F(AdNetworkTest, ConfigReadsTheAssetAndRefusesBadValues) {
    // For the second counts a null and a missing key differ: null gives an empty optional, meaning
    // it never loads or fills, while a missing key leaves the default.
    const auto config = engine::AdNetworkConfig::FromJson(R"({
        "implementation": "local", "applicationId": "app-1", "privacyPolicyUrl": "https://example.org/p",
        "local": {"initializeSeconds": 0.25, "consent": "Denied", "bannerLoadSeconds": null,
                  "interstitial": {"fillSeconds": 2.7, "lengthSeconds": 3,
                                   "outcomes": ["Failed", "Closed"]},
                  "rewarded": {"fillSeconds": null, "outcomes": ["CompletedThenClosed", "ClosedEarly"]}}})");
    EXPECT_EQ(config.applicationId, "app-1");
    EXPECT_EQ(config.privacyPolicyUrl, "https://example.org/p");
    EXPECT_EQ(config.local.initializeSeconds, 0.25);
    EXPECT_EQ(config.local.consent, AdConsent::Denied);
    EXPECT_FALSE(config.local.bannerLoadSeconds);
    EXPECT_EQ(config.local.interstitial.fillSeconds, 2.7);
    EXPECT_EQ(config.local.interstitial.lengthSeconds, 3);
    EXPECT_THAT(config.local.interstitial.outcomes, ElementsAre(AdOutcome::Failed, AdOutcome::Closed));
    EXPECT_FALSE(config.local.rewarded.fillSeconds);
    EXPECT_EQ(config.local.rewarded.lengthSeconds, 5) << "a missing key keeps its default";
    EXPECT_THAT(config.local.rewarded.outcomes,
                ElementsAre(AdOutcome::CompletedThenClosed, AdOutcome::ClosedEarly));
    EXPECT_TRUE(engine::CreateAdNetwork(config));

    // Unknown enum names, a number given as a string, a negative time, a root that is no object
    // and broken JSON all end in the same exception type.
    for (const char* bad : {R"({"local": {"consent": "Maybe"}})", R"({"local": {"initializeSeconds": "1"}})",
                            R"({"local": {"interstitial": {"outcomes": ["Skipped"]}}})",
                            R"({"local": {"rewarded": {"fillSeconds": -1}}})", R"([1])", "{"}) {
        EXPECT_THROW((void)engine::AdNetworkConfig::FromJson(bad), engine::JsonException) << bad;
    }
    // The implementation name is checked when the network is created, and an unknown one is
    // refused there.
    engine::AdNetworkConfig other;
    other.implementation = "remote";
    EXPECT_THROW((void)engine::CreateAdNetwork(other), engine::Exception);
}
