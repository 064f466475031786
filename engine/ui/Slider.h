#pragma once
// A slider: a value between minValue and maxValue that the player drags. The value is kept inside the range
// as it is set (and when the range changes); onValueChanged reports each change of it, whoever made it.
// The pointer's press and release reach it through PointerDown/PointerUp (the input layer, or a test), and
// only while it is active, enabled and interactable; a derived slider reacts to them through
// OnPointerDown/OnPointerUp.
//
// Content ("type": "Slider"): "minValue" (0), "maxValue" (1), "value" (0).

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Slider : public Selectable {
public:
    Slider() = default;
    // A copy has the range and value, not the subscribers.
    Slider(const Slider& other);
    HUSH_CLONABLE(Slider)

    // Raised with the new value after it changed.
    Event<float> onValueChanged;

    [[nodiscard]] float minValue() const { return _minValue; }
    [[nodiscard]] float maxValue() const { return _maxValue; }
    [[nodiscard]] float value() const;
    // Each clamps the value into the (new) range, reporting when that changed it. A minimum above the
    // maximum makes the range the single point at the maximum.
    void SetMinValue(float minValue);
    void SetMaxValue(float maxValue);
    void SetValue(float value);
    // Sets the value (clamped) without raising onValueChanged: showing a stored setting.
    void SetValueWithoutNotify(float value);

    // The pointer pressing and releasing the slider. A release without a press does nothing.
    void PointerDown();
    void PointerUp();
    [[nodiscard]] bool isPressed() const { return _pressed; }

    static void Describe(Fields<Slider>& f) {
        f.Base<Selectable>()
            .Field("minValue", &Slider::_minValue)
            .Field("maxValue", &Slider::_maxValue)
            .Field("value", &Slider::_value);
    }

protected:
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    void OnDisable() override { _pressed = false; }

private:
    [[nodiscard]] float Clamped(float value) const;
    // Stores `value` clamped; reports it when it differs from `before`, the value shown until now.
    void Apply(float value, float before, bool notify);

    float _minValue = 0;
    float _maxValue = 1;
    float _value = 0;
    bool _pressed = false;
};

}  // namespace engine
