#pragma once
// A slider that also reports when the player lets go of it: settings are applied once, on release, not on
// every step of a drag.
//
// Content ("type": "SliderExtension"): the fields of "Slider".

#include "engine/core/Event.h"
#include "engine/ui/Slider.h"

namespace MainGame::UI {

class SliderExtension final : public engine::Slider {
public:
    SliderExtension() = default;
    SliderExtension(const SliderExtension& other) : engine::Slider(other) {}
    HUSH_CLONABLE(SliderExtension)

    // Raised after the slider has handled the pointer's release.
    engine::Event<> OnChangingEnd;

    static void Describe(engine::Fields<SliderExtension>& f) { f.Base<engine::Slider>(); }

protected:
    void OnPointerUp() override { OnChangingEnd.Invoke(); }
};

}  // namespace MainGame::UI
