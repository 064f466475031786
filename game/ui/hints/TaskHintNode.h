#pragma once
// One task: its sub-tasks in order, and which of them is current.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/RecordFields.h"
#include "game/ui/hints/TaskData.h"
#include "game/ui/hints/TaskHint.h"

namespace MainGame::Hints {

// One saved sub-task of "CurrentTask".
struct TasksSerializedData {
    std::string Id;
    bool Completed = false;

    static void Describe(engine::RecordFields<TasksSerializedData>& f) {
        f.Field("Id", &TasksSerializedData::Id).Field("Completed", &TasksSerializedData::Completed);
    }
};

class TaskHintNode {
public:
    using SavedTasks = std::unordered_map<std::string, TasksSerializedData>;

    // A new task: every sub-task open, the first current. A task without sub-tasks has nothing left to do and
    // starts completed.
    TaskHintNode(const TaskHintFactory& factory, std::shared_ptr<const TaskData> taskData);
    // A restored task: each sub-task takes its saved state; one without a saved entry is logged and left out.
    TaskHintNode(const TaskHintFactory& factory, std::shared_ptr<const TaskData> taskData,
                 const SavedTasks& saved);

    engine::Event<> OnCompleted;
    engine::Event<> OnSubTaskChanged;

    [[nodiscard]] bool Completed() const { return _completed; }
    [[nodiscard]] const std::string& Name() const { return _taskData->TaskName; }
    // 0 for a task without sub-tasks.
    [[nodiscard]] int CurrentTaskIndex() const { return _currentTaskIndex; }
    // None when the task has no sub-tasks.
    [[nodiscard]] std::shared_ptr<ITaskHint> GetCurrentTask() const;
    [[nodiscard]] const std::vector<std::shared_ptr<ITaskHint>>& Tasks() const { return _tasks; }

    void OnItemPlacedToWorkbench(const Items::Item& item);
    void OnBlueprintAddedToWorkbench(const Items::BlueprintConfig& blueprint);
    void OnHintDone();

private:
    void UpdateIndex();

    std::shared_ptr<const TaskData> _taskData;
    std::vector<std::shared_ptr<ITaskHint>> _tasks;
    int _currentTaskIndex = 0;
    bool _completed = false;
};

}  // namespace MainGame::Hints
