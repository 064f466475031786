/*
 * Looks up the animator state for a kind of holder in the designer's table, plays it and remembers
 * the kind, so that OnEnable can restore the pose.
 */
#include "game/items/CollectAnimation.h"

namespace MainGame::Interaction {

const std::string* CollectAnimation::StateOf(Items::StorageType type) const {
    for (const auto& entry : _animations) {
        if (entry.Key == type) return &entry.Value;
    }
    return nullptr;
}

void CollectAnimation::OnEnable() {
    const std::string* state = _type ? StateOf(*_type) : nullptr;
    // The start state also serves when the remembered kind is no longer in the table, which
    // SetAnimations can replace. An empty start key plays nothing.
    if (!state) state = &_startKey;
    if (state->empty()) return;
    engine::Required(_animator, "CollectAnimation", "_animator").Play(*state, 0, 1.0f);
}

void CollectAnimation::PlayCollectAnimation(Items::StorageType type) {
    PlayCollectAnimation(type, _crossFadeDuration);
}

void CollectAnimation::PlayCollectAnimation(Items::StorageType type, float duration) {
    if (_type == type) return;
    const std::string* state = StateOf(type);
    // An unknown kind leaves _type alone, so a later request for the pose still showing is ignored
    // as a repeat.
    if (!state) return;
    _type = type;
    engine::Animator& animator = engine::Required(_animator, "CollectAnimation", "_animator");
    if (duration != 0) {
        animator.CrossFadeInFixedTime(*state, duration);
    } else {
        animator.Play(*state, 0, 1.0f);
    }
}

}  // namespace MainGame::Interaction
