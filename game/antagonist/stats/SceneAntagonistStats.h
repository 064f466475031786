#pragma once
// The current scene's multipliers on the antagonist's senses and repath, looked up once when the scene's
// antagonist is built. Without a record for the scene every multiplier is 1 and repath is allowed.

#include <memory>

#include "game/antagonist/stats/SceneStatsData.h"

namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame::AntagonistBrain {

class SceneAntagonistStats {
public:
    // The record is the one of `sceneTransfer`'s current scene path. A missing asset counts as one without a
    // record for this scene.
    SceneAntagonistStats(std::shared_ptr<const SceneStatsData> sceneStats,
                         std::shared_ptr<const Scenes::SceneTransfer> sceneTransfer);

    [[nodiscard]] bool UseRepath() const { return !_currentData || _currentData->UseRepath(); }
    [[nodiscard]] float RepathMultiplier() const {
        return _currentData ? _currentData->RepathMultiplier() : 1;
    }
    [[nodiscard]] float LookAngleMultiplier() const {
        return _currentData ? _currentData->LookAngleMultiplier() : 1;
    }
    [[nodiscard]] float HearDistanceMultiplier() const {
        return _currentData ? _currentData->HearDistanceMultiplier() : 1;
    }
    [[nodiscard]] float LookDistanceMultiplier() const {
        return _currentData ? _currentData->LookDistanceMultiplier() : 1;
    }

private:
    std::shared_ptr<const SceneStatsData> _sceneStats;
    const SceneStatsData::Data* _currentData = nullptr;  // inside _sceneStats
};

}  // namespace MainGame::AntagonistBrain
