/*
 * Fades one graphic's alpha with a single tween that each new Fade, Stop or the destructor kills,
 * which also ends the wait of the fade before.
 */
#include "game/core/animation/ScreenFade.h"

#include "engine/math/Math.h"

namespace MainGame::Animations {

ScreenFade::ScreenFade(engine::Graphic& graphic, bool ignoreTimeScale)
    : _graphic(graphic), _ignoreTimeScale(ignoreTimeScale) {}

ScreenFade::~ScreenFade() {
    _tween.Kill();
}

engine::Task<> ScreenFade::Fade(float alpha, float duration) {
    _tween.Kill();
    engine::Graphic& graphic = engine::Required(_graphic, "ScreenFade", "_graphic");
    // Tested before the comparison below, so an instant change sets the exact alpha even when the
    // graphic is already close to it.
    if (duration <= 0) {
        graphic.SetAlpha(alpha);
        co_return;
    }
    // Returns at once rather than waiting out a fade nobody would see.
    if (engine::Mathf::Approximately(graphic.alpha(), alpha)) co_return;
    engine::Ref<engine::Graphic> ref = _graphic;
    _tween = engine::Tween::To([ref] { return ref->alpha(); }, [ref](float a) { ref->SetAlpha(a); }, alpha,
                               duration)
                 .SetUpdate(_ignoreTimeScale)
                 .SetTarget(graphic);
    // Waits on a copy and touches nothing afterwards: the owner may be gone by then.
    const engine::Tween fade = _tween;
    co_await fade.AwaitKill();
}

void ScreenFade::Stop() {
    _tween.Kill();
}

}  // namespace MainGame::Animations
