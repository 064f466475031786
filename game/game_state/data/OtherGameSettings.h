#pragma once
// Tuning values and texts that many parts of the game share: the rate prompt, ad pacing and messages,
// pop-up timing, the default interaction icon and its colours, the number of collectables, the radio
// prop's slide, the gameplay timers' tick and the antagonist's search of hiding places. Designer data
// inside the settings installer's asset ("_otherGameSettings"), bound once in the project container and
// read-only from then on. A field the data leaves out keeps the default below; the texts are
// localization terms.
//
//   "_otherGameSettings": {"_showRate": true, "_adsTimeGap": 90, "_adsMessage": "Ads/Warning",
//                          "_defaultInteraction": "Icons/Hand", "_defaultInteractionColor": [1, 1, 1]}

#include <cstdint>
#include <string>

#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/math/Types.h"

namespace MainGame::Data {

class OtherGameSettings {
public:
    static void Describe(engine::Fields<OtherGameSettings>& f) {
        f.Field("_showRate", &OtherGameSettings::_showRate)
            .Field("_minRate", &OtherGameSettings::_minRate)
            .Field("_chaseEndDuration", &OtherGameSettings::_chaseEndDuration)
            .Field("_adsTimeGap", &OtherGameSettings::_adsTimeGap)
            .Field("_adsTimeGhost", &OtherGameSettings::_adsTimeGhost)
            .Field("_appOpenAdsTimeGap", &OtherGameSettings::_appOpenAdsTimeGap)
            .Field("_adsMessageTime", &OtherGameSettings::_adsMessageTime)
            .Field("_adsMessage", &OtherGameSettings::_adsMessage)
            .Field("_popUpDuration", &OtherGameSettings::_popUpDuration)
            .Field("_rate", &OtherGameSettings::_rate)
            .Field("_rateFailed", &OtherGameSettings::_rateFailed)
            .Field("_rewardedFailed", &OtherGameSettings::_rewardedFailed)
            .Field("_defaultInteraction", &OtherGameSettings::_defaultInteraction)
            .Field("_defaultInteractionColor", &OtherGameSettings::_defaultInteractionColor)
            .Field("_adsInteractionColor", &OtherGameSettings::_adsInteractionColor)
            .Field("_maxCollectables", &OtherGameSettings::_maxCollectables)
            .Field("_playerMockupOffset", &OtherGameSettings::_playerMockupOffset)
            .Field("_radioSlideDuration", &OtherGameSettings::_radioSlideDuration)
            .Field("_radioChangeSlideDuration", &OtherGameSettings::_radioChangeSlideDuration)
            .Field("_radioSlideDirection", &OtherGameSettings::_radioSlideDirection)
            .Field("_tickDelay", &OtherGameSettings::_tickDelay)
            .Field("_delay", &OtherGameSettings::_delay)
            .Field("_setPositionDuration", &OtherGameSettings::_setPositionDuration)
            .Field("_shareAchievements", &OtherGameSettings::_shareAchievements);
    }

    // The rate prompt may be shown at all.
    [[nodiscard]] bool ShowRate() const { return _showRate; }
    // A rating above this opens the store page.
    [[nodiscard]] std::int32_t MinRate() const { return _minRate; }
    // Seconds a chase runs on once its end begins (scaled time).
    [[nodiscard]] float ChaseEndDuration() const { return _chaseEndDuration; }
    // Seconds between interstitial ads, between timed in-game ads and between app-open ads.
    [[nodiscard]] float AdsTimeGap() const { return _adsTimeGap; }
    [[nodiscard]] float AdsTimeGhost() const { return _adsTimeGhost; }
    [[nodiscard]] float AppOpenAdsTimeGap() const { return _appOpenAdsTimeGap; }
    // Seconds the ad warning shows before a timed in-game ad, and its term.
    [[nodiscard]] float AdsMessageTime() const { return _adsMessageTime; }
    [[nodiscard]] const std::string& AdsMessage() const { return _adsMessage; }
    // Real seconds a timed pop-up stays open.
    [[nodiscard]] float PopUpDuration() const { return _popUpDuration; }
    [[nodiscard]] const std::string& RateMessage() const { return _rate; }
    [[nodiscard]] const std::string& RateFailedMessage() const { return _rateFailed; }
    [[nodiscard]] const std::string& RewardedFailed() const { return _rewardedFailed; }
    // The icon of an interactable without one of its own, and its colour.
    [[nodiscard]] const engine::Sprite& DefaultInteraction() const { return _defaultInteraction; }
    [[nodiscard]] const engine::Color& DefaultInteractionColor() const { return _defaultInteractionColor; }
    // The icon colour of an interactable whose use needs a rewarded ad.
    [[nodiscard]] const engine::Color& AdsInteractionColor() const { return _adsInteractionColor; }
    // Collectables in the whole game.
    [[nodiscard]] std::int32_t MaxCollectables() const { return _maxCollectables; }
    // Metres behind the player at which the mock-up body stands.
    [[nodiscard]] float PlayerMockupOffset() const { return _playerMockupOffset; }
    // The radio prop's slide in and out of view during a call, its slide when the backpack item changes,
    // and the offset that takes it out of view.
    [[nodiscard]] float RadioSlideDuration() const { return _radioSlideDuration; }
    [[nodiscard]] float RadioChangeSlideDuration() const { return _radioChangeSlideDuration; }
    [[nodiscard]] const engine::Vector3& RadioSlideDirection() const { return _radioSlideDirection; }
    // The gameplay timers' tick, in milliseconds (not seconds).
    [[nodiscard]] std::int32_t TickDelay() const { return _tickDelay; }
    // The antagonist's search of a hiding place: the delay before it, and its turn into position.
    [[nodiscard]] float Delay() const { return _delay; }
    [[nodiscard]] float SetPositionDuration() const { return _setPositionDuration; }
    // The text sent with a shared screenshot.
    [[nodiscard]] const std::string& ShareAchievements() const { return _shareAchievements; }

private:
    bool _showRate = false;
    std::int32_t _minRate = 3;
    float _chaseEndDuration = 5;
    float _adsTimeGap = 0;
    float _adsTimeGhost = 0;
    float _appOpenAdsTimeGap = 0;
    float _adsMessageTime = 0;
    std::string _adsMessage;
    float _popUpDuration = 1;
    std::string _rate;
    std::string _rateFailed;
    std::string _rewardedFailed;
    engine::Sprite _defaultInteraction;
    engine::Color _defaultInteractionColor{0, 0, 0, 0};
    engine::Color _adsInteractionColor{0, 0, 0, 0};
    std::int32_t _maxCollectables = 0;
    float _playerMockupOffset = 0.25f;
    float _radioSlideDuration = 2;
    float _radioChangeSlideDuration = 0.75f;
    engine::Vector3 _radioSlideDirection{0, -0.5f, 0};
    std::int32_t _tickDelay = 1000;
    float _delay = 2;
    float _setPositionDuration = 0.5f;
    std::string _shareAchievements;
};

}  // namespace MainGame::Data
