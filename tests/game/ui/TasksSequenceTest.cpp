/*
 * Follows the progress of a task list through its saved text. Sub-tasks are finished by a
 * completed hint or by a blueprint brought to the workbench, written out as one flat list of Id
 * and Completed, and read back by a second sequence. The helper struct builds two task configs
 * over one hint system, and every sequence made from it shares both. The second test feeds in
 * missing, partial and finished records and checks which task becomes current.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "HintsFixture.h"
#include "game/ui/hints/TasksSequence.h"

using hush_test::HintsFixture;
using MainGame::Hints::TaskData;
using MainGame::Hints::TaskElementData;
using MainGame::Hints::TaskElementType;
using MainGame::Hints::TaskHintFactory;
using MainGame::Hints::TasksSequence;

namespace {

// Two tasks: find the key, then get the saw blueprint; then the copied hint.
struct Tasks {
    Tasks() {
        // The blueprint has to exist before the configs are built, because the element e2 takes
        // this pointer as it is created.
        saw = std::make_shared<MainGame::Items::BlueprintConfig>(
            "saw", false, "", nullptr, std::vector<MainGame::Items::BlueprintConfig::ComponentData>{});
        auto first = std::make_shared<TaskData>();
        first->TaskName = "first";
        first->_tasks = {Element("e1", TaskElementType::Hint, hints.key),
                         Element("e2", TaskElementType::WorkbenchBlueprint, nullptr)};
        auto second = std::make_shared<TaskData>();
        second->TaskName = "second";
        second->_tasks = {Element("e3", TaskElementType::Hint, hints.copy)};
        configs = {first, second};
        hints.system->Clear();
    }

    // The hint serves both as the element's data and as its link target. The blueprint is set only
    // for the workbench type, so e2 has a blueprint and no hint.
    std::shared_ptr<const TaskElementData> Element(
        const std::string& id, TaskElementType type,
        std::shared_ptr<const MainGame::Data::Hints::HintData> hint) {
        auto element = std::make_shared<TaskElementData>();
        element->Id = id;
        element->Type = type;
        element->HintData = hint;
        element->LinkTo = hint;
        if (type == TaskElementType::WorkbenchBlueprint) element->BlueprintConfig = saw;
        return element;
    }

    std::unique_ptr<TasksSequence> Make() {
        return std::make_unique<TasksSequence>(std::make_shared<TaskHintFactory>(hints.system), hints.system,
                                               configs);
    }

    HintsFixture hints;
    std::shared_ptr<MainGame::Items::BlueprintConfig> saw;
    std::vector<std::shared_ptr<const TaskData>> configs;
};

}  // namespace

TEST(TasksSequence, RecordIsEverySubTaskInOrderAndReadsBack) {
    Tasks tasks;
    auto sequence = tasks.Make();
    // The starting record holds all three sub-tasks, e1 to e3, with no mark of which task they
    // belong to.
    sequence->Clear();
    EXPECT_EQ(
        sequence->GetSerializedData(),
        R"({"Data":[{"Id":"e1","Completed":false},{"Id":"e2","Completed":false},{"Id":"e3","Completed":false}]})");

    // Completing the current sub-task closes the opened task again.
    int changes = 0;
    sequence->OnTaskChanged.Subscribe([&] { ++changes; });
    sequence->OpenCurrentTask();
    // This is the hint behind e1, so completing it in the hint system completes the sub-task too.
    tasks.hints.system->SetCompleted("key");
    EXPECT_FALSE(sequence->CurrentTaskOpened());
    EXPECT_EQ(changes, 2);
    const std::string text = sequence->GetSerializedData();
    EXPECT_EQ(
        text,
        R"({"Data":[{"Id":"e1","Completed":true},{"Id":"e2","Completed":false},{"Id":"e3","Completed":false}]})");

    auto loaded = tasks.Make();
    ASSERT_TRUE(loaded->TryDeserialize(text));
    EXPECT_EQ(loaded->GetSerializedData(), text);
    // With e1 done and e2 open, the first task stays current (index 0) while its own position has
    // moved on to 1.
    EXPECT_EQ(loaded->CurrentTaskIndex(), 0);
    EXPECT_EQ(loaded->Tasks()[0]->CurrentTaskIndex(), 1);

    // Adding the blueprint finishes the first task; the second becomes current.
    loaded->OnBlueprintAddedToWorkbench(*tasks.saw);
    // e2 was the last open sub-task of the first task, so the index goes from 0 to 1.
    EXPECT_EQ(loaded->CurrentTaskIndex(), 1);
}

TEST(TasksSequence, LoadResults) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        int current;
        // Null means that the text saved afterwards is not compared, as in the cases where loading
        // fails.
        const char* saved;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, 0, nullptr},
        {"empty", "", false, 0, nullptr},
        {"without Data", "{}", false, 0, nullptr},
        {"null Data", R"({"Data":null})", false, 0, nullptr},
        {"a finished first task is skipped",
         R"({"Data":[{"Id":"e1","Completed":true},{"Id":"e2","Completed":true},{"Id":"e3","Completed":false}]})",
         true, 1,
         R"({"Data":[{"Id":"e1","Completed":true},{"Id":"e2","Completed":true},{"Id":"e3","Completed":false}]})"},
        {"sub-tasks without an entry are left out", R"({"Data":[{"Id":"e1","Completed":false}]})", true, 0,
         R"({"Data":[{"Id":"e1","Completed":false}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own hint system and log, so no completion leaks into the next one.
        Tasks tasks;
        auto sequence = tasks.Make();
        EXPECT_EQ(sequence->TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(sequence->CurrentTaskIndex(), c.current);
        if (c.saved) {
            EXPECT_EQ(sequence->GetSerializedData(), c.saved);
        }
    }
    Tasks tasks;
    auto sequence = tasks.Make();
    ASSERT_TRUE(sequence->TryDeserialize(R"({"Data":[{"Id":"e1","Completed":false}]})"));
    // Only e1 has an entry, so e2 and e3 are each reported. The expected text must match the
    // logged message letter for letter.
    EXPECT_TRUE(tasks.hints.log.Contains("Something went wrong, no task with if e2"));
    EXPECT_TRUE(tasks.hints.log.Contains("Something went wrong, no task with if e3"));
    // The second task held only e3. With that left out it has no sub-tasks, and an empty task
    // counts as completed.
    EXPECT_TRUE(sequence->Tasks()[1]->Completed());  // nothing left of it
}
