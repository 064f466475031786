#pragma once
// A toggle: an on/off switch. onValueChanged reports each change of isOn, never a set to the same value.
//
// Content ("type": "Toggle"): "isOn" (true).

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

class Toggle : public Behaviour {
public:
    Toggle() = default;
    // A copy has the state, not the subscribers.
    Toggle(const Toggle& other) : Behaviour(other), _isOn(other._isOn) {}
    HUSH_CLONABLE(Toggle)

    // Raised with the new state after it changed.
    Event<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return _isOn; }
    void SetIsOn(bool isOn) {
        if (_isOn == isOn) return;
        _isOn = isOn;
        onValueChanged.Invoke(_isOn);
    }
    // Showing a stored setting: no event.
    void SetIsOnWithoutNotify(bool isOn) { _isOn = isOn; }

    static void Describe(Fields<Toggle>& f) { f.Field("isOn", &Toggle::_isOn); }

private:
    bool _isOn = true;
};

}  // namespace engine
