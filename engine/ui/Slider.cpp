/*
 * Keeps a slider's value inside its range and tracks the pointer's press. Each setter takes the
 * value shown before the change and passes it to Apply, which clamps, stores and, if asked,
 * reports.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/UiRevision.h"

namespace engine {

Slider::Slider(const Slider& other)
    : Selectable(other), _minValue(other._minValue), _maxValue(other._maxValue), _value(other._value) {}

float Slider::Clamped(float value) const {
    // std::clamp needs its low bound no higher than its high one. With a minimum of 5 and a
    // maximum of 3, low becomes 3 and every value reads as 3.
    const float low = std::min(_minValue, _maxValue);
    if (std::isnan(value)) return low;
    return std::clamp(value, low, _maxValue);
}

// Content may hold a value outside the range; it reads as clamped.
float Slider::value() const {
    return Clamped(_value);
}

void Slider::Apply(float value, float before, bool notify) {
    UiRevision::Set(_value, Clamped(value));
    if (notify && _value != before) onValueChanged.Invoke(_value);
}

void Slider::SetMinValue(float minValue) {
    const float before = value();
    _minValue = minValue;
    Apply(before, before, true);
}

void Slider::SetMaxValue(float maxValue) {
    // Read before the range moves, since value() clamps with the current limits. A value of 8 in
    // 0..10 becomes 5 when the maximum drops to 5, and that is reported.
    const float before = value();
    _maxValue = maxValue;
    Apply(before, before, true);
}

void Slider::SetValue(float value) {
    Apply(value, this->value(), true);
}

void Slider::SetValueWithoutNotify(float value) {
    Apply(value, this->value(), false);
}

void Slider::PointerDown() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    _pressed = true;
    OnPointerDown();
}

void Slider::PointerUp() {
    // Interactability is not checked here, so a press still ends if the slider stopped being
    // interactable meanwhile.
    if (!_pressed || !isActiveAndEnabled()) return;
    _pressed = false;
    OnPointerUp();
}

}  // namespace engine
