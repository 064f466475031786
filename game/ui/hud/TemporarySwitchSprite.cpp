/*
 * Swaps an image to an alternative sprite for a set time and then back. Switch and SetDefault each
 * renew the token source, which cancels the wait of an earlier Switch, so a superseded one ends
 * without touching the sprite.
 */
#include "game/ui/hud/TemporarySwitchSprite.h"

#include "engine/async/Wait.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::UI {

using Extensions::Async::AsyncExtensions;

TemporarySwitchSprite::TemporarySwitchSprite(const TemporarySwitchSprite& other)
    : engine::Behaviour(other),
      _image(other._image),
      _defaultSprite(other._defaultSprite),
      _alternativeSprite(other._alternativeSprite),
      _visibleTime(other._visibleTime),
      _withAnimator(other._withAnimator),
      _animator(other._animator),
      _animationName(other._animationName) {}

void TemporarySwitchSprite::OnCloned(const engine::CloneMap& map) {
    map.Remap(_image);
    map.Remap(_animator);
}

engine::Image& TemporarySwitchSprite::Image() const {
    return engine::Required(_image, "TemporarySwitchSprite", "_image");
}

void TemporarySwitchSprite::Renew() {
    _token = AsyncExtensions::Refresh(std::move(_token));
}

engine::Task<> TemporarySwitchSprite::Switch() {
    if (_isDisposed) co_return;
    Renew();
    // Taken after Renew and kept as a local, because a later call replaces _token while this
    // coroutine is suspended.
    const engine::CancellationToken token = _token->Token();
    Image().SetSprite(_alternativeSprite);
    if (_withAnimator) {
        RebindAnimator();
        if (engine::Animator* animator = _animator.Get()) animator->Play(_animationName);
    }
    // The upper bound keeps the product within 2,000,000,000, which fits a 32-bit int: 1.5 gives
    // 1500 ms, while 2e6, a negative value or NaN gives 0.
    try {
        // Whole milliseconds, truncated; a negative or broken time returns at the next frame.
        const int milliseconds =
            _visibleTime > 0 && _visibleTime < 2e6f ? static_cast<int>(_visibleTime * 1000) : 0;
        co_await engine::DelayMs(milliseconds, token);
    } catch (const engine::OperationCanceledException&) {
        // A newer switch or return owns the sprite now (or we are gone).
        co_return;
    }
    // SetDefault tests _isDisposed again, so a Dispose during the wait leaves the alternative
    // sprite in place.
    SetDefault();
}

void TemporarySwitchSprite::SetDefault() {
    if (_isDisposed) return;
    Renew();
    Image().SetSprite(_defaultSprite);
    if (_withAnimator) RebindAnimator();
}

void TemporarySwitchSprite::RebindAnimator() {
    if (engine::Animator* animator = _animator.Get()) animator->Rebind();
}

void TemporarySwitchSprite::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

}  // namespace MainGame::UI
