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
    _gameSceneLoading = _sceneTransfer->OnGameSceneLoading.Subscribe([this] { RefreshStates(); });
    _restoring = _restore->OnRestoring.Subscribe([this](RestoreType type) { Restoring(type); });
}

RefreshSceneStates::~RefreshSceneStates() {
    Dispose();
}

void RefreshSceneStates::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _sceneTransfer->OnGameSceneLoading.Unsubscribe(_gameSceneLoading);
    _restore->OnRestoring.Unsubscribe(_restoring);
}

void RefreshSceneStates::Restoring(RestoreType) {
    RefreshStates();
}

void RefreshSceneStates::RefreshStates() {
    for (const auto& statable : _statables) statable->RefreshStates();
}

}  // namespace MainGame::Serialization
