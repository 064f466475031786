/*
 * Keeps a chosen index and the caption showing its option in step. Both public setters go through
 * Set, which clamps, stores, refreshes the caption and only then raises the event, so subscribers
 * find the new state in place.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/UiRevision.h"

namespace engine {

void Dropdown::OnCloned(const CloneMap& map) {
    map.Remap(_captionText);
}

int Dropdown::Clamped(int value) const {
    // Without options the upper bound would be -1, below the lower one, which std::clamp does not
    // allow. With three options, 7 gives 2.
    if (_options.empty()) return 0;
    return std::clamp(value, 0, static_cast<int>(_options.size()) - 1);
}

int Dropdown::value() const {
    return Clamped(_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    _value = Clamped(_value);
    UiRevision::Touch();
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    if (_options.empty()) return;
    // Read through value(), so a stored 5 with two options counts as 1, and setting 1 reports
    // nothing.
    const int before = this->value();
    UiRevision::Set(_value, Clamped(value));
    RefreshShownValue();
    if (notify && _value != before) onValueChanged.Invoke(_value);
}

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::RefreshShownValue() {
    Text* caption = _captionText.Get();
    if (!caption) return;
    caption->SetText(_options.empty() ? std::string() : _options[static_cast<std::size_t>(value())]);
}

void Dropdown::SetCaptionText(Text* caption) {
    _captionText = caption;
    RefreshShownValue();
}

}  // namespace engine
