#pragma once
// The scene's stoppable animations (camera shakes, bounces) end with the player: stopped where they stand
// when a death begins, disposed for good when the player travels away.

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/core/IStopable.h"

namespace MainGame {

class Travel;
class KillPlayer;

class AnimationsEnder final : public engine::IDisposable {
public:
    AnimationsEnder(std::vector<std::shared_ptr<IStopable>> stopables, std::shared_ptr<Travel> travel,
                    std::shared_ptr<KillPlayer> killPlayer);
    AnimationsEnder(const AnimationsEnder&) = delete;
    AnimationsEnder& operator=(const AnimationsEnder&) = delete;

    void Dispose() override;
    // Stop() on every stoppable, in list order.
    void StopAnimations();
    // Dispose() on every stoppable, in list order.
    void DisposeAnimations();

private:
    std::vector<std::shared_ptr<IStopable>> _stopables;
    std::shared_ptr<Travel> _travel;
    std::shared_ptr<KillPlayer> _killPlayer;
    engine::Subscription _onTravel;
    engine::Subscription _onDeath;
};

}  // namespace MainGame
