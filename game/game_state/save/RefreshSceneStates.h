#pragma once
// Records the scene's object states into the collectors whenever the player leaves for another gameplay
// scene (or reloads this one) and when the player is restored; loading the menu records nothing.
//
// Bound in the scene container as "self and interfaces" (engine::IDisposable), single, eager, with the
// scene's refreshable states in binding order (disposable, opening, collectable):
//
//   Bind<RefreshSceneStates>().WithInterfaces<engine::IDisposable>().AsSingle().NonLazy()
//       .FromFactory([](Resolver& r) {
//           return std::make_shared<RefreshSceneStates>(r.Resolve<Scenes::SceneTransfer>(),
//                                                       r.Resolve<RestorePlayer>(),
//                                                       r.ResolveAll<IRefreshableState>());
//       });

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/game_state/DeathTypes.h"
#include "game/game_state/save/ISerializeState.h"

namespace MainGame {
class IPlayerRestore;
}
namespace MainGame::Scenes {
class SceneTransfer;
}

namespace MainGame::Serialization {

class RefreshSceneStates final : public engine::IDisposable {
public:
    RefreshSceneStates(std::shared_ptr<Scenes::SceneTransfer> sceneTransfer,
                       std::shared_ptr<IPlayerRestore> restore,
                       std::vector<std::shared_ptr<IRefreshableState>> statables);
    RefreshSceneStates(const RefreshSceneStates&) = delete;
    RefreshSceneStates& operator=(const RefreshSceneStates&) = delete;

    // Each refreshable in order.
    void RefreshStates();
    void Dispose() override;

private:
    void Restoring(RestoreType type);

    std::shared_ptr<Scenes::SceneTransfer> _sceneTransfer;
    std::shared_ptr<IPlayerRestore> _restore;
    std::vector<std::shared_ptr<IRefreshableState>> _statables;
    engine::Subscription _gameSceneLoading;
    engine::Subscription _restoring;
};

}  // namespace MainGame::Serialization
