#pragma once
// The ways of leaving a scene (travel, the menu, a restart, the end of the game): first the scene's
// end-of-scene animations in priority order (page changer 3, ads 1, page changer 0, end-game interaction
// -1), then the game ender's load. Callers start these without waiting; an animation's error ends the
// routine and the scene is not left.

#include <memory>

#include "engine/async/Task.h"
#include "engine/content/SceneReference.h"
#include "game/core/animation/AnimationsQueue.h"

namespace MainGame {

class GameEnder;

class ExitScene {
public:
    explicit ExitScene(std::shared_ptr<GameEnder> gameEnder);
    ExitScene(const ExitScene&) = delete;
    ExitScene& operator=(const ExitScene&) = delete;

    // A missing animation is ignored.
    void Add(Animations::IEndGameAnimation* animation, int priority);
    // IsEnding, then every animation's EndGame(type) in turn.
    engine::Task<> Play(Animations::EndGameType type);
    engine::Task<> MoveToScene(engine::SceneReference scene);
    engine::Task<> EndGame();
    engine::Task<> RestartGame();
    engine::Task<> CompleteGame();

    // The end-of-scene animations have started; never reset, the scene is left afterwards.
    [[nodiscard]] bool IsEnding() const { return _isEnding; }

private:
    std::shared_ptr<GameEnder> _gameEnder;
    Animations::AnimationsQueue _animations;
    bool _isEnding = false;
};

}  // namespace MainGame
