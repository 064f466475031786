// The current task the hints page shows, how workbench items complete sub-tasks, opening a task, and task
// lists the designers left short.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../HintsFixture.h"
#include "game/items/Item.h"
#include "game/ui/hints/TasksSequence.h"
#include "support/KindData.h"
#include "support/World.h"

namespace tasks_test {

using MainGame::Hints::CurrentTaskData;
using MainGame::Hints::TaskData;
using MainGame::Hints::TaskElementData;
using MainGame::Hints::TaskElementType;
using MainGame::Hints::TaskHintFactory;
using MainGame::Hints::TasksSequence;

class WorkbenchItem : public MainGame::Items::Item {
public:
    [[nodiscard]] const MainGame::IEntityData* Data() const override { return data.get(); }
    std::shared_ptr<hush_test::KindData> data;
};

// "first": put the saw on the workbench, then find the key; "second": the door.
struct Tasks {
    Tasks() { hints.system->Clear(); }

    std::shared_ptr<const TaskElementData> Element(
        const std::string& id, TaskElementType type,
        std::shared_ptr<const MainGame::Data::Hints::HintData> hint, std::string item = "") {
        auto element = std::make_shared<TaskElementData>();
        element->Id = id;
        element->Type = type;
        element->HintData = hint;
        element->LinkTo = hint;
        element->ItemId = std::move(item);
        return element;
    }
    std::shared_ptr<const TaskData> Task(const std::string& name,
                                         std::vector<std::shared_ptr<const TaskElementData>> elements) {
        auto task = std::make_shared<TaskData>();
        task->TaskName = name;
        task->_tasks = std::move(elements);
        return task;
    }
    void Standard() {
        configs = {Task("first", {Element("e1", TaskElementType::WorkbenchBasket, hints.copy, "saw"),
                                  Element("e2", TaskElementType::Hint, hints.key)}),
                   Task("second", {Element("e3", TaskElementType::Hint, hints.door)})};
    }
    std::shared_ptr<TasksSequence> Make() {
        return std::make_shared<TasksSequence>(std::make_shared<TaskHintFactory>(hints.system), hints.system,
                                               configs);
    }
    WorkbenchItem& Item(const std::string& kind) {
        auto& item = world.Scene().CreateGameObject(kind).AddComponent<WorkbenchItem>();
        item.data = std::make_shared<hush_test::KindData>(kind);
        return item;
    }

    hush_test::HintsFixture hints;
    hush_test::World world;
    std::vector<std::shared_ptr<const TaskData>> configs;
};

void ExpectCurrent(const CurrentTaskData& data, const MainGame::Data::Hints::HintData* link,
                   const std::string& name, bool opened, bool allCompleted) {
    EXPECT_EQ(data.LinkTo.get(), link);
    EXPECT_EQ(data.Name, name);
    EXPECT_EQ(data.Opened, opened);
    EXPECT_EQ(data.AllTasksCompleted, allCompleted);
}

TEST(Tasks, TheCurrentTaskFollowsTheWorkbenchAndTheHintsToTheEnd) {
    Tasks tasks;
    tasks.Standard();
    auto sequence = tasks.Make();
    sequence->Clear();
    int changes = 0;
    sequence->OnTaskChanged.Subscribe([&] { ++changes; });
    ExpectCurrent(sequence->GetCurrentTask(), tasks.hints.copy.get(), "first", false, false);

    // Another kind, or no item at all, completes nothing.
    sequence->OnItemPlacedToWorkbench(&tasks.Item("rope"));
    sequence->OnItemPlacedToWorkbench(nullptr);
    EXPECT_EQ(sequence->Tasks()[0]->CurrentTaskIndex(), 0);
    EXPECT_EQ(changes, 0);

    sequence->OnItemPlacedToWorkbench(&tasks.Item("saw"));
    ExpectCurrent(sequence->GetCurrentTask(), tasks.hints.key.get(), "first", false, false);
    EXPECT_EQ(changes, 1);

    // The key also completes the door through its link: both tasks finish in one notification, and the last
    // sub-task of the last task stays current.
    tasks.hints.system->SetCompleted("key");
    EXPECT_EQ(sequence->CurrentTaskIndex(), 1);
    EXPECT_EQ(changes, 3);
    ExpectCurrent(sequence->GetCurrentTask(), tasks.hints.door.get(), "second", false, true);
    EXPECT_EQ(
        sequence->GetSerializedData(),
        R"({"Data":[{"Id":"e1","Completed":true},{"Id":"e2","Completed":true},{"Id":"e3","Completed":true}]})");
}

TEST(Tasks, AnOpenedTaskClosesOnlyWhenTheCurrentSubTaskChanges) {
    Tasks tasks;
    tasks.Standard();
    auto sequence = tasks.Make();
    sequence->Clear();
    int changes = 0;
    sequence->OnTaskChanged.Subscribe([&] { ++changes; });

    TasksSequence::OpenTaskReward(sequence).GetReward();
    EXPECT_TRUE(sequence->GetCurrentTask().Opened);
    EXPECT_EQ(changes, 1);

    // The key's sub-task is not the current one: the task stays open.
    tasks.hints.system->SetCompleted("key");
    EXPECT_TRUE(sequence->GetCurrentTask().Opened);
    EXPECT_EQ(changes, 1);

    // A new game keeps it open too.
    sequence->Clear();
    EXPECT_TRUE(sequence->CurrentTaskOpened());

    sequence->OnItemPlacedToWorkbench(&tasks.Item("saw"));
    EXPECT_FALSE(sequence->CurrentTaskOpened());
    EXPECT_EQ(changes, 2);
}

TEST(Tasks, ShortTaskListsGiveNoLinkAndNeverAnIndexOutside) {
    struct Case {
        const char* name;
        // Which tasks to build: "" an empty one, "A" one with the key's sub-task.
        std::vector<std::string> tasks;
        int current;
        bool hasLink;
        bool allCompleted;
    };
    const Case cases[] = {
        {"no tasks", {}, 0, false, true},
        {"only an empty task", {""}, 0, false, true},
        {"an empty task is skipped", {"", "A"}, 1, true, false},
        {"an empty last task after the work", {"A", ""}, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Tasks tasks;
        for (const auto& kind : c.tasks) {
            if (kind.empty()) {
                tasks.configs.push_back(tasks.Task("empty", {}));
            } else {
                tasks.configs.push_back(
                    tasks.Task("A", {tasks.Element("k", TaskElementType::Hint, tasks.hints.key)}));
            }
        }
        auto sequence = tasks.Make();
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass == 0 ? "new game" : "loaded");
            if (pass == 0) {
                sequence->Clear();
            } else {
                ASSERT_TRUE(sequence->TryDeserialize(sequence->GetSerializedData()));
            }
            const auto data = sequence->GetCurrentTask();
            EXPECT_EQ(sequence->CurrentTaskIndex(), c.current);
            EXPECT_EQ(data.LinkTo != nullptr, c.hasLink);
            EXPECT_EQ(data.AllTasksCompleted, c.allCompleted);
        }
        // Finishing the work reaches the end of the list without a link from an empty last task.
        tasks.hints.system->SetCompleted("key");
        const auto done = sequence->GetCurrentTask();
        EXPECT_TRUE(done.AllTasksCompleted);
        EXPECT_GE(sequence->CurrentTaskIndex(), 0);
    }

    // A loaded task whose every sub-task lost its record is empty: the end of the list, without a link.
    Tasks tasks;
    tasks.Standard();
    auto sequence = tasks.Make();
    ASSERT_TRUE(
        sequence->TryDeserialize(R"({"Data":[{"Id":"e1","Completed":true},{"Id":"e2","Completed":true}]})"));
    EXPECT_TRUE(tasks.hints.log.Contains("Something went wrong, no task with if e3"));
    ExpectCurrent(sequence->GetCurrentTask(), nullptr, "second", false, true);
    EXPECT_EQ(sequence->Tasks()[1]->CurrentTaskIndex(), 0);
}

}  // namespace tasks_test
