#pragma once
// Counts the run's play time: every frame of a gameplay scene adds its scaled time to the clear time,
// except while the game is paused or an ad plays. One object per gameplay scene.

#include <functional>
#include <memory>

#include "engine/di/Lifecycle.h"
#include "game/game_state/ClearTimeCounter.h"
#include "game/game_state/Pause.h"

namespace MainGame {

class UpdateClearTime final : public engine::ITickable {
public:
    // `advertisement` tells whether an ad is playing; an empty one means the game shows no ads. Without a
    // pause the game never counts as paused.
    UpdateClearTime(std::shared_ptr<ClearTimeCounter> counter, std::function<bool()> advertisement,
                    std::shared_ptr<const CompositeRoot::Pause> pause);

    void Tick() override;

private:
    std::shared_ptr<ClearTimeCounter> _counter;
    std::function<bool()> _advertisement;
    std::shared_ptr<const CompositeRoot::Pause> _pause;
};

}  // namespace MainGame
