#pragma once
// The ordered task list that tells the player what to do next; the first unfinished sub-task of the first
// unfinished task is the current one. Saved with the progress as "CurrentTask".

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Lifecycle.h"
#include "game/items/BlueprintConfig.h"
#include "game/items/Item.h"
#include "game/save/Serializers.h"
#include "game/ui/ads/AdsVisualizer.h"
#include "game/ui/hints/HintsSystem.h"
#include "game/ui/hints/TaskData.h"
#include "game/ui/hints/TaskHint.h"
#include "game/ui/hints/TaskHintNode.h"

namespace MainGame::Hints {

// What the hints page shows of the current task.
struct CurrentTaskData {
    // The hint that helps with the current sub-task; none when the task has no sub-task.
    std::shared_ptr<const Data::Hints::HintData> LinkTo;
    // The localization term of the task's name.
    std::string Name;
    bool Opened = false;
    bool AllTasksCompleted = false;
};

class TasksSequence final : public Serialization::IProgressSerializer, public engine::IDisposable {
public:
    // The rewarded ad's reward for the current task: opens it.
    class OpenTaskReward final : public Ads::IRewarding {
    public:
        explicit OpenTaskReward(std::shared_ptr<TasksSequence> tasksSequence)
            : _tasksSequence(std::move(tasksSequence)) {}
        void GetReward() override { _tasksSequence->OpenCurrentTask(); }

    private:
        std::shared_ptr<TasksSequence> _tasksSequence;
    };

    TasksSequence(std::shared_ptr<const TaskHintFactory> factory, std::shared_ptr<HintsSystem> hintsSystem,
                  std::vector<std::shared_ptr<const TaskData>> configs);

    [[nodiscard]] std::string Id() const override { return "CurrentTask"; }
    // Every sub-task of every task, in order.
    std::string GetSerializedData() override;
    // False for a missing or empty text or one without "Data"; otherwise the tasks are rebuilt from it.
    bool TryDeserialize(const std::optional<std::string>& json) override;
    // New tasks, the first with sub-tasks current; whether the current task was opened is kept.
    void Clear() override;
    void Dispose() override;

    // No item (the basket was emptied) is ignored.
    void OnItemPlacedToWorkbench(const Items::Item* item);
    void OnBlueprintAddedToWorkbench(const Items::BlueprintConfig& blueprint);
    void OnHintDone();
    void OpenCurrentTask();

    // The current sub-task of the current task. With no tasks at all, or a current task without sub-tasks,
    // there is no link, and with no tasks everything counts as completed.
    [[nodiscard]] CurrentTaskData GetCurrentTask() const;

    [[nodiscard]] bool CurrentTaskOpened() const { return _currentTaskOpened; }
    // 0 when there are no tasks.
    [[nodiscard]] int CurrentTaskIndex() const { return _currentTaskIndex; }
    [[nodiscard]] const std::vector<std::shared_ptr<TaskHintNode>>& Tasks() const { return _tasks; }

    engine::Event<> OnTaskChanged;

private:
    void AddNode(std::shared_ptr<TaskHintNode> node);
    void RemoveNodes();
    void UpdateIndex();
    void OnSubTaskCompleted(const TaskHintNode& node);
    void OnTaskNodeCompleted(const TaskHintNode& node);
    [[nodiscard]] bool IsCurrent(const TaskHintNode& node) const;

    std::shared_ptr<const TaskHintFactory> _factory;
    std::shared_ptr<HintsSystem> _hintsSystem;
    std::vector<std::shared_ptr<const TaskData>> _configs;
    engine::Subscription _hintDone;
    std::vector<std::shared_ptr<TaskHintNode>> _tasks;
    std::vector<engine::Subscription> _nodeSubscriptions;
    int _currentTaskIndex = 0;
    bool _currentTaskOpened = false;
};

}  // namespace MainGame::Hints
