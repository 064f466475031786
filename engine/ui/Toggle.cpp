/*
 * Switches toggles and keeps a group's choice exclusive. Toggles join their group's list when
 * enabled and leave it when disabled; Set asks the group whether a switch-off is allowed, and
 * after a switch-on has it turn the others off. Each list entry pairs the toggle with a shared
 * life record, which tells whether the pointer may still be used.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/scene/Instantiate.h"
#include "engine/scene/UiRevision.h"

namespace engine {

void Toggle::OnCloned(const CloneMap& map) {
    map.Remap(_group);
}

void Toggle::Set(bool isOn, bool notify) {
    if (_isOn == isOn) return;
    // While the toggle or its group is inactive or disabled, the group is treated as absent: the
    // toggle may go off freely and turns no others off.
    ToggleGroup* group = isActiveAndEnabled() ? _group.Get() : nullptr;
    if (group && !group->isActiveAndEnabled()) group = nullptr;
    if (!isOn && group && !group->allowSwitchOff()) {
        const auto toggles = group->Toggles();
        const bool othersOn = std::any_of(toggles.begin(), toggles.end(),
                                          [&](const Toggle* t) { return t != this && t->_isOn; });
        if (!othersOn) return;
    }
    // Stored before the group is notified, so listeners of the toggles going off already see this
    // one on.
    _isOn = isOn;
    UiRevision::Touch();
    // Others go off before this one reports, so a listener sees the row as it now is.
    if (isOn && group) group->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // The old group must be left before the reference is overwritten, or its list would keep this
    // toggle.
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    _group = group;
    if (group && isActiveAndEnabled()) group->Register(*this);
}

void Toggle::OnPointerClick() {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    if (ToggleGroup* group = _group.Get()) group->Register(*this);
}

void Toggle::OnDisable() {
    if (ToggleGroup* group = _group.Get()) group->Unregister(*this);
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto toggles = Toggles();
    return std::any_of(toggles.begin(), toggles.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> toggles;
    for (const auto& member : _toggles) {
        if (member.life->alive) toggles.push_back(member.toggle);
    }
    return toggles;
}

void ToggleGroup::Register(Toggle& toggle) {
    // Besides preventing a double entry, this keeps AnyTogglesOn below from counting the toggle
    // itself, which would turn it off when it registers again.
    Unregister(toggle);
    // A second toggle on in a group that keeps one: the newcomer gives way.
    if (toggle._isOn && AnyTogglesOn()) {
        // Written directly rather than through Set, so onValueChanged is not raised.
        toggle._isOn = false;
        UiRevision::Touch();
    }
    _toggles.push_back({&toggle, toggle.Life()});
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    // Entries of toggles no longer alive are dropped along the way.
    std::erase_if(_toggles, [&](const Member& m) { return !m.life->alive || m.toggle == &toggle; });
}

void ToggleGroup::NotifyToggleOn(const Toggle& toggle, bool notify) {
    for (Toggle* other : Toggles()) {
        if (other == &toggle || !other->_isOn) continue;
        other->_isOn = false;
        UiRevision::Touch();
        if (notify) other->onValueChanged.Invoke(false);
    }
}

}  // namespace engine
