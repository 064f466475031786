/*
 * Runs member animations in sequence in one coroutine, with a cancellation source as the signal
 * from skip and stop. OnPlay refreshes the source and checks its token before each member. OnSkip
 * and OnStop cancel it first and then end the running member, so that the loop sees the
 * cancellation when its wait returns.
 */
#include "game/core/animation/AnimationHub.h"

#include <utility>

namespace MainGame::Animations {

using Extensions::Async::AsyncExtensions;

AnimationHub::AnimationHub(std::vector<engine::Ref<BaseAnimation>> animations)
    : _animations(std::move(animations)), _token(std::make_unique<engine::CancellationTokenSource>()) {}

AnimationHub::AnimationHub(const AnimationHub& other)
    : BaseAnimation(other),
      _animations(other._animations),
      _token(std::make_unique<engine::CancellationTokenSource>()) {}

void AnimationHub::OnCloned(const engine::CloneMap& map) {
    for (auto& member : _animations) map.Remap(member);
}

engine::Task<> AnimationHub::OnPlay() {
    _token = AsyncExtensions::Refresh(_token);
    const auto token = _token->Token();
    // The hub may be destroyed while a member plays; after that the coroutine must not touch any
    // field.
    const auto life = Life();
    _currentAnimationIndex = 0;
    for (std::size_t i = 0; i < _animations.size(); ++i) {
        if (token.IsCancellationRequested()) break;
        _currentAnimation = _animations[i];
        // An empty entry (a member destroyed, or left unset) is passed over.
        if (auto* member = _currentAnimation.Get()) {
            auto run = member->Play();
            co_await run;
            if (!life->alive) co_return;
        }
        ++_currentAnimationIndex;
    }
    _currentAnimation.Reset();
    _currentAnimationIndex = 0;
}

void AnimationHub::OnSkip() {
    if (_token->IsCancellationRequested()) return;
    // Read before the cancel and the skip, as ending the member can resume OnPlay, which resets
    // the index to 0.
    const std::size_t first = _currentAnimationIndex;
    _token->Cancel();
    if (first < _animations.size()) {
        if (auto* member = _animations[first].Get()) member->Skip();
    }
    // The empty test comes first because size() - 1 would wrap. With three members and the first
    // playing, the second is not started and the third is played and skipped.
    if (_animations.empty() || first == _animations.size() - 1) return;
    if (auto* last = _animations.back().Get()) {
        last->Play().Forget();
        last->Skip();
    }
}

void AnimationHub::OnStop() {
    if (_token->IsCancellationRequested()) return;
    _token->Cancel();
    if (auto* member = _currentAnimation.Get()) member->Stop();
}

void AnimationHub::Destroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::Animations
