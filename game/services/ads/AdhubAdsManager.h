#pragma once
// The ads manager over the platform's ad network: initialises it with its consent flow 0.5 s into the run,
// creates the banner, turns the network's callbacks into IAdsManager's events and retries readiness before
// every interstitial (6 checks 0.5 s apart, failure at 3.0 s) and rewarded ad (4 checks 0.25 s apart,
// failure at 1.0 s, after OnConnectionError when offline). The retries count real time.

#include <memory>
#include <string>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/platform/AdNetwork.h"
#include "game/services/ads/IAdsManager.h"

namespace Ads {

class AdhubAdsManager final : public IAdsManager {
public:
    // Starts the initialisation; `privacyPolicyUrl` is the build's setting shown by the consent flow.
    AdhubAdsManager(std::shared_ptr<engine::IAdNetwork> network, std::string privacyPolicyUrl);
    ~AdhubAdsManager() override;
    AdhubAdsManager(const AdhubAdsManager&) = delete;
    AdhubAdsManager& operator=(const AdhubAdsManager&) = delete;

    void ShowAppOpenAd() override {}
    void ShowAd() override;
    void ShowRewardedAd() override;
    void ShowBanner() override;
    void HideBanner() override;
    // False until the network has been initialised.
    [[nodiscard]] bool RewardedIsLoaded() override;
    [[nodiscard]] bool InterstitialIsLoaded() override;
    // Does nothing before initialisation.
    void SetEnableReturnAds(bool enable) override;

    [[nodiscard]] bool IsInitialized() const { return _manager != nullptr; }
    [[nodiscard]] bool BannerHidden() const { return _bannerHidden; }

private:
    engine::Task<> Initialize(engine::CancellationToken token);
    engine::Task<> InterstitialLoop(engine::CancellationToken token);
    engine::Task<> RewardedLoop(engine::CancellationToken token);

    std::shared_ptr<engine::IAdNetwork> _network;
    std::string _privacyPolicyUrl;
    bool _bannerHidden = true;
    engine::IAdNetwork* _manager = nullptr;  // set by the initialisation
    bool _bannerView = false;                // the banner exists from the initialisation on
    std::vector<engine::Subscription> _subscriptions;
    // Cancelled when the manager goes, so no routine outlives it.
    engine::CancellationTokenSource _lifetime;
};

}  // namespace Ads
