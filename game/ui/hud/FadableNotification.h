#pragma once
// A notification image that shows itself for a while and hides again: Show fades it in, keeps it
// _visibleTime seconds (scaled game time) and fades it out; it takes pointer hits while IsActive. A newer
// Show or a Hide ends a pending run, which never fades again. It starts hidden, at _fadeOut.
//
// Content ("type": "FadableNotification"): "_image", "_duration" (seconds of one fade, 0.2), "_fadeIn"
// (alpha when shown, 1), "_fadeOut" (alpha when hidden, 0), "_visibleTime" (seconds shown, 1).

#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/content/Fields.h"
#include "engine/content/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game/core/animation/ScreenFade.h"

namespace MainGame::UI {

class FadableNotification : public engine::Behaviour {
public:
    FadableNotification() = default;
    FadableNotification(engine::Image& image, float duration, float fadeIn, float fadeOut, float visibleTime)
        : _image(image), _duration(duration), _fadeIn(fadeIn), _fadeOut(fadeOut), _visibleTime(visibleTime) {}
    // A copy has the settings; it builds its own fade and token when it is created.
    FadableNotification(const FadableNotification& other)
        : engine::Behaviour(other),
          _image(other._image),
          _duration(other._duration),
          _fadeIn(other._fadeIn),
          _fadeOut(other._fadeOut),
          _visibleTime(other._visibleTime) {}
    HUSH_CLONABLE(FadableNotification)
    void OnCloned(const engine::CloneMap& map) override;

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsDisposed() const { return _isDisposed; }

    // Completes when the run ends: hidden again, or cut short by a newer Show, a Hide or the object's end.
    engine::Task<> Show();
    void Hide();
    void SetSprite(engine::Sprite sprite);
    // Stops a running fade where it is; Show and Hide do nothing from now on.
    void Dispose();

    static void Describe(engine::Fields<FadableNotification>& f) {
        f.Ref("_image", &FadableNotification::_image)
            .Field("_duration", &FadableNotification::_duration)
            .Field("_fadeIn", &FadableNotification::_fadeIn)
            .Field("_fadeOut", &FadableNotification::_fadeOut)
            .Field("_visibleTime", &FadableNotification::_visibleTime);
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] engine::Image& Image() const;
    void SetActive(bool active);

    engine::Ref<engine::Image> _image;
    float _duration = 0.2f;
    float _fadeIn = 1;
    float _fadeOut = 0;
    float _visibleTime = 1;
    std::unique_ptr<engine::CancellationTokenSource> _token =
        std::make_unique<engine::CancellationTokenSource>();
    std::unique_ptr<Animations::ScreenFade> _fade;  // made in Awake
    bool _isDisposed = false;
    bool _isActive = false;
};

}  // namespace MainGame::UI
