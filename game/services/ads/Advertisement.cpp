/*
 * Decides whether an ad may start, hands it to the ads manager and suspends the caller until it is
 * over. _isPlaying links the two sides: the play methods set it before asking for an ad, the
 * manager's events clear it, and WaitWhilePlaying watches it. The interstitial events also clear
 * _isReady and start a countdown that sets it again. The ghost timer is a second, separate gate
 * with its own flag. Dispose drops the subscriptions and cancels the countdowns and waits.
 */
#include "game/services/ads/Advertisement.h"

#include <utility>

#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/core/PlatformSettings.h"

namespace Ads {

using Extensions::Async::AsyncExtensions;

// _isNoAds is computed from the _platformSettings member because the parameter has been moved from
// by then, so that member must stay declared before it.
Advertisement::Advertisement(std::shared_ptr<IAdsManager> adsManager, AdsIntervals settings,
                             std::shared_ptr<const PlatformSettings> platformSettings)
    : _adsManager(engine::NotNull(std::move(adsManager), "adsManager")),
      _settings(settings),
      _platformSettings(engine::NotNull(std::move(platformSettings), "platformSettings")),
      _isNoAds(!_platformSettings->IsMobile()),
      _playCts(std::make_unique<engine::CancellationTokenSource>()) {
    IAdsManager& m = *_adsManager;
    _subscriptions.push_back(m.OnInitialize.Connect([this] { OnInitialize(); }));
    _subscriptions.push_back(m.OnAppOpenFailed.Connect([this] { OnAppOpenDone("OnAppOpenFailed"); }));
    _subscriptions.push_back(m.OnAppOpenSuccess.Connect([this] { OnAppOpenDone("OnAppOpenSuccess"); }));
    _subscriptions.push_back(m.OnAdsFailed.Connect([this] { OnAdsFailed(); }));
    _subscriptions.push_back(m.OnAdsSuccess.Connect([this] { OnAdsSuccess(); }));
    _subscriptions.push_back(m.OnRewardedFailed.Connect([this] { OnRewardedFailed(); }));
    _subscriptions.push_back(m.OnRewardedSuccess.Connect([this] { OnRewardedSuccess(); }));
    _subscriptions.push_back(m.OnRewardedEnding.Connect([this] { OnRewardedEnding(); }));
}

// The routines hold `this`: an owner that never called Dispose must still stop them.
Advertisement::~Advertisement() {
    Dispose();
}

void Advertisement::Dispose() {
    // When the owner has already called Dispose, the destructor's call stops here.
    if (_isDisposed) return;
    // Set before the cancellations, so a PlayGhost resumed by them sees it and starts no new
    // timer.
    _isDisposed = true;
    _subscriptions.clear();
    AsyncExtensions::CancelAndDispose(_adsCts);
    AsyncExtensions::CancelAndDispose(_ghostCts);
    AsyncExtensions::CancelAndDispose(_appOpenCts);
    AsyncExtensions::CancelAndDispose(_playCts);
}

// The wait ends on the first frame after the closing event; Dispose ends it quietly.
engine::Task<> Advertisement::WaitWhilePlaying() {
    try {
        co_await engine::WaitWhile([this] { return _isPlaying; }, _playCts->Token());
    } catch (const engine::OperationCanceledException&) {
    }
}

engine::Task<> Advertisement::ShowInterstitialAndWait() {
    // Must come before the request: a failure raised from inside ShowAd clears it again, whereas
    // setting it afterwards would leave the wait without an end.
    _isPlaying = true;
    _adsManager->ShowAd();
    // Counts requests, so an ad that then fails is counted too.
    ++_interstitialCounter;
    auto wait = WaitWhilePlaying();
    co_await wait;
}

engine::Task<> Advertisement::Play() {
    // _isReady starts out true, so the first interstitial needs no cooldown, only an initialised
    // manager.
    if (_isDisposed || _isNoAds || !_isInitialized || !_isReady || _isPlaying) co_return;
    auto show = ShowInterstitialAndWait();
    co_await show;
}

engine::Task<> Advertisement::PlayGhost() {
    // Checks the ghost flag and not _isReady, so a timed ad may run during the interstitial
    // cooldown; its end restarts that cooldown all the same.
    if (_isDisposed || _isNoAds || !_isInitialized || !_isReadyGhost || _isPlaying) co_return;
    auto show = ShowInterstitialAndWait();
    co_await show;
    if (!_isDisposed) StartGhostTimer();
}

engine::Task<> Advertisement::PlayRewarded(std::shared_ptr<IRewarding> rewarding) {
    if (_isDisposed) co_return;
    if (_isNoAds) {
        if (!_isPlaying && rewarding) rewarding->GetReward();
        co_return;
    }
    // No cooldown applies to rewarded ads. A request refused here neither pays nor raises
    // OnRewardCanceled.
    if (!_isInitialized || _isPlaying) co_return;
    _rewarding = std::move(rewarding);
    _isPlaying = true;
    _adsManager->ShowRewardedAd();
    auto wait = WaitWhilePlaying();
    co_await wait;
}

engine::Task<> Advertisement::PlayAppOpen() {
    co_return;
}

void Advertisement::StartGhostTimer() {
    if (_isDisposed) return;
    _ghostCts = AsyncExtensions::Refresh(_ghostCts);
    _isReadyGhost = false;
    Countdown(_settings.adsTimeGhost, _ghostCts->Token(), _isReadyGhost, &OnReady).Forget();
}

// The callers have already cleared _isReady; the countdown only sets it again.
void Advertisement::RestartAdsCooldown() {
    _adsCts = AsyncExtensions::Refresh(_adsCts);
    Countdown(_settings.adsTimeGap, _adsCts->Token(), _isReady, nullptr).Forget();
}

void Advertisement::RestartAppOpenCooldown() {
    _appOpenCts = AsyncExtensions::Refresh(_appOpenCts);
    Countdown(_settings.appOpenAdsTimeGap, _appOpenCts->Token(), _isAppOpenReady, nullptr).Forget();
}

// `flag` and `raise` belong to the service, which cancels `token` before it goes.
engine::Task<> Advertisement::Countdown(float seconds, engine::CancellationToken token, bool& flag,
                                        engine::Event<>* raise) {
    // The part below a millisecond is cut off: 2.5 s becomes 2500 ms.
    co_await engine::DelayMs(static_cast<int>(seconds * 1000), token, engine::DelayType::Realtime);
    // Set before the event, so an OnReady listener that calls PlayGhost finds the ghost flag true.
    flag = true;
    if (raise) raise->Invoke();
}

void Advertisement::ShowBanner() {
    if (_isDisposed || _isNoAds) return;
    _adsManager->ShowBanner();
}

void Advertisement::HideBanner() {
    // There is no disposed check, so the banner can still be hidden after Dispose, while this
    // object holds the manager.
    if (_isNoAds) return;
    _adsManager->HideBanner();
}

void Advertisement::OnInitialize() {
    engine::Log::Info("OnAdvertisementInitialize");
    _adsManager->SetEnableReturnAds(!_isNoAds);
    _isInitialized = true;
}

// The state is reset and the cooldown started before OnSuccess, so a listener sees no ad playing
// and Play held back.
void Advertisement::OnAdsSuccess() {
    engine::Log::Info("OnAdsSuccess");
    _isReady = false;
    _isPlaying = false;
    RestartAdsCooldown();
    OnSuccess.Invoke();
}

// A failure starts the full cooldown as well, so Play is held back for adsTimeGap seconds before
// it asks again.
void Advertisement::OnAdsFailed() {
    engine::Log::Info("OnAdsFailed");
    _isReady = false;
    _isPlaying = false;
    RestartAdsCooldown();
}

void Advertisement::OnRewardedSuccess() {
    engine::Log::Info("OnRewardedSuccess");
    // Moved out before paying, so a repeated completion event finds nothing left to pay.
    // _isPlaying stays true until the ad closes.
    if (auto rewarding = std::move(_rewarding)) rewarding->GetReward();
    _rewarding.reset();
}

// Ends the wait but leaves _rewarding alone, so a completion reported after the close is still
// paid.
void Advertisement::OnRewardedEnding() {
    engine::Log::Info("OnRewardedEnding");
    _isPlaying = false;
}

void Advertisement::OnRewardedFailed() {
    engine::Log::Info("OnRewardedFailed");
    _rewarding.reset();
    _isPlaying = false;
    OnRewardCanceled.Invoke();
}

// Both app-open outcomes end here; `line` serves only as the log text.
void Advertisement::OnAppOpenDone(const char* line) {
    engine::Log::Info(line);
    _isAppOpenReady = false;
    _isPlaying = false;
    RestartAppOpenCooldown();
}

}  // namespace Ads
