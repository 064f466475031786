/*
 * Picks the scene's record once, at construction; a later scene change does not alter it.
 */
#include "game/antagonist/stats/SceneAntagonistStats.h"

#include <utility>

#include "game/game_state/SceneTransfer.h"

namespace MainGame::AntagonistBrain {

SceneAntagonistStats::SceneAntagonistStats(std::shared_ptr<const SceneStatsData> sceneStats,
                                           std::shared_ptr<const Scenes::SceneTransfer> sceneTransfer)
    : _sceneStats(std::move(sceneStats)) {
    // Points into the asset, which _sceneStats keeps alive.
    if (_sceneStats) _currentData = _sceneStats->GetDataByScene(sceneTransfer->CurrentScene());
}

}  // namespace MainGame::AntagonistBrain
