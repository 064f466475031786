/*
 * Runs a notification as a coroutine: fade in, wait, fade out. Show and Hide both refresh the
 * shared token and stop the fade before starting their own, so the latest call owns the image.
 * Awake has to come first, since it makes the fade.
 */
#include "game/ui/hud/FadableNotification.h"

#include "engine/async/Wait.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"

namespace MainGame::UI {

using Extensions::Async::AsyncExtensions;

void FadableNotification::OnCloned(const engine::CloneMap& map) {
    map.Remap(_image);
}

engine::Image& FadableNotification::Image() const {
    return engine::Required(_image, "FadableNotification", "_image");
}

void FadableNotification::Awake() {
    _fade = std::make_unique<Animations::ScreenFade>(Image(), false);
    SetActive(false);
    _fade->Fade(_fadeOut, 0).Forget();
}

void FadableNotification::SetActive(bool active) {
    _isActive = active;
    Image().SetRaycastTarget(active);
}

engine::Task<> FadableNotification::Show() {
    if (_isDisposed || !_fade) co_return;
    _token = AsyncExtensions::Refresh(std::move(_token));
    // The run keeps its own token, because _token is replaced by the next Show or Hide. Refreshing
    // comes before Stop so that an older run resuming from its stopped fade finds itself
    // cancelled.
    const engine::CancellationToken token = _token->Token();
    _fade->Stop();
    SetActive(true);
    co_await _fade->Fade(_fadeIn, _duration);
    // The token says whether this run still owns the notification (a newer run, a hide or our end
    // cancels it); past a cancelled token nothing of ours may be touched.
    if (token.IsCancellationRequested()) co_return;
    try {
        // Cancelling the wait throws, which here is just an early end of the run.
        co_await engine::Delay(_visibleTime, token);
    } catch (const engine::OperationCanceledException&) {
        co_return;
    }
    // Dispose stops the fade but does not cancel the token, so a waiting run gets this far and has
    // to check the flag.
    if (_isDisposed) co_return;  // its fade stays stopped
    co_await _fade->Fade(_fadeOut, _duration);
    if (token.IsCancellationRequested()) co_return;
    // Pointer hits are taken until the fade-out ends, about 1.4 seconds with the default times,
    // whereas Hide refuses them at once.
    SetActive(false);
}

void FadableNotification::Hide() {
    if (_isDisposed || !_fade) return;
    _token = AsyncExtensions::Refresh(std::move(_token));
    _fade->Stop();
    SetActive(false);
    _fade->Fade(_fadeOut, _duration).Forget();
}

void FadableNotification::SetSprite(engine::Sprite sprite) {
    Image().SetSprite(std::move(sprite));
}

void FadableNotification::Dispose() {
    if (_fade) _fade->Stop();
    _isDisposed = true;
    _isActive = false;
}

void FadableNotification::OnDestroy() {
    // Cancelling comes before the fade is destroyed, so a run still awaiting it leaves without
    // touching _fade.
    AsyncExtensions::CancelAndDispose(_token);
    _fade.reset();
}

}  // namespace MainGame::UI
