#pragma once
// Shows and hides one image (a HUD button, a message pad): it takes pointer hits only while shown. It
// starts hidden, at _fadeOut, as soon as it is created. While its object is inactive, or once disposed,
// Enable and Disable do nothing, so a widget switched off keeps its last state.
//
// Content ("type": "SwitchButtonFade"): "_image", "_duration" (seconds of one fade, 0.2), "_fadeIn" (alpha
// when shown, 1), "_fadeOut" (alpha when hidden, 0).

#include <memory>

#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/ScreenFade.h"
#include "game/ui/hud/IAnimatableSwitcher.h"

namespace MainGame::UI {

class SwitchButtonFade : public engine::Behaviour, public IAnimatableSwitcher {
public:
    SwitchButtonFade() = default;
    SwitchButtonFade(engine::Image& image, float duration, float fadeIn, float fadeOut)
        : _image(image), _duration(duration), _fadeIn(fadeIn), _fadeOut(fadeOut) {}
    // A copy has the settings; it builds its own fade when it is created.
    SwitchButtonFade(const SwitchButtonFade& other)
        : engine::Behaviour(other),
          _image(other._image),
          _duration(other._duration),
          _fadeIn(other._fadeIn),
          _fadeOut(other._fadeOut) {}
    HUSH_CLONABLE(SwitchButtonFade)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] bool IsActive() const override { return _isActive; }
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }
    // The alpha of the shown image (the timelines' fade clips fade to it).
    [[nodiscard]] float FadeIn() const { return _fadeIn; }

    void Enable() override;
    void Disable() override;
    void SetSprite(engine::Sprite sprite);
    // Stops a running fade where it is; Enable and Disable do nothing from now on.
    void Dispose() override;

    static void Describe(engine::Fields<SwitchButtonFade>& f) {
        f.Ref("_image", &SwitchButtonFade::_image)
            .Field("_duration", &SwitchButtonFade::_duration)
            .Field("_fadeIn", &SwitchButtonFade::_fadeIn)
            .Field("_fadeOut", &SwitchButtonFade::_fadeOut);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Image& Image() const;
    void Switch(bool active, float alpha);

    engine::Ref<engine::Image> _image;
    float _duration = 0.2f;
    float _fadeIn = 1;
    float _fadeOut = 0;
    std::unique_ptr<Animations::ScreenFade> _fade;  // made in Awake
    bool _isDisposed = false;
    bool _isActive = false;
};

}  // namespace MainGame::UI
