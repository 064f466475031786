/*
 * Relays toggle changes as the table's tab events while the component is enabled, and keeps the
 * single current hint. A selection goes through TrySelect, which turns the hint's tab on and then
 * hands over to Select, the one place that changes _currentHint. The three tab toggles and the
 * scroll views are optional: a missing one is skipped.
 */
#include "game/ui/hints/HintsTable.h"

#include "engine/ui/LayoutGroup.h"
#include "game/core/extensions/RenderExtensions.h"

namespace MainGame::Hints {

void HintsTable::OnCloned(const engine::CloneMap& map) {
    map.Remap(_itemsParent);
    map.Remap(_tasksParent);
    map.Remap(_scrollItems);
    map.Remap(_scrollTasks);
    map.Remap(_items);
    map.Remap(_tasks);
    map.Remap(_currentTasks);
}

// Each call appends subscriptions, so it relies on OnDisable having emptied the list; otherwise a
// second enable would raise each event twice.
void HintsTable::OnEnable() {
    auto tab = [this](engine::Toggle* toggle, HintsTab which) {
        if (toggle)
            _subscriptions.push_back(toggle->onValueChanged.Connect([this, which](bool on) {
                // A toggle also reports being turned off; without this test, a switch from Items
                // to Tasks could raise the event for both tabs.
                if (on) OnTabChanged.Invoke(which);
            }));
    };
    tab(_items.Get(), HintsTab::Items);
    tab(_tasks.Get(), HintsTab::Tasks);
    if (auto* current = _currentTasks.Get())
        _subscriptions.push_back(current->onValueChanged.Connect([this](bool on) {
            if (on) OnCurrentTaskOpened.Invoke();
        }));
}

void HintsTable::OnDisable() {
    _subscriptions.clear();
}

bool HintsTable::TrySelect(const std::shared_ptr<Hint>& hint) {
    if (!hint) return false;
    // The tab turns on before the hint is checked, so it switches even when the result is false.
    // Should a listener of OnTabChanged select another hint meanwhile, the Select below runs later
    // and wins.
    ShowTab(TabToggle(hint->Tab()));
    // The current hint passes even when it can no longer be shown, so selecting it again succeeds.
    if (hint == _currentHint || hint->CanBeShown()) {
        Select(hint);
        return true;
    }
    Clear();
    return false;
}

void HintsTable::Select(const std::shared_ptr<Hint>& hint) {
    // Deselecting comes first because both may be the same hint: in the reverse order, a
    // reselected icon would end up deselected.
    if (_currentHint) _currentHint->Deselect();
    _currentHint = hint;
    if (_currentHint) _currentHint->Select();
}

bool HintsTable::TryUpdateSelected() {
    if (!_currentHint || !_currentHint->CanBeShown()) return false;
    Select(_currentHint);
    return true;
}

void HintsTable::ScrollTo(const Hint& hint) {
    const bool items = hint.Tab() == HintsTab::Items;
    // The layout is rebuilt first so that the scroll position applies to up-to-date row sizes.
    if (auto* parent = items ? _itemsParent.Get() : _tasksParent.Get())
        engine::UI::ForceRebuildLayout(parent->gameObject());
    auto* scroll = items ? _scrollItems.Get() : _scrollTasks.Get();
    if (!scroll) return;
    scroll->SetVerticalNormalizedPosition(Extensions::Render::RenderExtensions::VerticalPositionOf(
        hint.SiblingIndex(), scroll->contentChildCount()));
}

void HintsTable::ShowTab(engine::Toggle* toggle) {
    if (toggle) toggle->SetIsOn(true);
}

engine::Toggle* HintsTable::TabToggle(HintsTab tab) const {
    // Any value other than Tasks gets the Items toggle.
    return tab == HintsTab::Tasks ? _tasks.Get() : _items.Get();
}

}  // namespace MainGame::Hints
