/*
 * Fades a canvas group's alpha to a target and lets that fade be awaited, skipped or stopped.
 * OnPlay keeps its tween in _tween and waits until it is killed, so the kills in OnSkip, OnStop
 * and Destroy also wake a waiting play early. The colorizable fader has a second tween for its
 * image under the same member name, so fading and tinting do not stop each other.
 */
#include "game/core/animation/CanvasFader.h"

#include "engine/scene/Instantiate.h"

namespace MainGame::Animations {

CanvasFader::CanvasFader(const CanvasFader& other)
    : BaseAnimation(other),
      _targetAlpha(other._targetAlpha),
      _canvas(other._canvas),
      _duration(other._duration),
      _ignoreTimeScale(other._ignoreTimeScale),
      _changeOnAwake(other._changeOnAwake) {}

void CanvasFader::OnCloned(const engine::CloneMap& map) {
    map.Remap(_canvas);
}

engine::CanvasGroup& CanvasFader::Canvas() const {
    return engine::Required(_canvas, "CanvasFader", "_canvas");
}

float CanvasFader::CurrentAlpha() const {
    return Canvas().alpha();
}

void CanvasFader::SetInteractive(bool interactive) {
    Canvas().SetBlocksRaycasts(interactive);
}

void CanvasFader::SetAlpha(float alpha) {
    Canvas().SetAlpha(alpha);
}

void CanvasFader::SwitchFader() {
    // From alpha 0 the target becomes 1, from 0.25 it becomes 0.75. It must be set before Play,
    // because the tween is given its target when it is made.
    SetTargetAlpha(1 - CurrentAlpha());
    Play().Forget();
}

void CanvasFader::Awake() {
    if (_changeOnAwake) SetAlpha(_targetAlpha);
}

engine::Task<> CanvasFader::OnPlay() {
    // Killed first, so an older fade cannot go on writing the alpha, not even after the instant
    // case below.
    _tween.Kill();
    engine::CanvasGroup& canvas = Canvas();
    if (_duration <= 0) {
        canvas.SetAlpha(_targetAlpha);
        co_return;
    }
    engine::Ref<engine::CanvasGroup> group(canvas);
    _tween = engine::Tween::To([group] { return group->alpha(); }, [group](float a) { group->SetAlpha(a); },
                               _targetAlpha, _duration)
                 .SetUpdate(_ignoreTimeScale)
                 .SetTarget(canvas);
    // The handle is copied: a later play replaces _tween while this one still waits.
    const engine::Tween fade = _tween;
    co_await fade.AwaitKill();
}

void CanvasFader::OnSkip() {
    _tween.Kill();
    // The kill leaves the alpha partway, so the target is applied here.
    SetAlpha(_targetAlpha);
}

void CanvasFader::OnStop() {
    _tween.Kill();
}

void CanvasFader::Destroy() {
    _tween.Kill();
}

void ColorizableCanvasFader::OnCloned(const engine::CloneMap& map) {
    // Keep the base call: it remaps the group, this class only the image.
    CanvasFader::OnCloned(map);
    map.Remap(_image);
}

engine::Task<> ColorizableCanvasFader::Colorize(engine::Color color) {
    _tween.Kill();
    engine::Image& image = engine::Required(_image, "ColorizableCanvasFader", "_image");
    engine::Ref<engine::Image> ref(image);
    _tween = engine::Tween::To([ref] { return ref->color(); },
                               [ref](const engine::Color& c) { ref->SetColor(c); }, color, Duration())
                 .SetUpdate(IgnoreTimeScale())
                 .SetTarget(image);
    const engine::Tween tint = _tween;
    co_await tint.AwaitKill();
}

void ColorizableCanvasFader::Destroy() {
    CanvasFader::Destroy();
    _tween.Kill();
}

}  // namespace MainGame::Animations
