#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Exception.h"
#include "game/items/WorkbenchModel.h"

using MainGame::Items::BlueprintConfig;
using MainGame::Items::BlueprintsFactory;
using MainGame::Items::WorkbenchConfig;
using MainGame::Items::WorkbenchModel;

namespace {

std::shared_ptr<const BlueprintConfig> Recipe(const std::string& id, const std::string& first,
                                              const std::string& second) {
    return std::make_shared<BlueprintConfig>(
        id, false, id + "_name", "Items/" + id,
        std::vector<BlueprintConfig::ComponentData>{{first, "Items/" + first, first + "_name", "", false},
                                                    {second, "Items/" + second, second + "_name", "", true}});
}

struct Workbench {
    explicit Workbench(bool withDefaults = true) {
        auto saw = Recipe("saw", "blade", "handle");
        auto rope = Recipe("rope", "hemp", "hook");
        factory = std::make_shared<BlueprintsFactory>(std::vector{saw, rope});
        auto config = std::make_shared<WorkbenchConfig>();
        config->CrfatElementsNumber = 2;
        if (withDefaults) config->_defaultBlueprints = {saw, rope};
        model = std::make_unique<WorkbenchModel>(factory, config);
    }
    std::shared_ptr<BlueprintsFactory> factory;
    std::unique_ptr<WorkbenchModel> model;
};

}  // namespace

TEST(WorkbenchModel, RecordListsBlueprintIdsThenSelectionAndReadsBack) {
    Workbench bench;
    bench.model->Clear();
    EXPECT_EQ(bench.model->GetSerializedData(),
              R"({"AvailableBlueprintIds":["saw","rope"],"SelectedBlueprintIndex":0})");

    bench.model->SetSelectedBlueprintIndex(1);
    const std::string text = bench.model->GetSerializedData();
    EXPECT_EQ(text, R"({"AvailableBlueprintIds":["saw","rope"],"SelectedBlueprintIndex":1})");

    Workbench loaded(false);
    ASSERT_TRUE(loaded.model->TryDeserialize(text));
    EXPECT_EQ(loaded.model->AvailableBlueprintsCount(), 2);
    ASSERT_NE(loaded.model->SelectedBlueprint(), nullptr);
    EXPECT_EQ(loaded.model->SelectedBlueprint()->Id, "rope");
    EXPECT_EQ(loaded.model->GetSlotModelByIndex(1).TargetItemId(), std::optional<std::string>("hook"));
    EXPECT_EQ(loaded.model->GetSerializedData(), text);

    // Stored items that match the selection make it craftable.
    loaded.model->GetSlotModelByIndex(0).StoreItem("hemp");
    loaded.model->GetSlotModelByIndex(1).StoreItem("hook");
    loaded.model->SetSelectedBlueprintIndex(1);
    EXPECT_TRUE(loaded.model->CanCraft());
}

TEST(WorkbenchModel, LoadResults) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        int count;
        int index;
    };
    const Case cases[] = {
        {"missing", std::nullopt, false, 0, -1},
        {"empty", "", false, 0, -1},
        {"no blueprints", R"({"AvailableBlueprintIds":[],"SelectedBlueprintIndex":-1})", true, 0, -1},
        {"index out of range", R"({"AvailableBlueprintIds":["saw"],"SelectedBlueprintIndex":4})", true, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Workbench bench(false);
        EXPECT_EQ(bench.model->TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(bench.model->AvailableBlueprintsCount(), c.count);
        EXPECT_EQ(bench.model->SelectedBlueprintIndex(), c.index);
        EXPECT_EQ(bench.model->SelectedBlueprint(), nullptr);
        EXPECT_FALSE(bench.model->CanCraft());
        if (!c.loaded) {
            EXPECT_EQ(bench.model->GetSerializedData(), "");
        }
    }
}

TEST(WorkbenchModel, UnknownSavedBlueprintFailsTheLoad) {
    Workbench bench;
    bench.model->Clear();
    try {
        (void)bench.model->TryDeserialize(
            R"({"AvailableBlueprintIds":["saw","lost"],"SelectedBlueprintIndex":0})");
        FAIL() << "expected an exception";
    } catch (const engine::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "BlueprintConfig not found");
    }
    // The model keeps what it had.
    EXPECT_EQ(bench.model->GetSerializedData(),
              R"({"AvailableBlueprintIds":["saw","rope"],"SelectedBlueprintIndex":0})");
}

TEST(WorkbenchModel, NewGameWithoutDefaultsSelectsNothing) {
    Workbench bench(false);
    bench.model->Clear();
    EXPECT_EQ(bench.model->GetSerializedData(),
              R"({"AvailableBlueprintIds":[],"SelectedBlueprintIndex":-1})");
    EXPECT_FALSE(bench.model->GetSlotModelByIndex(0).TargetItemId().has_value());
    EXPECT_FALSE(bench.model->GetSlotModelByIndex(0).IsItemCorrect());
    EXPECT_FALSE(bench.model->CanCraft());
}
