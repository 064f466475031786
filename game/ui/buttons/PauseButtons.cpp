/*
 * Drives three independent widgets: forwarded button clicks, a counter that flashes up, and a
 * colour and scale switch. The flash is a coroutine nobody awaits, so its cancellation token is
 * the only control over it: each new count replaces the token and destruction cancels it.
 */
#include "game/ui/buttons/PauseButtons.h"

#include <string>

#include "engine/async/Wait.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/extensions/RenderExtensions.h"

namespace MainGame::UI {

using Extensions::Async::AsyncExtensions;
using Extensions::Render::RenderExtensions;

// The copy constructor takes over the original's references; remapping turns them to the buttons
// cloned along with the view.
void PauseView::OnCloned(const engine::CloneMap& map) {
    map.Remap(_menu);
    map.Remap(_continue);
}

void PauseView::OnEnable() {
    if (auto* menu = _menu.Get()) _menuClick = menu->onClick.Connect([this] { OnMenuClicked.Invoke(); });
    if (auto* resume = _continue.Get())
        _continueClick = resume->onClick.Connect([this] { OnContinueClicked.Invoke(); });
}

void PauseView::OnDisable() {
    _menuClick.Reset();
    _continueClick.Reset();
}

void CollectableUI::OnCloned(const engine::CloneMap& map) {
    map.Remap(_canvas);
    map.Remap(_number);
}

void CollectableUI::VisualizeCollecatables(int number, int from) {
    engine::Required(_number, "CollectableUI", "_number")
        .SetText(std::to_string(number) + "/" + std::to_string(from));
    // Refreshed before the new flash starts, so that the earlier one cannot hide the counter in
    // the middle of it.
    _token = AsyncExtensions::Refresh(_token);
    Flash(_token->Token()).Forget();
}

engine::Task<> CollectableUI::Flash(engine::CancellationToken token) {
    // Copies: past the first wait we may be gone (destruction cancels the token first).
    const engine::Ref<Animations::CanvasFader> canvas = _canvas;
    // Whole milliseconds, the rest cut off: 1.5 seconds gives 1500. Read before the first wait
    // because the component may not exist afterwards.
    const int visibleMs = static_cast<int>(_visibleTime * 1000);
    co_await RenderExtensions::ActivateCanvasAwaitable(engine::Required(canvas, "CollectableUI", "_canvas"),
                                                       1, true, token);
    co_await engine::DelayMs(visibleMs, token);
    if (token.IsCancellationRequested()) co_return;
    // Looked up again, as the fader may have been destroyed during the delay.
    if (auto* fader = canvas.Get()) RenderExtensions::ActivateCanvas(*fader, 0, false);
}

void CollectableUI::OnDestroy() {
    AsyncExtensions::CancelAndDispose(_token);
}

void ButtonSelectAnimation::OnCloned(const engine::CloneMap& map) {
    map.Remap(_image);
    map.Remap(_subImage);
}

void ButtonSelectAnimation::SetActive(bool active) {
    if (auto* image = _image.Get()) image->SetColor(active ? _pressedColor : _normalColor);
    if (auto* subImage = _subImage.Get()) subImage->SetLocalScale(active ? _pressedScale : _normalScale);
}

}  // namespace MainGame::UI
