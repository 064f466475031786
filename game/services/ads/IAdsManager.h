#pragma once
// The game's narrow interface to the ad-mediation SDK: plain events for what the SDK reports, and the
// requests the ad service makes.

#include "engine/core/Event.h"

namespace Ads {

class IAdsManager {
public:
    virtual ~IAdsManager() = default;

    engine::Event<> OnInitialize;
    engine::Event<> OnAppOpenSuccess;
    engine::Event<> OnAppOpenFailed;
    engine::Event<> OnAdsSuccess;
    engine::Event<> OnAdsFailed;
    engine::Event<> OnRewardedSuccess;
    engine::Event<> OnRewardedFailed;
    engine::Event<> OnRewardedEnding;
    engine::Event<> OnConnectionError;

    virtual void ShowAppOpenAd() = 0;
    virtual void ShowAd() = 0;
    virtual void ShowRewardedAd() = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    [[nodiscard]] virtual bool RewardedIsLoaded() = 0;
    [[nodiscard]] virtual bool InterstitialIsLoaded() = 0;
    virtual void SetEnableReturnAds(bool enable) = 0;
};

}  // namespace Ads
