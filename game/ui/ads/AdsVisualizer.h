#pragma once
// The game's face of the ads: rewarded ads on request, and its place in the
// scene's exit. Rewarded ads go to the project's ad service, which pays at once
// where ads are off; without one (ads off) the reward is paid at once here, and
// the exit shows nothing.

#include <memory>

#include "engine/async/Task.h"
#include "game/core/animation/IEndGameAnimation.h"
#include "game/services/ads/IRewarding.h"

namespace Ads {
class Advertisement;
}

namespace MainGame {
class ExitScene;
}

namespace MainGame::Ads {

// What a rewarded ad grants when it is watched to its end: the ad service's own
// interface.
using IRewarding = ::Ads::IRewarding;

class AdsVisualizer final : public Animations::IEndGameAnimation {
public:
    // Adds itself to the scene's exit with priority 1.
    explicit AdsVisualizer(std::shared_ptr<ExitScene> exitScene,
                           std::shared_ptr<::Ads::Advertisement> advertisement = nullptr);
    AdsVisualizer(const AdsVisualizer&) = delete;
    AdsVisualizer& operator=(const AdsVisualizer&) = delete;

    // Hands the reward to Advertisement.PlayRewarded; without the service logs
    // "Rewarded ad: ads are off, reward granted" and calls rewarding.GetReward().
    engine::Task<> PlayRewarded(std::shared_ptr<IRewarding> rewarding);
    engine::Task<> EndGame(Animations::EndGameType type) override;

private:
    std::shared_ptr<ExitScene> _exitScene;
    std::shared_ptr<::Ads::Advertisement> _advertisement;
};

}  // namespace MainGame::Ads
