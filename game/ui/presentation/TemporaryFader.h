#pragma once
// An indicator that shows for a while and goes again (the HUD's saving mark): TemporaryFade fades the
// canvas group to _targetAlpha, holds it _targetAlphaTime seconds and fades back to _returnedAlpha. A newer
// run cancels the one in progress where it stands, and only a run that ends uncancelled sets the final
// alpha. With _useSettingTransparency both alphas are kept within the player's HUD opacity. Dispose is final.
//
// Content ("type": "TemporaryFader"): "_canvas", "_targetAlpha" (1), "_returnedAlpha" (0), "_fadeDuration"
// (seconds of one fade), "_targetAlphaTime" (seconds held), "_ignoreTimeScale", "_withAnimator",
// "_animator" (enabled only while a run shows), "_useSettingTransparency", "_transparencyGetter".

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/hud/SettingsTransparencyGetter.h"

namespace MainGame::Animations {

class TemporaryFader final : public engine::Behaviour {
public:
    TemporaryFader() = default;
    TemporaryFader(engine::CanvasGroup& canvas, float targetAlpha, float returnedAlpha, float fadeDuration,
                   float targetAlphaTime, bool ignoreTimeScale = false)
        : _canvas(canvas),
          _targetAlpha(targetAlpha),
          _returnedAlpha(returnedAlpha),
          _fadeDuration(fadeDuration),
          _targetAlphaTime(targetAlphaTime),
          _ignoreTimeScale(ignoreTimeScale) {}
    // A copy has the settings, not the run or the disposal.
    TemporaryFader(const TemporaryFader& other);
    HUSH_CLONABLE(TemporaryFader)
    void OnCloned(const engine::CloneMap& map) override;

    // The editor's switches, for code that builds a fader.
    void UseAnimator(engine::Animator& animator);
    void UseSettingTransparency(UI::SettingsTransparencyGetter& getter);

    // Starts one show-and-hide run without waiting for it; nothing once disposed.
    void TemporaryFade();
    // One alpha change of the group; ends early, without an error, when `token` is cancelled.
    engine::Task<> Fade(float targetAlpha, engine::CancellationToken token);
    // The hold at the target; a cancelled token ends it with OperationCanceledException.
    engine::Task<> Delay(engine::CancellationToken token);
    // Later TemporaryFade and Fade calls do nothing; a run in progress is left to end on its own.
    void Dispose() { _isDisposed = true; }

    [[nodiscard]] float CurrentAlpha() const;
    [[nodiscard]] bool IsAnimating() const { return _tween.IsActive(); }
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }

    static void Describe(engine::Fields<TemporaryFader>& f) {
        f.Ref("_canvas", &TemporaryFader::_canvas)
            .Field("_targetAlpha", &TemporaryFader::_targetAlpha)
            .Field("_returnedAlpha", &TemporaryFader::_returnedAlpha)
            .Field("_fadeDuration", &TemporaryFader::_fadeDuration)
            .Field("_targetAlphaTime", &TemporaryFader::_targetAlphaTime)
            .Field("_ignoreTimeScale", &TemporaryFader::_ignoreTimeScale)
            .Field("_withAnimator", &TemporaryFader::_withAnimator)
            .Ref("_animator", &TemporaryFader::_animator)
            .Field("_useSettingTransparency", &TemporaryFader::_useSettingTransparency)
            .Ref("_transparencyGetter", &TemporaryFader::_transparencyGetter);
    }

protected:
    void OnDestroy() override;

private:
    engine::Task<> Run(engine::CancellationToken token);
    [[nodiscard]] engine::CanvasGroup& Canvas() const;
    void SetAnimatorEnabled(bool enabled);

    engine::Ref<engine::CanvasGroup> _canvas;
    float _targetAlpha = 1;
    float _returnedAlpha = 0;
    float _fadeDuration = 0;
    float _targetAlphaTime = 0;
    bool _ignoreTimeScale = false;
    bool _withAnimator = false;
    engine::Ref<engine::Animator> _animator;
    bool _useSettingTransparency = false;
    engine::Ref<UI::SettingsTransparencyGetter> _transparencyGetter;
    std::unique_ptr<engine::CancellationTokenSource> _token =
        std::make_unique<engine::CancellationTokenSource>();
    bool _isDisposed = false;
    engine::Tween _tween;
};

}  // namespace MainGame::Animations
