/*
 * Tracks progress through one task by passing workbench and hint events to all its sub-tasks, not
 * just the current one, and then looking for the first still open. Each handler ends in
 * UpdateIndex, which moves the index and raises OnSubTaskChanged or OnCompleted. TasksSequence
 * builds these nodes and listens to both events.
 */
#include "game/ui/hints/TaskHintNode.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace MainGame::Hints {

TaskHintNode::TaskHintNode(const TaskHintFactory& factory, std::shared_ptr<const TaskData> taskData)
    : _taskData(std::move(taskData)) {
    for (auto& element : _taskData->GetTasks()) _tasks.push_back(factory.Create(element, false));
    _completed = _tasks.empty();
}

TaskHintNode::TaskHintNode(const TaskHintFactory& factory, std::shared_ptr<const TaskData> taskData,
                           const SavedTasks& saved)
    : _taskData(std::move(taskData)) {
    for (auto& element : _taskData->GetTasks()) {
        // Saved state is matched by id while the config sets the order: with b unsaved among a, b
        // and c, the node holds a and c, and c gets index 1.
        auto found = saved.find(element->Id);
        if (found == saved.end()) {
            engine::Log::Error("Something went wrong, no task with if " + element->Id);
            continue;
        }
        _tasks.push_back(factory.Create(element, found->second.Completed));
    }
    // Nobody can be subscribed during construction, so an event raised here goes unheard and the
    // owner reads Completed afterwards.
    UpdateIndex();
}

std::shared_ptr<ITaskHint> TaskHintNode::GetCurrentTask() const {
    if (_currentTaskIndex < 0 || _currentTaskIndex >= static_cast<int>(_tasks.size())) return nullptr;
    return _tasks[_currentTaskIndex];
}

void TaskHintNode::OnItemPlacedToWorkbench(const Items::Item& item) {
    for (auto& task : _tasks) task->OnItemPlacedToWorkbench(item);
    UpdateIndex();
}

void TaskHintNode::OnBlueprintAddedToWorkbench(const Items::BlueprintConfig& blueprint) {
    for (auto& task : _tasks) task->OnBlueprintAddedToWorkbench(blueprint);
    UpdateIndex();
}

void TaskHintNode::OnHintDone() {
    for (auto& task : _tasks) task->OnHintDone();
    UpdateIndex();
}

void TaskHintNode::UpdateIndex() {
    int open = -1;
    for (int i = 0; i < static_cast<int>(_tasks.size()); ++i) {
        if (!_tasks[i]->Completed()) {
            open = i;
            break;
        }
    }
    if (open < 0) {
        // The last sub-task stays current; a task without any keeps index 0.
        _currentTaskIndex = std::max(0, static_cast<int>(_tasks.size()) - 1);
        _completed = true;
        OnCompleted.Invoke();
        return;
    }
    // With three sub-tasks and the first two done, open is 2 and the index jumps there with one
    // event. Finishing only the second leaves open at 0, and nothing is raised.
    if (open == _currentTaskIndex && !_completed) return;
    _currentTaskIndex = open;
    _completed = false;
    OnSubTaskChanged.Invoke();
}

}  // namespace MainGame::Hints
