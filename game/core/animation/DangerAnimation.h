#pragma once
// The danger blink: a warning overlay blinks _loops times (each blink up to alpha 1 and back, _speed seconds
// each way, in-out sine) while an image fades in slowly (_speed / _loops * 0.5 alpha per second). A play
// first fades a still visible overlay out at _speed alpha per second, and ends with both at alpha 0.
// Stopping fades a visible overlay out rather than cutting it; skipping cuts it.
//
// Content ("type": "DangerAnimation"): "_canvasGroup", "_image", "_speed" (1), "_loops" (1, at least 1).

#include <memory>

#include "engine/animation/Tween.h"
#include "engine/async/Cancellation.h"
#include "engine/content/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/BaseAnimation.h"

namespace MainGame::Animations {

class DangerAnimation : public BaseAnimation {
public:
    DangerAnimation() = default;
    DangerAnimation(engine::CanvasGroup& canvasGroup, engine::Image& image, float speed, int loops)
        : _canvasGroup(canvasGroup), _image(image), _speed(speed), _loops(loops) {}
    DangerAnimation(const DangerAnimation& other);
    HUSH_CLONABLE(DangerAnimation)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Task<> OnPlay() override;
    void OnSkip() override;
    void OnStop() override;

    static void Describe(engine::Fields<DangerAnimation>& f) {
        f.Ref("_canvasGroup", &DangerAnimation::_canvasGroup)
            .Ref("_image", &DangerAnimation::_image)
            .Field("_speed", &DangerAnimation::_speed)
            .Field("_loops", &DangerAnimation::_loops);
    }

protected:
    void Destroy() override;
    void OnDispose() override;

private:
    [[nodiscard]] engine::CanvasGroup& Group() const;
    [[nodiscard]] engine::Image& Picture() const;
    [[nodiscard]] int Loops() const { return _loops < 1 ? 1 : _loops; }
    // Tweens of the group's and the image's alpha; each is killed when this component goes.
    engine::Tween FadeGroup(float alpha, float duration);
    engine::Tween FadeImage(float alpha, float duration);
    void KillBlink();
    void Hide();

    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Image> _image;
    float _speed = 1;
    int _loops = 1;
    std::unique_ptr<engine::CancellationTokenSource> _token;
    engine::Tween _canvasSequence;
    engine::Tween _imageTween;
};

}  // namespace MainGame::Animations
