#include "game/ui/feedback/PopUpPlayer.h"

#include <exception>

#include "engine/async/Wait.h"
#include "engine/core/NotNull.h"
#include "engine/scene/Instantiate.h"
#include "game/core/AsyncExtensions.h"
#include "game/core/extensions/RenderExtensions.h"
#include "game/game_state/data/OtherGameSettings.h"

namespace MainGame::UI {

using Extensions::Async::AsyncExtensions;
using Extensions::Render::RenderExtensions;

void PopUpPageView::OnCloned(const engine::CloneMap& map) {
    map.Remap(_fader);
    map.Remap(_text);
}

Animations::CanvasFader& PopUpPageView::Fader() const {
    return engine::Required(_fader, "PopUpPageView", "_fader");
}

void PopUpPageView::SetText(const std::string& text) {
    engine::Required(_text, "PopUpPageView", "_text").SetText(text);
}

engine::Task<> PopUpPageView::Open(engine::CancellationToken token) {
    return RenderExtensions::ActivateCanvasAwaitable(Fader(), 1, true, std::move(token));
}

engine::Task<> PopUpPageView::Close(engine::CancellationToken token) {
    return RenderExtensions::ActivateCanvasAwaitable(Fader(), 0, false, std::move(token));
}

PopUpPlayer::PopUpPlayer(engine::Ref<PopUpPageView> popUp,
                         std::shared_ptr<const Data::OtherGameSettings> settings)
    : _popUp(std::move(popUp)), _settings(engine::NotNull(std::move(settings), "settings")) {}

PopUpPlayer::~PopUpPlayer() {
    AsyncExtensions::CancelAndDispose(_life);
}

engine::Task<> PopUpPlayer::Animate(std::string text) {
    // Checked before the sequence is made: a sequence starts running as soon as it exists, and would
    // reopen (or close) the panel that shows the other text.
    if (_isAnimating) return engine::CompletedTask();
    return Animate(std::move(text), WaitAnimation(_settings->PopUpDuration()));
}

engine::Task<> PopUpPlayer::Animate(std::string text, engine::Task<> task) {
    if (_isAnimating) co_return;
    _isAnimating = true;
    if (PopUpPageView* view = _popUp.Get()) view->SetText(text);
    const engine::CancellationToken life = _life->Token();
    std::exception_ptr error;
    try {
        co_await task;
    } catch (...) {
        error = std::current_exception();
    }
    if (life.IsCancellationRequested()) co_return;  // we are gone
    // Freed even when the task failed, or no pop-up would ever show again.
    _isAnimating = false;
    if (error) std::rethrow_exception(error);
}

engine::Task<> PopUpPlayer::WaitAnimation(float durationSeconds) {
    // Copies: past the first wait we may be gone.
    const engine::Ref<PopUpPageView> popUp = _popUp;
    const engine::CancellationToken life = _life->Token();
    if (PopUpPageView* view = popUp.Get()) co_await view->Open(life);
    co_await engine::Delay(durationSeconds, life, engine::DelayType::Realtime);
    if (PopUpPageView* view = popUp.Get()) co_await view->Close(life);
}

}  // namespace MainGame::UI
