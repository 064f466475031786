/*
 * Drives the ads service through a local ad network on simulated time or, in the last test,
 * through a manager whose events are raised by hand. Start builds the network, the manager and the
 * service in that order and connects counters to the service's events. Step then moves the
 * application forward, and with it initialisation, running ads and cooldowns. A test starts an ad,
 * keeps the returned task, steps to the moment of interest and compares the task, the counters,
 * the network's call list and the captured log.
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
#include "game/core/PlatformSettings.h"
#include "game/services/ads/AdhubAdsManager.h"
#include "game/services/ads/Advertisement.h"

using Ads::AdhubAdsManager;
using engine::AdKind;
using engine::AdOutcome;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

namespace {

// A sixteenth is exact in binary, so adding up frames brings no rounding error and a test can stop
// one frame short of a limit: 2 - kStep is 31 frames, and one more lands on 2.0 s.
constexpr double kStep = 1.0 / 16;
// The three lengths differ, so the wait that makes something ready tells which gap was used: 10 s
// for interstitials, 20 s for the ghost timer, 30 s for app-open ads.
constexpr Ads::AdsIntervals kIntervals{.adsTimeGap = 10, .adsTimeGhost = 20, .appOpenAdsTimeGap = 30};

// Counts payments instead of setting a flag, so a reward paid twice would show as 2.
class Reward final : public Ads::IRewarding {
public:
    void GetReward() override { ++paid; }
    int paid = 0;
};

// The fixture has the same name as the service, so the service is written Ads::Advertisement
// throughout; a using declaration for it would make the bare name ambiguous.
class Advertisement : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetStandardErrorEnabled(false); }
    void TearDown() override {
        // Reachability is static state: nullopt drops the forced value, which would otherwise
        // carry over into later tests.
        engine::Platform::SetInternetReachability(std::nullopt);
        engine::Log::SetStandardErrorEnabled(true);
    }

    // May be called again within a test: it replaces network, manager and service, but leaves the
    // counters and the log as they are. A test that scripts ad behaviour changes settings first,
    // because the network is built from them here. Pass false for initialise to look at the
    // service before its first frame.
    void Start(Platforms platform = Platforms::Mobile, bool initialise = true) {
        network = std::make_shared<engine::LocalAdNetwork>(settings);
        manager = std::make_shared<AdhubAdsManager>(network, "https://example.org/privacy");
        ads = std::make_unique<Ads::Advertisement>(manager, kIntervals,
                                                   std::make_shared<PlatformSettings>(true, platform));
        // The subscriptions are kept in the fixture so that the counters stay connected after
        // Start returns.
        subs.push_back(ads->OnSuccess.Connect([this] { ++successes; }));
        subs.push_back(ads->OnRewardCanceled.Connect([this] { ++canceled; }));
        subs.push_back(ads->OnReady.Connect([this] { ++ghostsDue; }));
        if (initialise) Step(0.5);
    }
    // Counts the entries of the network's call list that begin with "Show" and the kind's name;
    // starts_with adds 1 or 0 for each entry.
    int Shows(AdKind kind) const {
        int n = 0;
        for (const auto& call : network->Calls())
            n += call.starts_with("Show " + std::string(engine::EnumName(kind)));
        return n;
    }
    void Step(double seconds) { app.StepSeconds(seconds, kStep); }

    engine::Application app;
    engine::LogCapture log;
    // Interstitials and rewarded ads fill at once and last 2 s unless a test scripts otherwise.
    engine::LocalAdNetworkSettings settings{
        .interstitial = {.fillSeconds = 0, .lengthSeconds = 2, .outcomes = {}},
        .rewarded = {.fillSeconds = 0, .lengthSeconds = 2, .outcomes = {}}};
    std::shared_ptr<engine::LocalAdNetwork> network;
    std::shared_ptr<AdhubAdsManager> manager;
    std::unique_ptr<Ads::Advertisement> ads;
    // Declared after ads, so the subscriptions are released before the service whose events they
    // belong to.
    std::vector<engine::Subscription> subs;
    std::shared_ptr<Reward> reward = std::make_shared<Reward>();
    int successes = 0;
    int canceled = 0;
    int ghostsDue = 0;
};

}  // namespace

TEST_F(Advertisement, InitialisesWithReturnAdsOnExactlyWhereAdsAreOn) {
    for (const Platforms platform : {Platforms::Mobile, Platforms::PC}) {
        Start(platform, false);
        EXPECT_FALSE(ads->IsInitialized());
        // Known from the platform alone, before initialisation has run.
        EXPECT_EQ(ads->IsNoAds(), platform != Platforms::Mobile);
        Step(0.5);
        EXPECT_TRUE(ads->IsInitialized());
        // Has to be the last call made, so initialisation ends by passing on the return-ads
        // choice: True on mobile, False on PC.
        EXPECT_EQ(network->Calls().back(),
                  std::string("SetReturnAdsEnabled ") + (platform == Platforms::Mobile ? "True" : "False"));
    }
    EXPECT_THAT(log.Messages(), Contains("OnAdvertisementInitialize"));
}

TEST_F(Advertisement, InterstitialWaitsForItsCloseThenCoolsDownInRealTimeThroughAPause) {
    Start();
    EXPECT_TRUE(ads->IsReady());
    auto play = ads->Play();
    EXPECT_TRUE(ads->IsPlaying());
    EXPECT_EQ(ads->InterstitialCounter(), 1);
    Step(2 - kStep);
    EXPECT_FALSE(play.IsCompleted());
    Step(2 * kStep);  // closed at 2 s; the wait sees it on the next frame
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(ads->IsReady());
    EXPECT_THAT(log.Messages(), Contains("OnAdsSuccess"));

    // Refused during the cooldown: the task is already complete, the network gets no second show,
    // and the counter does not move, as the value 2 after the third Play confirms.
    auto during = ads->Play();  // cooling down
    EXPECT_TRUE(during.IsCompleted());
    EXPECT_EQ(Shows(AdKind::Interstitial), 1);

    // With the time scale at 0 a cooldown in game time would stand still. The ad closed at 2 s and
    // this wait ends at about 12 s, just past the 10 s gap.
    engine::Time::SetTimeScale(0);
    Step(10);
    EXPECT_TRUE(ads->IsReady()) << "the cooldown counts real time";
    // The time scale is global and TearDown does not restore it, so it is put back here.
    engine::Time::SetTimeScale(1);
    auto again = ads->Play();
    EXPECT_EQ(ads->InterstitialCounter(), 2);
    Step(3);
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(Advertisement, FailedInterstitialEndsTheWaitAndStartsTheCooldownWithoutSuccess) {
    settings.interstitial.fillSeconds = 2.7;
    Start();
    auto play = ads->Play();
    // 48 frames reach exactly 3.0 s, where the wait is still pending; the next frame ends it.
    Step(3);
    EXPECT_FALSE(play.IsCompleted()) << "the manager gives up at 3.0 s";
    Step(kStep);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_THAT(log.Messages(), Contains("OnAdsFailed"));
    EXPECT_EQ(ads->InterstitialCounter(), 1) << "counted though it never showed";
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(ads->IsReady());
    // A failure costs the same 10 s gap as a shown ad, so a failing network is not asked again at
    // once.
    Step(10);
    EXPECT_TRUE(ads->IsReady());
}

TEST_F(Advertisement, RewardIsPaidOnlyForAnAdWatchedToItsEnd) {
    struct Case {
        AdOutcome outcome;
        int paid;
        int canceled;
        const char* line;
    };
    // The three outcomes differ in both counters: watched to the end pays, closing early neither
    // pays nor cancels, and a failure cancels without paying.
    const Case cases[] = {
        {AdOutcome::CompletedThenClosed, 1, 0, "OnRewardedSuccess"},
        {AdOutcome::ClosedEarly, 0, 0, "OnRewardedEnding"},
        {AdOutcome::Failed, 0, 1, "OnRewardedFailed"},
    };
    for (const Case& c : cases) {
        settings.rewarded = {.fillSeconds = 0, .lengthSeconds = 2, .outcomes = {c.outcome}};
        // A new reward and a zeroed counter for each case, since Start resets neither.
        reward = std::make_shared<Reward>();
        canceled = 0;
        Start();
        auto play = ads->PlayRewarded(reward);
        EXPECT_TRUE(ads->IsPlaying());
        // Half a second more than the 2 s ad, which leaves frames for the wait to notice the
        // close.
        Step(2.5);
        EXPECT_TRUE(play.IsCompleted()) << engine::EnumName(c.outcome);
        EXPECT_FALSE(ads->IsPlaying());
        EXPECT_EQ(reward->paid, c.paid) << engine::EnumName(c.outcome);
        EXPECT_EQ(canceled, c.canceled) << engine::EnumName(c.outcome);
        EXPECT_THAT(log.Messages(), Contains(c.line));
    }
}

TEST_F(Advertisement, OfflineRewardedIsCanceledAfterOneSecond) {
    Start();
    // Set after Start, so initialisation still ran with the default reachability.
    engine::Platform::SetInternetReachability(engine::NetworkReachability::NotReachable);
    int connectionErrors = 0;
    subs.push_back(manager->OnConnectionError.Connect([&] { ++connectionErrors; }));
    auto play = ads->PlayRewarded(reward);
    // 15 of the 16 frames in a second: nothing may be canceled yet. The next frame brings the
    // connection error and the cancel together, and the task itself ends one frame later.
    Step(1 - kStep);
    EXPECT_EQ(canceled, 0);
    Step(kStep);
    EXPECT_EQ(connectionErrors, 1);
    EXPECT_EQ(canceled, 1);
    EXPECT_THAT(log.Messages(), Contains("OnRewardedFailed"));
    Step(kStep);
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(reward->paid, 0);
}

TEST_F(Advertisement, OnlyOneAdRunsAndNothingRunsBeforeInitialisation) {
    Start(Platforms::Mobile, false);
    auto early = ads->PlayRewarded(reward);
    EXPECT_TRUE(early.IsCompleted());
    // The absent line shows that the call is turned away before it gets as far as asking whether a
    // rewarded ad is loaded.
    EXPECT_THAT(log.Messages(), Not(Contains("PlayRewarded RewardedIsLoaded: False")));
    Step(0.5);

    // The first ad holds the single slot. The two calls after it return completed tasks, and the
    // refused interstitial does not raise the counter.
    auto first = ads->PlayRewarded(reward);
    auto second = ads->PlayRewarded(std::make_shared<Reward>());
    auto interstitial = ads->Play();
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(interstitial.IsCompleted());
    EXPECT_EQ(ads->InterstitialCounter(), 0);
    Step(2.5);
    EXPECT_TRUE(first.IsCompleted());
    // Exactly 1, although the same reward was also passed to the call made before initialisation.
    EXPECT_EQ(reward->paid, 1);
    EXPECT_EQ(Shows(AdKind::Rewarded), 1);
    EXPECT_EQ(Shows(AdKind::Interstitial), 0);
}

TEST_F(Advertisement, DesktopPaysAtOnceAndShowsNothing) {
    Start(Platforms::PC);
    auto play = ads->PlayRewarded(reward);
    // No Step comes in between: on PC the reward is paid inside the call, without waiting for a
    // frame.
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_EQ(reward->paid, 1) << "paid before PlayRewarded completes";
    auto interstitial = ads->Play();
    ads->StartGhostTimer();
    // Long enough for the 20 s ghost gap, so the ghost ad is held back by the platform and not by
    // its timer.
    Step(20);
    auto ghost = ads->PlayGhost();
    ads->ShowBanner();
    EXPECT_TRUE(interstitial.IsCompleted());
    EXPECT_TRUE(ghost.IsCompleted());
    EXPECT_EQ(Shows(AdKind::Interstitial), 0);
    EXPECT_EQ(Shows(AdKind::Rewarded), 0);
    EXPECT_THAT(network->Calls(), Not(Contains("SetBannerActive True")));
}

TEST_F(Advertisement, GhostAdIsDueAfterItsTimerAndRestartsBothTimers) {
    Start();
    // The ghost timer does not start by itself; until StartGhostTimer is called, PlayGhost
    // completes at once.
    EXPECT_FALSE(ads->IsReadyGhost());
    auto early = ads->PlayGhost();
    EXPECT_TRUE(early.IsCompleted());
    ads->StartGhostTimer();
    engine::Time::SetTimeScale(0);
    Step(20);
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(ads->IsReadyGhost());
    EXPECT_EQ(ghostsDue, 1);

    auto ghost = ads->PlayGhost();
    Step(2.5);
    EXPECT_TRUE(ghost.IsCompleted());
    EXPECT_FALSE(ads->IsReadyGhost()) << "the ghost timer runs again";
    EXPECT_FALSE(ads->IsReady()) << "its close starts the break-point cooldown too";
    // No second StartGhostTimer: closing the ghost ad restarted the timer, so OnReady fires again
    // within these 20 s.
    Step(20);
    EXPECT_EQ(ghostsDue, 2);
}

TEST_F(Advertisement, DisposeEndsARunningWaitAndRefusesLaterAds) {
    Start();
    auto play = ads->Play();
    ads->Dispose();
    // Dispose completes the task within the call, and GetResult shows that it ended normally
    // rather than with an exception.
    EXPECT_TRUE(play.IsCompleted());
    EXPECT_NO_THROW(play.GetResult());
    auto later = ads->PlayRewarded(reward);
    EXPECT_TRUE(later.IsCompleted());
    // Gives the 2 s ad time to close, so a subscription left behind would have raised successes.
    Step(3);
    EXPECT_EQ(reward->paid, 0);
    EXPECT_EQ(successes, 0) << "no longer subscribed";
}

namespace {

// Raises the manager's events by hand, for the two the SDK wrapper never sends.
class ScriptedAdsManager final : public Ads::IAdsManager {
public:
    // The show calls do nothing and both loaded checks say true, so whatever the service hears
    // comes from the test's own Invoke calls.
    void ShowAppOpenAd() override {}
    void ShowAd() override {}
    void ShowRewardedAd() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    bool RewardedIsLoaded() override { return true; }
    bool InterstitialIsLoaded() override { return true; }
    void SetEnableReturnAds(bool) override {}
};

}  // namespace

TEST_F(Advertisement, EveryManagerEventLogsItsLineAndAppOpenCoolsDown) {
    auto scripted = std::make_shared<ScriptedAdsManager>();
    // A separate service on the scripted manager; Start is not called, so the fixture's own ads
    // stays null here.
    Ads::Advertisement service(scripted, kIntervals,
                               std::make_shared<PlatformSettings>(true, Platforms::Mobile));
    engine::Event<>* events[] = {&scripted->OnInitialize,     &scripted->OnAdsSuccess,
                                 &scripted->OnAdsFailed,      &scripted->OnRewardedSuccess,
                                 &scripted->OnRewardedEnding, &scripted->OnRewardedFailed,
                                 &scripted->OnAppOpenSuccess, &scripted->OnAppOpenFailed};
    for (engine::Event<>* event : events) event->Invoke();
    // ElementsAre demands exactly one line per event in the order raised, and nothing logged by
    // the constructor.
    EXPECT_THAT(log.Messages(),
                ElementsAre("OnAdvertisementInitialize", "OnAdsSuccess", "OnAdsFailed", "OnRewardedSuccess",
                            "OnRewardedEnding", "OnRewardedFailed", "OnAppOpenSuccess", "OnAppOpenFailed"));
    EXPECT_FALSE(service.IsAppOpenReady());
    auto appOpen = service.PlayAppOpen();
    EXPECT_TRUE(appOpen.IsCompleted());
    // No time has passed since the events were raised, so the 30 s gap ends on frame 480: still
    // closed after 479, open one frame later.
    Step(30 - kStep);
    EXPECT_FALSE(service.IsAppOpenReady());
    Step(kStep);
    EXPECT_TRUE(service.IsAppOpenReady());
}
