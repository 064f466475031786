#pragma once
// The alpha fade of one graphic (black screens, notifications, switched buttons and texts), owned by the
// component that shows it. Fade ends when its tween is killed: completed, stopped, or replaced by the next
// Fade. The graphic's colour other than its alpha is left alone.
//
//   ScreenFade fade(image, /*ignoreTimeScale*/ false);
//   co_await fade.Fade(1, 0.3f);

#include "engine/animation/Tween.h"
#include "engine/async/Task.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace MainGame::Animations {

class ScreenFade {
public:
    ScreenFade(engine::Graphic& graphic, bool ignoreTimeScale);
    // Kills a running fade, which ends its wait.
    ~ScreenFade();
    ScreenFade(const ScreenFade&) = delete;
    ScreenFade& operator=(const ScreenFade&) = delete;

    // Kills the running fade; then with duration 0 (or less) sets the alpha at once, and when the graphic
    // already shows `alpha` (approximately) does nothing more; otherwise fades there over `duration` seconds.
    engine::Task<> Fade(float alpha, float duration);
    // Kills the running fade; the alpha stays where it is.
    void Stop();

private:
    engine::Ref<engine::Graphic> _graphic;
    engine::Tween _tween;
    bool _ignoreTimeScale;
};

}  // namespace MainGame::Animations
