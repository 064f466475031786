/*
 * A gameplay scene starting to load and the player being restored both lead to the same pass,
 * which asks each refreshable in turn to record its state. The constructor makes both
 * subscriptions and Dispose drops them.
 */
#include "game/game_state/save/RefreshSceneStates.h"

#include <utility>

#include "game/game_state/IPlayerRestore.h"
#include "game/game_state/SceneTransfer.h"

namespace MainGame::Serialization {

RefreshSceneStates::RefreshSceneStates(std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                                       std::shared_ptr<IPlayerRestore> restore,
                                       std::vector<std::shared_ptr<IRefreshableState>> statables)
    : _sceneTransfer(std::move(sceneTransfer)),
      _restore(std::move(restore)),
      _statables(std::move(statables)) {
    // Both handlers capture this, so neither subscription may outlive the object.
    _gameSceneLoading = _sceneTransfer->OnGameSceneLoading.Connect([this] { RefreshStates(); });
    _restoring = _restore->OnRestoring.Connect([this](RestoreType type) { Restoring(type); });
}

void RefreshSceneStates::Dispose() {
    _gameSceneLoading.Reset();
    _restoring.Reset();
}

// The kind of restore makes no difference to what is recorded.
void RefreshSceneStates::Restoring(RestoreType) {
    RefreshStates();
}

void RefreshSceneStates::RefreshStates() {
    for (const auto& statable : _statables) statable->RefreshStates();
}

}  // namespace MainGame::Serialization
