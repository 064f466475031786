/*
 * Connects rewarded ads and the scene's exit: the constructor enters the object in ExitScene, and
 * PlayRewarded either passes the reward to the ad service or grants it itself.
 */
#include "game/ui/ads/AdsVisualizer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/game_state/ExitScene.h"
#include "game/services/ads/Advertisement.h"

namespace MainGame::Ads {

AdsVisualizer::AdsVisualizer(std::shared_ptr<ExitScene> exitScene,
                             std::shared_ptr<::Ads::Advertisement> advertisement)
    : _exitScene(engine::NotNull(std::move(exitScene), "exitScene")),
      _advertisement(std::move(advertisement)) {
    _exitScene->Add(this, 1);
}

engine::Task<> AdsVisualizer::PlayRewarded(std::shared_ptr<IRewarding> rewarding) {
    if (_advertisement) {
        auto play = _advertisement->PlayRewarded(std::move(rewarding));
        co_await play;
        // rewarding has been moved from by now; the lines below serve only the case without a
        // service.
        co_return;
    }
    engine::Log::Info("Rewarded ad: ads are off, reward granted");
    if (rewarding) rewarding->GetReward();
}

engine::Task<> AdsVisualizer::EndGame(Animations::EndGameType) {
    co_return;
}

}  // namespace MainGame::Ads
