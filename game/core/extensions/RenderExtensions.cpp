/*
 * Computes scroll positions and starts panel fades. The fire-and-forget forms skip a fade that
 * would change nothing, while the awaitable forms start one and wait for its end.
 */
#include "game/core/extensions/RenderExtensions.h"

namespace Extensions::Render {
namespace {

using MainGame::Animations::CanvasFader;

// True when the panel is at `alpha` or on its way there, so nothing needs restarting.
bool AlreadyHeadingTo(const CanvasFader& fader, float alpha) {
    // During a fade the target counts, not the momentary alpha: a panel that has just begun fading
    // from 1 to 0 still reads about 1, yet a request for 1 must start a new fade.
    return fader.IsAnimating() ? fader.TargetAlpha() == alpha : fader.CurrentAlpha() == alpha;
}

}  // namespace

float RenderExtensions::VerticalPositionOf(int siblingIndex, int childCount) {
    // Also keeps the division below away from zero. With 5 children, child 1 gives 1 - 1/4 = 0.75.
    if (childCount <= 1) return 1.0f;
    return 1.0f - static_cast<float>(siblingIndex) / static_cast<float>(childCount - 1);
}

void RenderExtensions::ActivateCanvas(CanvasFader& fader, float alpha, bool interactive) {
    if (AlreadyHeadingTo(fader, alpha)) {
        fader.SetInteractive(interactive);
        return;
    }
    // The target is set before Play, which takes no alpha of its own.
    fader.SetTargetAlpha(alpha);
    fader.SetInteractive(interactive);
    fader.Play().Forget();
}

void RenderExtensions::ActivateCanvas(CanvasFader& fader, float alpha, bool interactive,
                                      engine::CancellationToken token) {
    if (AlreadyHeadingTo(fader, alpha)) {
        fader.SetInteractive(interactive);
        return;
    }
    fader.SetTargetAlpha(alpha);
    fader.SetInteractive(interactive);
    fader.Play(std::move(token)).Forget();
}

engine::Task<> RenderExtensions::ActivateCanvasAwaitable(CanvasFader& fader, float aplha, bool interactive) {
    fader.SetTargetAlpha(aplha);
    fader.SetInteractive(interactive);
    auto fade = fader.Play();
    co_await fade;
}

engine::Task<> RenderExtensions::ActivateCanvasAwaitable(CanvasFader& fader, float aplha, bool interactive,
                                                         engine::CancellationToken token) {
    // Checked before the fader is touched, so neither target nor interactivity changes.
    if (token.IsCancellationRequested()) co_return;
    fader.SetTargetAlpha(aplha);
    fader.SetInteractive(interactive);
    auto fade = fader.Play(token);
    co_await fade;
}

}  // namespace Extensions::Render
