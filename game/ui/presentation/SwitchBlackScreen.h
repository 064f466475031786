#pragma once
// A black screen over everything: Enable fades it in and makes it block touches, Disable lets touches
// through at once and fades it out. Both fades follow the time scale and take _duration seconds; it starts
// hidden, at _fadeOut.
//
// Content ("type": "SwitchBlackScreen"): "_image", "_duration" (seconds), "_fadeIn" (alpha shown, 1),
// "_fadeOut" (alpha hidden, 0).

#include <memory>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/ScreenFade.h"

namespace MainGame::Animations {

class SwitchBlackScreen final : public engine::Behaviour {
public:
    SwitchBlackScreen() = default;
    SwitchBlackScreen(engine::Image& image, float duration, float fadeIn = 1, float fadeOut = 0)
        : _image(image), _duration(duration), _fadeIn(fadeIn), _fadeOut(fadeOut) {}
    // A copy has the settings; it builds its own fade when it is created.
    SwitchBlackScreen(const SwitchBlackScreen& other)
        : engine::Behaviour(other),
          _image(other._image),
          _duration(other._duration),
          _fadeIn(other._fadeIn),
          _fadeOut(other._fadeOut) {}
    HUSH_CLONABLE(SwitchBlackScreen)
    void OnCloned(const engine::CloneMap& map) override;

    void Enable();
    void Disable();

    static void Describe(engine::Fields<SwitchBlackScreen>& f) {
        f.Ref("_image", &SwitchBlackScreen::_image)
            .Field("_duration", &SwitchBlackScreen::_duration)
            .Field("_fadeIn", &SwitchBlackScreen::_fadeIn)
            .Field("_fadeOut", &SwitchBlackScreen::_fadeOut);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Image& Image() const;
    void FadeTo(float alpha);

    engine::Ref<engine::Image> _image;
    float _duration = 0;
    float _fadeIn = 1;
    float _fadeOut = 0;
    std::unique_ptr<ScreenFade> _fade;  // made in Awake
};

}  // namespace MainGame::Animations
