/*
 * Plays end-of-game animations one at a time by priority, keeping the life record of those that
 * are scene objects to detect their destruction.
 */
#include "game/core/animation/AnimationsQueue.h"

#include <algorithm>

namespace MainGame::Animations {

ExitAnimation::ExitAnimation(IEndGameAnimation& animation, int priority)
    : _animation(&animation), _priority(priority) {
    // For an animation that is not a scene object _life stays null, and its owner must keep it
    // alive as long as the queue may play it.
    if (const auto* object = dynamic_cast<const engine::Object*>(&animation)) _life = object->Life();
}

IEndGameAnimation* ExitAnimation::Animation() const {
    if (_life && !_life->alive) return nullptr;
    return _animation;
}

void AnimationsQueue::Add(IEndGameAnimation* animation, int priority) {
    if (!animation) return;
    _animations.emplace_back(*animation, priority);
}

engine::Task<> AnimationsQueue::Play(EndGameType type) {
    // A copy: an animation may add to the queue while the queue plays.
    auto ordered = _animations;
    // Stability keeps the order of adding among equals: priorities 1, 5, 5 play as second, third,
    // first.
    std::stable_sort(ordered.begin(), ordered.end(), [](const ExitAnimation& a, const ExitAnimation& b) {
        return a.Priority() > b.Priority();
    });
    for (const auto& entry : ordered) {
        // Asked at each turn, since this animation may have been destroyed while an earlier one
        // played.
        auto* animation = entry.Animation();
        if (!animation) continue;
        auto run = animation->EndGame(type);
        co_await run;
    }
}

}  // namespace MainGame::Animations
