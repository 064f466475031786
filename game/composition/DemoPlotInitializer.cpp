/*
 * Loads the scene's saved data, saves progress, and then takes one of two endings: a killed player
 * is handed to the restore, any other player is unlocked on the spot. Construct only stores the
 * shared services, so it has to run before Initialize, which uses them without null checks.
 */
#include "game/composition/DemoPlotInitializer.h"

#include "game/antagonist/Antagonist.h"
#include "game/antagonist/RestorePlayer.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/game_state/GameState.h"
#include "game/game_state/data/ItemsFilter.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/player/Player.h"

namespace CompositeRoot {

void DemoPlotInitializer::Construct(std::shared_ptr<MainGame::Serialization::SceneLoader> sceneLoader,
                                    std::shared_ptr<MainGame::Serialization::GameProgress> gameProgress,
                                    std::shared_ptr<MainGame::Character::Player> player,
                                    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist,
                                    std::shared_ptr<MainGame::RestorePlayer> restorePlayer,
                                    std::shared_ptr<MainGame::GameState> gameState) {
    _sceneLoader = std::move(sceneLoader);
    _gameProgress = std::move(gameProgress);
    _player = std::move(player);
    _antagonist = std::move(antagonist);
    _restorePlayer = std::move(restorePlayer);
    _gameState = std::move(gameState);
}

void DemoPlotInitializer::Initialize() {
    _restorePlayer->Initialize();
    // With no filter asset, the pass-all one is a temporary that lives only until LoadSceneData
    // returns.
    if (_itemsFilter) {
        _sceneLoader->LoadSceneData(*_itemsFilter);
    } else {
        _sceneLoader->LoadSceneData(MainGame::Data::Items::AllPassFilter{});
    }
    _gameProgress->Save();
    // The restore lets the player go itself, once the player is where it wakes up.
    if (_gameState->PlayerKilled()) {
        // A killed player takes this path: the antagonist enters LookAroundState, Restore gets the
        // type kept by the game state, and the return skips the Unlock below, which would free the
        // player too early.
        _antagonist->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
        _restorePlayer->Restore(_gameState->RestoreType());
        return;
    }
    _player->ChangeLockState(MainGame::PlayerLock::Unlock);
    _antagonist->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
}

}  // namespace CompositeRoot
