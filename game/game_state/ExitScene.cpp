/*
 * Plays the end-of-scene animations for one kind of exit and, when the awaited queue is done,
 * hands the scene change to the game ender.
 */
#include "game/game_state/ExitScene.h"

#include <utility>

#include "engine/core/NotNull.h"
#include "game/game_state/GameEnder.h"

namespace MainGame {

using Animations::EndGameType;

ExitScene::ExitScene(std::shared_ptr<GameEnder> gameEnder)
    : _gameEnder(engine::NotNull(std::move(gameEnder), "gameEnder")) {}

void ExitScene::Add(Animations::IEndGameAnimation* animation, int priority) {
    _animations.Add(animation, priority);
}

engine::Task<> ExitScene::Play(EndGameType type) {
    _isEnding = true;
    auto play = _animations.Play(type);
    co_await play;
}

// The scene is taken by value because the coroutine uses it after the co_await, when a caller's
// reference could be gone.
engine::Task<> ExitScene::MoveToScene(engine::SceneReference scene) {
    auto play = Play(EndGameType::Travel);
    co_await play;
    _gameEnder->MoveToScene(scene);
}

engine::Task<> ExitScene::EndGame() {
    auto play = Play(EndGameType::Menu);
    co_await play;
    _gameEnder->EndGame();
}

engine::Task<> ExitScene::RestartGame() {
    auto play = Play(EndGameType::Restart);
    co_await play;
    _gameEnder->RestartGame();
}

engine::Task<> ExitScene::CompleteGame() {
    // Loads the menu just as EndGame does; only the type given to the animations differs.
    auto play = Play(EndGameType::EndGame);
    co_await play;
    _gameEnder->EndGame();
}

}  // namespace MainGame
