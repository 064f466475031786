#pragma once
// The demo location's story start: it has one state and no story, so starting it is the checkpoint of a
// location start without a plot: the player and the antagonist at their spawns, the scene's items and saved
// object states restored, every progress record saved, then the player let go and the antagonist switched on.
// A run saved while the player was being restored (dead, with lives left) restores again instead of letting
// the player go at the spawn.

#include <memory>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/game_state/IPlotInitializer.h"

namespace MainGame::Data::Items {
class IItemsFilter;
}
namespace MainGame::Serialization {
class SceneLoader;
class GameProgress;
}  // namespace MainGame::Serialization
namespace MainGame::Character {
class Player;
}
namespace MainGame::AntagonistBrain {
class Antagonist;
}
namespace MainGame {
class GameState;
class RestorePlayer;
}  // namespace MainGame

namespace CompositeRoot {

class DemoPlotInitializer final : public engine::Behaviour,
                                  public MainGame::States::IPlotInitializer,
                                  public MainGame::States::ISpawnPlacer {
public:
    static void Describe(engine::Fields<DemoPlotInitializer>& f) {
        f.Ref("_playerSpawn", &DemoPlotInitializer::_playerSpawn)
            .Ref("_antagonistSpawn", &DemoPlotInitializer::_antagonistSpawn)
            .Asset("_itemsFilter", &DemoPlotInitializer::_itemsFilter);
    }
    void Construct(std::shared_ptr<MainGame::Serialization::SceneLoader> sceneLoader,
                   std::shared_ptr<MainGame::Serialization::GameProgress> gameProgress,
                   std::shared_ptr<MainGame::Character::Player> player,
                   std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist,
                   std::shared_ptr<MainGame::RestorePlayer> restorePlayer,
                   std::shared_ptr<MainGame::GameState> gameState);

    void Initialize() override;
    [[nodiscard]] MainGame::States::ISpawnPlacer* SpawnPlacer() override { return this; }
    engine::Transform* GetPlayerSpawn() override { return _playerSpawn.Get(); }
    engine::Transform* GetAntagonistSpawn() override { return _antagonistSpawn.Get(); }

    engine::Ref<engine::Transform> _playerSpawn;
    engine::Ref<engine::Transform> _antagonistSpawn;
    // Which tracked items this location spawns; none spawns every one.
    std::shared_ptr<const MainGame::Data::Items::IItemsFilter> _itemsFilter;

private:
    std::shared_ptr<MainGame::Serialization::SceneLoader> _sceneLoader;
    std::shared_ptr<MainGame::Serialization::GameProgress> _gameProgress;
    std::shared_ptr<MainGame::Character::Player> _player;
    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> _antagonist;
    std::shared_ptr<MainGame::RestorePlayer> _restorePlayer;
    std::shared_ptr<MainGame::GameState> _gameState;
};

}  // namespace CompositeRoot
