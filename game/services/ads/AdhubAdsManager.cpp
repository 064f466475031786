/*
 * Bridges the ad network's callbacks to the IAdsManager events and puts short polling loops in
 * front of its readiness. The constructor starts a delayed coroutine that initialises the network,
 * sets _manager and connects the callbacks. Until then the readiness checks answer false, so an
 * early show request simply keeps polling. Unless cancelled, a loop ends either in a Show call on
 * the network or in a failure event. The coroutines share the token of _lifetime, which the
 * destructor cancels.
 */
#include "game/services/ads/AdhubAdsManager.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/core/NetworkChecker.h"

namespace Ads {

namespace {

constexpr int kInterstitialTries = 6;
constexpr int kInterstitialWaitMs = 500;
constexpr int kRewardedTries = 4;
constexpr int kRewardedWaitMs = 250;

const char* Bool(bool value) {
    return value ? "True" : "False";
}

}  // namespace

AdhubAdsManager::AdhubAdsManager(std::shared_ptr<engine::IAdNetwork> network, std::string privacyPolicyUrl)
    : _network(engine::NotNull(std::move(network), "network")),
      _privacyPolicyUrl(std::move(privacyPolicyUrl)) {
    Initialize(_lifetime.Token()).Forget();
}

AdhubAdsManager::~AdhubAdsManager() {
    _lifetime.Cancel();
}

engine::Task<> AdhubAdsManager::Initialize(engine::CancellationToken token) {
    // Nothing is raised before this wait ends, so a listener connected right after construction
    // still hears OnInitialize.
    co_await engine::DelayMs(500, token);

    _network->Initialize(true, _privacyPolicyUrl);
    // Doubles as the initialised flag: from here on the readiness checks reach the network.
    _manager = _network.get();

    _network->CreateBanner();
    _bannerView = true;
    // A banner that loads while hidden stays hidden.
    _subscriptions.push_back(_network->bannerLoaded.Connect([this] {
        if (_bannerHidden) _network->SetBannerActive(false);
    }));

    // The SDK's error texts are dropped.
    _subscriptions.push_back(
        _network->interstitialFailedToShow.Connect([this](const std::string&) { OnAdsFailed.Invoke(); }));
    _subscriptions.push_back(_network->interstitialClosed.Connect([this] { OnAdsSuccess.Invoke(); }));
    _subscriptions.push_back(
        _network->rewardedFailedToShow.Connect([this](const std::string&) { OnRewardedFailed.Invoke(); }));
    _subscriptions.push_back(_network->rewardedCompleted.Connect([this] { OnRewardedSuccess.Invoke(); }));
    // Completion and closing stay separate events: the ad service pays on the first and ends its
    // wait on the second.
    _subscriptions.push_back(_network->rewardedClosed.Connect([this] { OnRewardedEnding.Invoke(); }));

    // Raised last, so the banner exists and the callbacks are connected when listeners run.
    OnInitialize.Invoke();
}

// Asking the network before it exists would touch an SDK that is not set up: not loaded.
bool AdhubAdsManager::InterstitialIsLoaded() {
    return _manager && _manager->IsReady(engine::AdKind::Interstitial);
}

bool AdhubAdsManager::RewardedIsLoaded() {
    return _manager && _manager->IsReady(engine::AdKind::Rewarded);
}

void AdhubAdsManager::ShowAd() {
    engine::Log::Info(std::string("PlayAds InterstitialIsLoaded: ") + Bool(InterstitialIsLoaded()));
    InterstitialLoop(_lifetime.Token()).Forget();
}

void AdhubAdsManager::ShowRewardedAd() {
    engine::Log::Info(std::string("PlayRewarded RewardedIsLoaded: ") + Bool(RewardedIsLoaded()));
    RewardedLoop(_lifetime.Token()).Forget();
}

engine::Task<> AdhubAdsManager::InterstitialLoop(engine::CancellationToken token) {
    for (int tries = kInterstitialTries;;) {
        if (InterstitialIsLoaded()) {
            _manager->Show(engine::AdKind::Interstitial);
            co_return;
        }
        co_await engine::DelayMs(kInterstitialWaitMs, token, engine::DelayType::Realtime);
        // The count drops after the wait: with 6 tries the checks fall at 0, 0.5 and so on up to
        // 2.5 s, and the failure comes at 3.0 s without another check.
        if (--tries == 0) {
            OnAdsFailed.Invoke();
            co_return;
        }
    }
}

engine::Task<> AdhubAdsManager::RewardedLoop(engine::CancellationToken token) {
    for (int tries = kRewardedTries;;) {
        if (RewardedIsLoaded()) {
            _manager->Show(engine::AdKind::Rewarded);
            co_return;
        }
        co_await engine::DelayMs(kRewardedWaitMs, token, engine::DelayType::Realtime);
        if (--tries == 0) {
            // Raised in addition to the failure, not instead of it: the ad service ends its wait
            // on OnRewardedFailed and does not listen to this event.
            if (!Utils::NetworkChecker::IsConnected()) OnConnectionError.Invoke();
            OnRewardedFailed.Invoke();
            co_return;
        }
    }
}

void AdhubAdsManager::ShowBanner() {
    // Recorded even before the banner exists, so the bannerLoaded handler can apply the latest
    // wish.
    _bannerHidden = false;
    if (_bannerView) _network->SetBannerActive(true);
}

void AdhubAdsManager::HideBanner() {
    _bannerHidden = true;
    if (_bannerView) _network->SetBannerActive(false);
}

void AdhubAdsManager::SetEnableReturnAds(bool enable) {
    // The ad service calls this from its OnInitialize handler, when _manager is already set.
    if (_manager) _manager->SetReturnAdsEnabled(enable);
}

}  // namespace Ads
