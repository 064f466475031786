#pragma once
// The game's face of the ads: rewarded ads on request, and its place in the scene's exit. The game has no
// ad service (ads are off), so a rewarded ad grants its reward at once and the exit shows nothing.

#include <memory>

#include "engine/async/Task.h"
#include "game/core/animation/IEndGameAnimation.h"

namespace MainGame {
class ExitScene;
}

namespace MainGame::Ads {

// What a rewarded ad grants when it is watched to its end.
class IRewarding {
public:
    virtual ~IRewarding() = default;
    virtual void GetReward() = 0;
};

class AdsVisualizer final : public Animations::IEndGameAnimation {
public:
    // Adds itself to the scene's exit with priority 1.
    explicit AdsVisualizer(std::shared_ptr<ExitScene> exitScene);
    AdsVisualizer(const AdsVisualizer&) = delete;
    AdsVisualizer& operator=(const AdsVisualizer&) = delete;

    // Logs "Rewarded ad: ads are off, reward granted" and calls rewarding.GetReward().
    engine::Task<> PlayRewarded(std::shared_ptr<IRewarding> rewarding);
    engine::Task<> EndGame(Animations::EndGameType type) override;

private:
    std::shared_ptr<ExitScene> _exitScene;
};

}  // namespace MainGame::Ads
