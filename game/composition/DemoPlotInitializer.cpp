#include "game/composition/DemoPlotInitializer.h"

#include "game/antagonist/Antagonist.h"
#include "game/antagonist/states/LookAroundState.h"
#include "game/game_state/save/GameProgress.h"
#include "game/game_state/save/SceneLoader.h"
#include "game/player/Player.h"

namespace CompositeRoot {

void DemoPlotInitializer::Construct(std::shared_ptr<MainGame::Serialization::SceneLoader> sceneLoader,
                                    std::shared_ptr<MainGame::Serialization::GameProgress> gameProgress,
                                    std::shared_ptr<MainGame::Character::Player> player,
                                    std::shared_ptr<MainGame::AntagonistBrain::Antagonist> antagonist) {
    _sceneLoader = std::move(sceneLoader);
    _gameProgress = std::move(gameProgress);
    _player = std::move(player);
    _antagonist = std::move(antagonist);
}

void DemoPlotInitializer::Initialize() {
    _sceneLoader->LoadOpening();
    _sceneLoader->LoadDisposables();
    _gameProgress->Save();
    _player->ChangeLockState(MainGame::PlayerLock::Unlock);
    _antagonist->MoveToState<MainGame::AntagonistBrain::States::LookAroundState>();
}

}  // namespace CompositeRoot
