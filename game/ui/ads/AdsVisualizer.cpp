#include "game/ui/ads/AdsVisualizer.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NotNull.h"
#include "game/game_state/ExitScene.h"

namespace MainGame::Ads {

AdsVisualizer::AdsVisualizer(std::shared_ptr<ExitScene> exitScene)
    : _exitScene(engine::NotNull(std::move(exitScene), "exitScene")) {
    _exitScene->Add(this, 1);
}

engine::Task<> AdsVisualizer::PlayRewarded(std::shared_ptr<IRewarding> rewarding) {
    engine::Log::Info("Rewarded ad: ads are off, reward granted");
    if (rewarding) rewarding->GetReward();
    co_return;
}

engine::Task<> AdsVisualizer::EndGame(Animations::EndGameType) {
    co_return;
}

}  // namespace MainGame::Ads
