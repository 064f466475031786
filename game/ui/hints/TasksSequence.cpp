/*
 * Runs the whole task list: it builds one TaskHintNode per config, fresh or from saved records,
 * and forwards workbench and hint events to all of them. Nodes answer through their own events,
 * and only those of the current node close the opened task and raise OnTaskChanged. Rebuilding
 * raises no OnTaskChanged, so whoever loads or clears reads the new state with GetCurrentTask.
 */
#include "game/ui/hints/TasksSequence.h"

#include <algorithm>

#include "game/save/JsonSerialize.h"
#include "game/save/Wrapper.h"

namespace MainGame::Hints {

using Serialization::JsonSerialize;
using Serialization::Wrapper;
using Records = Wrapper<std::vector<TasksSerializedData>>;

TasksSequence::TasksSequence(std::shared_ptr<const TaskHintFactory> factory,
                             std::shared_ptr<HintsSystem> hintsSystem,
                             std::vector<std::shared_ptr<const TaskData>> configs)
    : _factory(std::move(factory)), _hintsSystem(std::move(hintsSystem)), _configs(std::move(configs)) {
    _hintDone = _hintsSystem->OnHintDone.Connect([this](IHintState&) { OnHintDone(); });
}

void TasksSequence::Dispose() {
    RemoveNodes();
    _hintDone.Reset();
}

std::string TasksSequence::GetSerializedData() {
    Records records;
    for (const auto& node : _tasks) {
        // The records form one flat list without task boundaries: tasks with two and one sub-tasks
        // give three records. Loading tells them apart by id alone, so ids have to be unique
        // across all tasks.
        for (const auto& task : node->Tasks())
            records.Data.push_back(TasksSerializedData{task->Id(), task->Completed()});
    }
    return JsonSerialize::Serialize(records);
}

bool TasksSequence::TryDeserialize(const std::optional<std::string>& json) {
    if (!json || json->empty()) return false;
    // A missing "Data" and a null one both leave the optional empty.
    const auto records =
        JsonSerialize::Deserialize<Wrapper<std::optional<std::vector<TasksSerializedData>>>>(json);
    // Up to here nothing has been touched, so a false result leaves the present tasks as they
    // were.
    if (!records.Data) return false;

    RemoveNodes();
    TaskHintNode::SavedTasks saved;
    // A repeated id keeps its last record.
    for (const auto& record : *records.Data) saved[record.Id] = record;
    for (const auto& config : _configs) AddNode(std::make_shared<TaskHintNode>(*_factory, config, saved));
    // The nodes settled their own state before AddNode connected to them, so the task index has to
    // be worked out here. Whether the current task was opened is not changed by a load.
    UpdateIndex();
    return true;
}

void TasksSequence::Clear() {
    RemoveNodes();
    for (const auto& config : _configs) AddNode(std::make_shared<TaskHintNode>(*_factory, config));
    // The first task, unless it has no sub-tasks to show.
    UpdateIndex();
}

void TasksSequence::AddNode(std::shared_ptr<TaskHintNode> node) {
    // The handlers hold a plain pointer; a shared one stored in the node's own event would keep
    // the node alive through itself. RemoveNodes drops the subscriptions before the nodes, so the
    // pointer stays valid for as long as it can be used.
    TaskHintNode* raw = node.get();
    _nodeSubscriptions.push_back(node->OnCompleted.Connect([this, raw] { OnTaskNodeCompleted(*raw); }));
    _nodeSubscriptions.push_back(node->OnSubTaskChanged.Connect([this, raw] { OnSubTaskCompleted(*raw); }));
    _tasks.push_back(std::move(node));
}

void TasksSequence::RemoveNodes() {
    _nodeSubscriptions.clear();
    _tasks.clear();
}

void TasksSequence::UpdateIndex() {
    for (int i = 0; i < static_cast<int>(_tasks.size()); ++i) {
        if (!_tasks[i]->Completed()) {
            _currentTaskIndex = i;
            return;
        }
    }
    _currentTaskIndex = std::max(0, static_cast<int>(_tasks.size()) - 1);
}

// Nodes are compared by address. Later tasks can advance early, and a finished node raises
// OnCompleted again on later events; neither may close the task on display.
bool TasksSequence::IsCurrent(const TaskHintNode& node) const {
    return _currentTaskIndex >= 0 && _currentTaskIndex < static_cast<int>(_tasks.size()) &&
           _tasks[_currentTaskIndex].get() == &node;
}

void TasksSequence::OnSubTaskCompleted(const TaskHintNode& node) {
    if (!IsCurrent(node)) return;
    _currentTaskOpened = false;
    OnTaskChanged.Invoke();
}

void TasksSequence::OnTaskNodeCompleted(const TaskHintNode& node) {
    if (!IsCurrent(node)) return;
    _currentTaskOpened = false;
    // The index moves before listeners are told, so GetCurrentTask already gives them the next
    // task. If the second of three tasks was finished early, completing the first moves the index
    // from 0 to 2.
    UpdateIndex();
    OnTaskChanged.Invoke();
}

void TasksSequence::OnItemPlacedToWorkbench(const Items::Item* item) {
    if (!item) return;
    // The copied shared pointers keep the nodes alive even if a listener makes RemoveNodes clear
    // the list during the walk.
    const auto tasks = _tasks;
    for (const auto& node : tasks) node->OnItemPlacedToWorkbench(*item);
}

void TasksSequence::OnBlueprintAddedToWorkbench(const Items::BlueprintConfig& blueprint) {
    // A node may be replaced by a load inside a notification; walk a copy.
    const auto tasks = _tasks;
    for (const auto& node : tasks) node->OnBlueprintAddedToWorkbench(blueprint);
}

void TasksSequence::OnHintDone() {
    const auto tasks = _tasks;
    for (const auto& node : tasks) node->OnHintDone();
}

void TasksSequence::OpenCurrentTask() {
    _currentTaskOpened = true;
    OnTaskChanged.Invoke();
}

CurrentTaskData TasksSequence::GetCurrentTask() const {
    CurrentTaskData data;
    data.Opened = _currentTaskOpened;
    if (_tasks.empty()) {
        data.AllTasksCompleted = true;
        return data;
    }
    // The index needs no range check: UpdateIndex follows every rebuild, and the empty list has
    // returned above.
    const auto& node = _tasks[_currentTaskIndex];
    if (auto task = node->GetCurrentTask()) data.LinkTo = task->LinkTo();
    data.Name = node->Name();
    // UpdateIndex reaches the last task only when the earlier ones are complete, so checking the
    // last node is enough.
    data.AllTasksCompleted = _currentTaskIndex == static_cast<int>(_tasks.size()) - 1 && node->Completed();
    return data;
}

}  // namespace MainGame::Hints
