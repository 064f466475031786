#pragma once
// The project-wide ad service: whether an ad of each kind may be shown now, showing it through the ads
// manager, waiting until it is over, the interstitial count, the cooldowns and the reward of a rewarded ad.
// It knows nothing of scenes or menus; they decide when to ask. Ads are off on every platform but mobile:
// then nothing is shown and every reward is paid at once.
//
// The cooldowns count real time, so a paused game does not hold them up. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/core/AsyncExtensions.h"
#include "game/services/ads/IAdsManager.h"
#include "game/services/ads/IRewarding.h"

class PlatformSettings;

namespace Ads {

// The designer's intervals in seconds (OtherGameSettings' AdsTimeGap, AdsTimeGhost, AppOpenAdsTimeGap).
struct AdsIntervals {
    float adsTimeGap = 0;
    float adsTimeGhost = 0;
    float appOpenAdsTimeGap = 0;
};

class Advertisement final : public engine::IDisposable {
public:
    Advertisement(std::shared_ptr<IAdsManager> adsManager, AdsIntervals settings,
                  std::shared_ptr<const PlatformSettings> platformSettings);
    ~Advertisement() override;
    Advertisement(const Advertisement&) = delete;
    Advertisement& operator=(const Advertisement&) = delete;

    engine::Event<> OnReady;           // the ghost timer has run out
    engine::Event<> OnSuccess;         // an interstitial closed normally
    engine::Event<> OnRewardCanceled;  // a rewarded ad could not be shown

    // Interstitial at a break point; completes when it is over, at once when it may not be shown.
    engine::Task<> Play();
    // Timed interstitial; restarts the ghost timer once it is over.
    engine::Task<> PlayGhost();
    // Rewarded ad: `rewarding` is paid when the ad is watched to its end, at once where ads are off.
    engine::Task<> PlayRewarded(std::shared_ptr<IRewarding> rewarding);
    engine::Task<> PlayAppOpen();
    void StartGhostTimer();
    void ShowBanner();
    void HideBanner();
    void Dispose() override;

    [[nodiscard]] bool IsNoAds() const { return _isNoAds; }
    [[nodiscard]] bool IsReady() const { return _isReady; }
    [[nodiscard]] bool IsReadyGhost() const { return _isReadyGhost; }
    [[nodiscard]] bool IsAppOpenReady() const { return _isAppOpenReady; }
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] std::int32_t InterstitialCounter() const { return _interstitialCounter; }

private:
    using Source = Extensions::Async::AsyncExtensions::Source;

    void OnInitialize();
    void OnAdsSuccess();
    void OnAdsFailed();
    void OnRewardedSuccess();
    void OnRewardedEnding();
    void OnRewardedFailed();
    void OnAppOpenDone(const char* line);
    engine::Task<> ShowInterstitialAndWait();
    engine::Task<> WaitWhilePlaying();
    void RestartAdsCooldown();
    void RestartAppOpenCooldown();
    static engine::Task<> Countdown(float seconds, engine::CancellationToken token, bool& flag,
                                    engine::Event<>* raise);

    std::shared_ptr<IAdsManager> _adsManager;
    AdsIntervals _settings;
    std::shared_ptr<const PlatformSettings> _platformSettings;
    std::shared_ptr<IRewarding> _rewarding;
    bool _isNoAds = true;
    bool _isDisposed = false;
    bool _isReady = true;
    bool _isReadyGhost = false;
    bool _isAppOpenReady = true;
    bool _isPlaying = false;
    bool _isInitialized = false;
    std::int32_t _interstitialCounter = 0;
    Source _adsCts;      // interstitial cooldown
    Source _ghostCts;    // ghost timer
    Source _appOpenCts;  // app-open cooldown
    Source _playCts;     // the waits of Play, PlayGhost and PlayRewarded
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Ads
