#pragma once
// The designers' task list: each task is an ordered list of sub-tasks.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/json/Enums.h"
#include "game/items/BlueprintConfig.h"
#include "game/ui/hints/HintData.h"

namespace MainGame::Hints {

enum class TaskElementType { WorkbenchBlueprint = 0, WorkbenchBasket = 1, Hint = 2 };
HUSH_ENUM_NAMES(TaskElementType, WorkbenchBlueprint, WorkbenchBasket, Hint)

struct TaskElementData {
    std::string Id;
    TaskElementType Type = TaskElementType::WorkbenchBlueprint;
    // The hint shown as the task's link.
    std::shared_ptr<const Data::Hints::HintData> LinkTo;
    // A Hint element completes with this hint.
    std::shared_ptr<const Data::Hints::HintData> HintData;
    // A WorkbenchBasket element completes when an item of this kind lands on the workbench.
    std::string ItemId;
    // A WorkbenchBlueprint element completes when this blueprint is added to the workbench.
    std::shared_ptr<const Items::BlueprintConfig> BlueprintConfig;

    static void Describe(engine::Fields<TaskElementData>& f) {
        f.Field("Id", &TaskElementData::Id)
            .Field("Type", &TaskElementData::Type)
            .Asset("LinkTo", &TaskElementData::LinkTo)
            .Asset("HintData", &TaskElementData::HintData)
            .Field("ItemId", &TaskElementData::ItemId)
            .Asset("BlueprintConfig", &TaskElementData::BlueprintConfig);
    }
};

struct TaskData {
    // The localization term of the task's name.
    std::string TaskName;
    std::vector<std::shared_ptr<const TaskElementData>> _tasks;

    static void Describe(engine::Fields<TaskData>& f) {
        f.Field("TaskName", &TaskData::TaskName).Asset("_tasks", &TaskData::_tasks);
    }

    [[nodiscard]] std::vector<std::shared_ptr<const TaskElementData>> GetTasks() const { return _tasks; }
};

}  // namespace MainGame::Hints
