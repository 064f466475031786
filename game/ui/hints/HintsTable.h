#pragma once
// The hints page's controller, as far as the hint icons need it: the two icon tabs and the current-task
// tab, the selected hint and its icon, scrolling a tab to a hint, the page's opening and the current task
// it shows. The page's parts (description, scene, links) and the task view are built over this.
//
// Content ("type": "HintsTable"): "_itemsParent", "_tasksParent" (the icon containers of the two tabs),
// "_scrollItems", "_scrollTasks" (their ScrollRects), "_items", "_tasks", "_currentTasks" (the tab Toggles).

#include <memory>
#include <optional>

#include "engine/content/Fields.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/ui/hints/Hint.h"
#include "game/ui/hints/HintData.h"
#include "game/ui/hints/TasksSequence.h"

namespace MainGame::Hints {

class HintsTable : public engine::Behaviour {
public:
    HintsTable() = default;
    // A copy has the settings, not the listeners or the selection.
    HintsTable(const HintsTable& other)
        : engine::Behaviour(other),
          _itemsParent(other._itemsParent),
          _tasksParent(other._tasksParent),
          _scrollItems(other._scrollItems),
          _scrollTasks(other._scrollTasks),
          _items(other._items),
          _tasks(other._tasks),
          _currentTasks(other._currentTasks) {}
    HUSH_CLONABLE(HintsTable)
    void OnCloned(const engine::CloneMap& map) override;

    // A tab toggle turned on.
    engine::Event<HintsTab> OnTabChanged;
    engine::Event<const Data::Hints::HintData&> OnLinkClicked;
    engine::Event<> OnOpened;
    engine::Event<> OnCurrentTaskOpened;

    [[nodiscard]] engine::Transform* ItemsParent() const { return _itemsParent.Get(); }
    [[nodiscard]] engine::Transform* TasksParent() const { return _tasksParent.Get(); }
    // None until the first selection.
    [[nodiscard]] const std::shared_ptr<Hint>& CurrentHint() const { return _currentHint; }
    // The task last handed over, none before.
    [[nodiscard]] const std::optional<CurrentTaskData>& CurrentTask() const { return _currentTask; }

    // Turns on the hint's tab and selects it when it is the current one or can be shown; otherwise clears
    // the parts, keeps the current hint and is false. No hint: false.
    bool TrySelect(const std::shared_ptr<Hint>& hint);
    // Moves the selection look from the current hint's icon to this one's and makes it current.
    void Select(const std::shared_ptr<Hint>& hint);
    // Selects the current hint again while it can be shown.
    bool TryUpdateSelected();
    // Lays the tab out, then scrolls it so that the hint's row shows.
    void ScrollTo(const Hint& hint);
    void ShowCurrentTasksTab() { ShowTab(_currentTasks.Get()); }
    // Null does nothing.
    void ShowTab(engine::Toggle* toggle);
    // Empties the parts; the current hint stays.
    void Clear() {}
    // The page changer calls it when the page opens.
    void OnWindowOpened() { OnOpened.Invoke(); }
    void UpdateCurrentTask(const CurrentTaskData& data) { _currentTask = data; }
    // The scene's links part and task view report their clicks here.
    void LinkClicked(const Data::Hints::HintData& hint) { OnLinkClicked.Invoke(hint); }

    static void Describe(engine::Fields<HintsTable>& f) {
        f.Ref("_itemsParent", &HintsTable::_itemsParent)
            .Ref("_tasksParent", &HintsTable::_tasksParent)
            .Ref("_scrollItems", &HintsTable::_scrollItems)
            .Ref("_scrollTasks", &HintsTable::_scrollTasks)
            .Ref("_items", &HintsTable::_items)
            .Ref("_tasks", &HintsTable::_tasks)
            .Ref("_currentTasks", &HintsTable::_currentTasks);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    [[nodiscard]] engine::Toggle* TabToggle(HintsTab tab) const;

    engine::Ref<engine::Transform> _itemsParent;
    engine::Ref<engine::Transform> _tasksParent;
    engine::Ref<engine::ScrollRect> _scrollItems;
    engine::Ref<engine::ScrollRect> _scrollTasks;
    engine::Ref<engine::Toggle> _items;
    engine::Ref<engine::Toggle> _tasks;
    engine::Ref<engine::Toggle> _currentTasks;
    std::shared_ptr<Hint> _currentHint;
    std::optional<CurrentTaskData> _currentTask;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace MainGame::Hints
