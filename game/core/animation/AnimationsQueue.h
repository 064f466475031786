#pragma once
// The end-of-game animations of one owner (the scene's exit, the player's restore), played in turn from
// the highest priority down; equal priorities keep the order they were added in. It only grows.

#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Object.h"
#include "game/core/animation/IEndGameAnimation.h"

namespace MainGame::Animations {

class ExitAnimation {
public:
    ExitAnimation(IEndGameAnimation& animation, int priority);

    // Null once the animation was a scene object that has been destroyed.
    [[nodiscard]] IEndGameAnimation* Animation() const;
    [[nodiscard]] int Priority() const { return _priority; }

private:
    IEndGameAnimation* _animation;
    std::shared_ptr<const engine::ObjectLife> _life;  // set when the animation is a scene object
    int _priority;
};

class AnimationsQueue {
public:
    // Appends; a missing animation is ignored.
    void Add(IEndGameAnimation* animation, int priority);
    // Awaits each animation's EndGame(type) in priority order; the first error ends the play with it. An
    // animation destroyed since it was added is passed over.
    engine::Task<> Play(EndGameType type);

    [[nodiscard]] const std::vector<ExitAnimation>& Animations() const { return _animations; }

private:
    std::vector<ExitAnimation> _animations;
};

}  // namespace MainGame::Animations
