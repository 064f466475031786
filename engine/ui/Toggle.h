#pragma once
// A toggle: an on/off switch. onValueChanged reports each change of isOn, never a set to the same value.
// A click (PointerInput.h) flips it while it is interactable (Selectable.h).
//
// A toggle group keeps at most one of its enabled toggles on: one turning on turns the others off. Unless
// the group allows switching off, the last toggle on stays on when asked to go off (a click on it does
// nothing), so a row of choices always shows one. A toggle belongs to the group while both are enabled.
//
// Content: "Toggle": "isOn" (true), "group" (a ref to a ToggleGroup); "ToggleGroup": "allowSwitchOff"
// (false).

#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    ToggleGroup() = default;
    // A copy has the setting; its toggles join it as they are enabled.
    ToggleGroup(const ToggleGroup& other) : Behaviour(other), _allowSwitchOff(other._allowSwitchOff) {}
    HUSH_CLONABLE(ToggleGroup)

    [[nodiscard]] bool allowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    [[nodiscard]] bool AnyTogglesOn() const;
    // The enabled toggles of the group, in the order they joined.
    [[nodiscard]] std::vector<Toggle*> Toggles() const;

    static void Describe(Fields<ToggleGroup>& f) { f.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff); }

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    // `toggle` turned on: the others go off.
    void NotifyToggleOn(const Toggle& toggle, bool notify);

    // Its toggles with their lives: a Ref would need Toggle complete here.
    struct Member {
        Toggle* toggle;
        std::shared_ptr<const ObjectLife> life;
    };

    bool _allowSwitchOff = false;
    std::vector<Member> _toggles;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Toggle() = default;
    // A copy has the state and group, not the subscribers.
    Toggle(const Toggle& other) : Selectable(other), _isOn(other._isOn), _group(other._group) {}
    HUSH_CLONABLE(Toggle)
    void OnCloned(const CloneMap& map) override;

    // Raised with the new state after it changed.
    Event<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    // Showing a stored setting: no event (the group's other toggles still go off, silently too).
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    [[nodiscard]] ToggleGroup* group() const { return _group.Get(); }
    // Leaves the old group and joins `group` (null: none). Joining turns this toggle off when the group
    // already has one on.
    void SetGroup(ToggleGroup* group);

    // Flips the toggle while it is active, enabled and interactable.
    void OnPointerClick() override;

    static void Describe(Fields<Toggle>& f) {
        f.Base<Selectable>().Field("isOn", &Toggle::_isOn).Ref("group", &Toggle::_group);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void Set(bool isOn, bool notify);

    bool _isOn = true;
    Ref<ToggleGroup> _group;
};

}  // namespace engine
