#pragma once
// The fade of a canvas group: how every page, pop-up and overlay is shown and hidden. A play fades the
// group from where it is to TargetAlpha over _duration seconds (0: at once) and ends when that fade is
// killed, whether it completed or was skipped or stopped. The panel helpers (RenderExtensions) set the
// target and play it; IsAnimating and TargetAlpha let them leave a fade alone that already heads there.
//
// ColorizableCanvasFader also tints one image, with its own tween, over the same duration.
//
// Content ("type": "CanvasFader"): "TargetAlpha" (1), "_canvas" (the group), "_duration" (seconds),
// "_ignoreTimeScale" (runs while the game is paused), "_changeOnAwake" (applies TargetAlpha at once when the
// object is created). "ColorizableCanvasFader": the same and "_image".

#include "engine/animation/Tween.h"
#include "engine/content/Fields.h"
#include "engine/math/Types.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Animations {

class CanvasFader : public BaseAnimation {
public:
    CanvasFader() = default;
    // The editor fields, for code that builds a fader (TargetAlpha starts at 1).
    explicit CanvasFader(engine::CanvasGroup& canvas, float duration, bool ignoreTimeScale = false,
                         bool changeOnAwake = false)
        : _canvas(canvas),
          _duration(duration),
          _ignoreTimeScale(ignoreTimeScale),
          _changeOnAwake(changeOnAwake) {}
    // A copy has the settings, not the running fade.
    CanvasFader(const CanvasFader& other);
    HUSH_CLONABLE(CanvasFader)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] float TargetAlpha() const { return _targetAlpha; }
    void SetTargetAlpha(float alpha) { _targetAlpha = alpha; }
    [[nodiscard]] float CurrentAlpha() const;
    // A fade tween exists and has not been killed.
    [[nodiscard]] bool IsAnimating() const { return _tween.IsActive(); }

    // Whether the group takes pointer hits; nothing else changes.
    void SetInteractive(bool interactive);
    // The group's alpha at once; a running fade goes on from there.
    void SetAlpha(float alpha);
    // Fades to the opposite of where the group is now (1 - alpha), without waiting.
    void SwitchFader();

    engine::Task<> OnPlay() override;
    void OnSkip() override;
    void OnStop() override;

    static void Describe(engine::Fields<CanvasFader>& f) {
        f.Field("TargetAlpha", &CanvasFader::_targetAlpha)
            .Ref("_canvas", &CanvasFader::_canvas)
            .Field("_duration", &CanvasFader::_duration)
            .Field("_ignoreTimeScale", &CanvasFader::_ignoreTimeScale)
            .Field("_changeOnAwake", &CanvasFader::_changeOnAwake);
    }

protected:
    void Awake() override;
    void Destroy() override;

    // The faded group; InvalidOperationException naming the field when the content left it unset.
    [[nodiscard]] engine::CanvasGroup& Canvas() const;
    [[nodiscard]] float Duration() const { return _duration; }
    [[nodiscard]] bool IgnoreTimeScale() const { return _ignoreTimeScale; }

private:
    float _targetAlpha = 1;
    engine::Ref<engine::CanvasGroup> _canvas;
    float _duration = 0;
    bool _ignoreTimeScale = false;
    bool _changeOnAwake = false;
    engine::Tween _tween;
};

class ColorizableCanvasFader : public CanvasFader {
public:
    ColorizableCanvasFader() = default;
    ColorizableCanvasFader(engine::CanvasGroup& canvas, engine::Image& image, float duration,
                           bool ignoreTimeScale = false)
        : CanvasFader(canvas, duration, ignoreTimeScale), _image(image) {}
    ColorizableCanvasFader(const ColorizableCanvasFader& other) : CanvasFader(other), _image(other._image) {}
    HUSH_CLONABLE(ColorizableCanvasFader)
    void OnCloned(const engine::CloneMap& map) override;

    // Tints the image to `color` over the fader's duration; ends when that tween is killed (completed, or
    // replaced by the next Colorize).
    engine::Task<> Colorize(engine::Color color);

    static void Describe(engine::Fields<ColorizableCanvasFader>& f) {
        f.Base<CanvasFader>().Ref("_image", &ColorizableCanvasFader::_image);
    }

protected:
    void Destroy() override;

private:
    engine::Ref<engine::Image> _image;
    engine::Tween _tween;
};

}  // namespace MainGame::Animations
