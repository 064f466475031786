#pragma once
// The hint button's new-hint mark: Switch shows the alternative sprite (and plays the animation state) for
// _visibleTime seconds, then returns to the default sprite. A newer Switch or SetDefault renews the token,
// so only the newest return runs. Dispose is final.
//
// Content ("type": "TemporarySwitchSprite"): "_image", "_defaultSprite", "_alternativeSprite",
// "_visibleTime" (seconds), "_withAnimator", "_animator", "_animationName".

#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace MainGame::UI {

class TemporarySwitchSprite final : public engine::Behaviour {
public:
    TemporarySwitchSprite() = default;
    TemporarySwitchSprite(engine::Image& image, engine::Sprite defaultSprite,
                          engine::Sprite alternativeSprite, float visibleTime)
        : _image(image),
          _defaultSprite(std::move(defaultSprite)),
          _alternativeSprite(std::move(alternativeSprite)),
          _visibleTime(visibleTime) {}
    // A copy has the settings, not the pending return or the disposal.
    TemporarySwitchSprite(const TemporarySwitchSprite& other);
    HUSH_CLONABLE(TemporarySwitchSprite)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Task<> Switch();
    void SetDefault();
    void RebindAnimator();
    void SetAnimationName(std::string name) { _animationName = std::move(name); }
    void UseAnimator(engine::Animator& animator) {
        _withAnimator = true;
        _animator = animator;
    }
    void Dispose() { _isDisposed = true; }

    [[nodiscard]] const std::string& AnimationName() const { return _animationName; }
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }

    static void Describe(engine::Fields<TemporarySwitchSprite>& f) {
        f.Ref("_image", &TemporarySwitchSprite::_image)
            .Field("_defaultSprite", &TemporarySwitchSprite::_defaultSprite)
            .Field("_alternativeSprite", &TemporarySwitchSprite::_alternativeSprite)
            .Field("_visibleTime", &TemporarySwitchSprite::_visibleTime)
            .Field("_withAnimator", &TemporarySwitchSprite::_withAnimator)
            .Ref("_animator", &TemporarySwitchSprite::_animator)
            .Field("_animationName", &TemporarySwitchSprite::_animationName);
    }

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Image& Image() const;
    void Renew();

    engine::Ref<engine::Image> _image;
    engine::Sprite _defaultSprite;
    engine::Sprite _alternativeSprite;
    float _visibleTime = 0;
    bool _withAnimator = false;
    engine::Ref<engine::Animator> _animator;
    std::string _animationName;
    std::unique_ptr<engine::CancellationTokenSource> _token =
        std::make_unique<engine::CancellationTokenSource>();
    bool _isDisposed = false;
};

}  // namespace MainGame::UI
