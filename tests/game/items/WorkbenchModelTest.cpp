/*
 * Checks the workbench's recipes and its model against template files: reading recipes, saving and
 * loading, choosing a blueprint, filling slots and crafting. The fixture registers the content
 * types, loads the recipes and builds one factory, which the models share to look recipes up by
 * id. A model gets its state either from Clear, which starts from the default recipes, or from
 * TryDeserialize, which reads a saved record. Most tests then change the model and compare its
 * whole JSON record, so the order of the ids and the selected index are checked together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "game/core/CoreContent.h"
#include "game/items/ItemsContent.h"
#include "game/items/WorkbenchModel.h"

using MainGame::Items::Blueprint;
using MainGame::Items::BlueprintConfig;
using MainGame::Items::BlueprintsFactory;
using MainGame::Items::WorkbenchConfig;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The recipes of tests/content: "Craft/Axe" (stick, stone; one-off), "Craft/Saw" (stone, stick),
// "Craft/Hammer" (stick, stick), and "Workbench/Short" (one stone) outside the folder.
class WorkbenchModel : public ::testing::Test {
protected:
    // The content types are registered and the root is set before the first load, since loading
    // depends on both.
    WorkbenchModel() {
        MainGame::RegisterCoreContent();
        MainGame::Items::RegisterItemsContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        auto configs = engine::Content::LoadAssets<BlueprintConfig>("Craft");
        // The folder load does not find this recipe, so it is added by hand; otherwise the factory
        // would not know its id.
        configs.push_back(Recipe("Workbench/Short"));
        factory = std::make_shared<BlueprintsFactory>(configs);
    }
    // The content cache is shared by the whole process, so it is emptied to keep loaded templates
    // from reaching the next test.
    ~WorkbenchModel() override { engine::Content::ClearCache(); }

    // Loading also validates: a recipe the bench cannot use throws a ContentException here, before
    // any factory or model sees it.
    static std::shared_ptr<const BlueprintConfig> Recipe(const std::string& path) {
        return engine::Content::LoadAsset<BlueprintConfig>(path);
    }

    // Two slots; the defaults are the given recipes.
    std::unique_ptr<MainGame::Items::WorkbenchModel> Model(
        const std::vector<std::string>& defaults = {}) const {
        auto config = std::make_shared<WorkbenchConfig>();
        config->CrfatElementsNumber = 2;
        // The defaults are only stored in the config here; the tests call Clear to start a game
        // with them.
        for (const auto& path : defaults) config->_defaultBlueprints.push_back(Recipe(path));
        return std::make_unique<MainGame::Items::WorkbenchModel>(factory, config);
    }

    // The same text that TryDeserialize reads, so a record can be fed straight into another model.
    static std::string Record(MainGame::Items::WorkbenchModel& model) { return model.GetSerializedData(); }

    std::shared_ptr<BlueprintsFactory> factory;
    // As a member it is constructed before the fixture's constructor body runs, so it also
    // captures what the content loading logs.
    engine::LogCapture log;
};

}  // namespace

TEST_F(WorkbenchModel, FactoryReadsTheComponentsFromTheirItemTemplates) {
    const Blueprint axe = factory->Create(*Recipe("Craft/Axe"));
    EXPECT_EQ(axe.Id, "axe");
    EXPECT_EQ(axe.NameTerm, "Items/Axe");
    EXPECT_EQ(axe.ResultItemPath, "Workbench/Axe");
    EXPECT_TRUE(axe.OneOff);
    // The order of the components is part of the recipe: entry 0 belongs to slot 0 and entry 1 to
    // slot 1.
    ASSERT_EQ(axe.RequiredItems.size(), 2u);
    const auto& stick = axe.RequiredItems[0];
    EXPECT_EQ(stick.Sprite, "Icons/Stick");
    EXPECT_EQ(stick.ItemId, "stick");
    EXPECT_EQ(stick.ItemPath, "Workbench/Stick");
    EXPECT_FALSE(stick.CanGetByAds);
    EXPECT_EQ(stick.NameTerm, "Items/Stick");
    // The stone is a Stone, a kind of Item: read the same way.
    const auto& stone = axe.RequiredItems[1];
    EXPECT_EQ(stone.ItemId, "stone");
    EXPECT_EQ(stone.ItemPath, "Workbench/Stone");
    EXPECT_TRUE(stone.CanGetByAds);
    // A template without a sprite reads as an empty string and is not an error, unlike an empty
    // entity id.
    EXPECT_EQ(stone.Sprite, "");

    // Lookup by id gives the same kind of blueprint as lookup by config; saw has the axe's
    // components in reverse, so its first is the stone.
    EXPECT_EQ(factory->Create("saw").RequiredItems[0].ItemId, "stone");
    EXPECT_TRUE(factory->Contains("hammer"));
    EXPECT_FALSE(factory->Contains("lost"));
    // Caught by hand because the message is checked as well as the type.
    try {
        (void)factory->Create("lost");
        FAIL() << "expected an exception";
    } catch (const engine::KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "BlueprintConfig not found");
    }
}

TEST_F(WorkbenchModel, RecipesTheBenchCouldNotUseAreContentErrors) {
    const std::pair<const char*, const char*> cases[] = {
        // An empty slot holds "": a component with that id would be laid in from the start.
        {"EmptyId",
         "EmptyId.json: $._requiredItems[1].ItemPrefab: the item \"Workbench/Nameless\" has an empty entity "
         "id"},
        {"NotForWorkbench",
         "NotForWorkbench.json: $._requiredItems[0].ItemPrefab: the item \"Workbench/Held\" has no position "
         "preset that allows Workbench"},
        // Crafted, it could never be placed in the result spot.
        {"NotAResult",
         "NotAResult.json: $._resultItem: the item \"Workbench/Stick\" has no position preset that allows "
         "CraftResult"},
        {"NoItem",
         "NoItem.json: $._requiredItems[0].ItemPrefab: the template \"Workbench/Bare\" has no Item at its "
         "root"},
        {"NoResult", "NoResult.json: $._resultItem: no item template"},
    };
    // A recipe that loads without an error is recorded and the loop goes on, so one run reports
    // every broken file.
    for (const auto& [name, message] : cases) {
        SCOPED_TRACE(name);
        try {
            (void)Recipe(std::string("Workbench/Broken/") + name);
            ADD_FAILURE() << "no error";
        } catch (const engine::ContentException& error) {
            // Only a part of the text is compared, so whatever the exception puts before or after
            // the file name and JSON path does not matter.
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
}

TEST_F(WorkbenchModel, RecordListsBlueprintIdsThenSelectionAndReadsBack) {
    auto model = Model({"Craft/Saw", "Craft/Axe"});
    model->Clear();
    // The ids stand in the order of the defaults, not sorted, and a new game selects the first.
    EXPECT_EQ(Record(*model), R"({"AvailableBlueprintIds":["saw","axe"],"SelectedBlueprintIndex":0})");
    EXPECT_TRUE(log.Contains("Save workbench model in file"));

    model->SetSelectedBlueprintIndex(1);
    const std::string text = Record(*model);
    EXPECT_EQ(text, R"({"AvailableBlueprintIds":["saw","axe"],"SelectedBlueprintIndex":1})");

    // Built without defaults, so everything checked below can only have come from the text.
    auto loaded = Model();
    ASSERT_TRUE(loaded->TryDeserialize(text));
    EXPECT_EQ(loaded->AvailableBlueprintsCount(), 2);
    ASSERT_NE(loaded->SelectedBlueprint(), nullptr);
    EXPECT_EQ(loaded->SelectedBlueprint()->Id, "axe");
    // The selected axe wants stick, then stone, so slot 1 targets the stone. Loading the selection
    // has to set the slots' targets too.
    EXPECT_EQ(loaded->GetSlotModelByIndex(1).TargetItemId(), std::optional<std::string>("stone"));
    // A full round trip: saving what was loaded gives the same text, character for character.
    EXPECT_EQ(Record(*loaded), text);
}

TEST_F(WorkbenchModel, LoadResults) {
    struct Case {
        const char* name;
        std::optional<std::string> text;
        bool loaded;
        int count;
        int index;
    };
    // Missing and empty text both count as no save. An index of 4 with one blueprint still loads
    // and is kept as it is, but selects nothing, so readers must check SelectedBlueprint for null.
    const Case cases[] = {
        {"missing", std::nullopt, false, 0, -1},
        {"empty", "", false, 0, -1},
        {"no blueprints", R"({"AvailableBlueprintIds":[],"SelectedBlueprintIndex":-1})", true, 0, -1},
        {"index out of range", R"({"AvailableBlueprintIds":["saw"],"SelectedBlueprintIndex":4})", true, 1, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto model = Model();
        EXPECT_EQ(model->TryDeserialize(c.text), c.loaded);
        EXPECT_EQ(model->AvailableBlueprintsCount(), c.count);
        EXPECT_EQ(model->SelectedBlueprintIndex(), c.index);
        EXPECT_EQ(model->SelectedBlueprint(), nullptr);
        EXPECT_FALSE(model->CanCraft());
        if (!c.loaded) {
            // A model that has neither been cleared nor loaded has no record: it gives an empty
            // string, not JSON with an empty list.
            EXPECT_EQ(Record(*model), "");
        }
    }
}

TEST_F(WorkbenchModel, UnknownSavedBlueprintFailsTheLoad) {
    auto model = Model({"Craft/Saw"});
    // Gives the model a state of its own first, so the failed load has something to damage.
    model->Clear();
    EXPECT_THROW(
        (void)model->TryDeserialize(R"({"AvailableBlueprintIds":["saw","lost"],"SelectedBlueprintIndex":0})"),
        engine::KeyNotFoundException);
    // The model keeps what it had.
    EXPECT_EQ(Record(*model), R"({"AvailableBlueprintIds":["saw"],"SelectedBlueprintIndex":0})");
}

TEST_F(WorkbenchModel, NewGameWithoutDefaultsSelectsNothing) {
    auto model = Model();
    model->Clear();
    EXPECT_EQ(Record(*model), R"({"AvailableBlueprintIds":[],"SelectedBlueprintIndex":-1})");
    EXPECT_EQ(model->SelectedBlueprint(), nullptr);
    for (int slot = 0; slot < 2; ++slot) {
        EXPECT_FALSE(model->GetSlotModelByIndex(slot).TargetItemId().has_value());
        // With no recipe selected, target and stored item are both absent; treating that as a
        // match would make an empty bench look ready to craft.
        EXPECT_FALSE(model->GetSlotModelByIndex(slot).IsItemCorrect());  // an empty slot matches nothing
    }
    EXPECT_FALSE(model->CanCraft());
    EXPECT_FALSE(model->HasAvailableBlueprints());
}

TEST_F(WorkbenchModel, AddingSelectsOnlyTheFirstAndRefusesAnUnknownRecipe) {
    auto model = Model();
    model->Clear();
    const auto saw = model->AddNewBlueprint(*Recipe("Craft/Saw"));
    ASSERT_NE(saw, nullptr);
    // The returned pointer is the model's own entry, the same object that is now selected.
    EXPECT_EQ(model->SelectedBlueprint(), saw);
    // With one blueprint there is no other to move to; the second one added below makes this true.
    EXPECT_FALSE(model->CanSelectNexBlueprint());
    EXPECT_TRUE(model->IsBlueprintContains(*Recipe("Craft/Saw")));
    EXPECT_FALSE(model->IsBlueprintContains(*Recipe("Craft/Axe")));

    ASSERT_NE(model->AddNewBlueprint(*Recipe("Craft/Axe")), nullptr);
    // The second recipe joins the end of the list and leaves the selection alone, so the player's
    // choice does not jump.
    EXPECT_EQ(model->SelectedBlueprintIndex(), 0);
    EXPECT_TRUE(model->CanSelectNexBlueprint());

    // Saved, it would break every later load.
    const BlueprintConfig ghost("ghost", false, "Items/Ghost", nullptr, {});
    // Refusal is a null result and a logged error, not an exception, and the record below shows
    // that the list is unchanged.
    EXPECT_EQ(model->AddNewBlueprint(ghost), nullptr);
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              std::vector<std::string>{
                  "Can't add blueprint \"ghost\": no BlueprintConfig with that id in the \"Craft\" folder"});
    EXPECT_EQ(Record(*model), R"({"AvailableBlueprintIds":["saw","axe"],"SelectedBlueprintIndex":0})");
}

TEST_F(WorkbenchModel, SelectionMovesAndRemovalKeepsANeighbour) {
    struct Case {
        int selected;
        int after;
        const char* record;
    };
    // Removing entry 1 or 2 selects the one before it, 0 or 1. Removing entry 0 keeps index 0,
    // which now means the next recipe, axe.
    const Case cases[] = {
        {0, 0, R"({"AvailableBlueprintIds":["axe","hammer"],"SelectedBlueprintIndex":0})"},
        {1, 0, R"({"AvailableBlueprintIds":["saw","hammer"],"SelectedBlueprintIndex":0})"},
        {2, 1, R"({"AvailableBlueprintIds":["saw","axe"],"SelectedBlueprintIndex":1})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        auto model = Model({"Craft/Saw", "Craft/Axe", "Craft/Hammer"});
        model->Clear();
        model->SetSelectedBlueprintIndex(c.selected);
        model->RemoveCurrentBlueprint();
        EXPECT_EQ(model->SelectedBlueprintIndex(), c.after);
        EXPECT_EQ(Record(*model), c.record);
    }

    auto model = Model({"Craft/Saw", "Craft/Axe"});
    model->Clear();
    model->SelectNextBlueprint();
    EXPECT_EQ(model->SelectedBlueprint()->Id, "axe");
    model->SelectNextBlueprint();  // wraps round
    EXPECT_EQ(model->SelectedBlueprint()->Id, "saw");
    // Selection goes by the object's identity, so the reference has to come from the model's own
    // list.
    model->SelectBlueprint(*model->AvailableBlueprints()[1]);
    EXPECT_EQ(model->SelectedBlueprintIndex(), 1);
    const Blueprint copy = *model->AvailableBlueprints()[1];  // not one of the model's
    model->SelectBlueprint(copy);
    // The copy has the id of a listed blueprint, yet it is not found, and the selection falls to
    // -1 instead of staying at 1.
    EXPECT_EQ(model->SelectedBlueprintIndex(), -1);

    // The failed selection left nothing selected, and a removal would then do nothing, so an entry
    // is chosen again.
    model->SetSelectedBlueprintIndex(0);
    model->RemoveCurrentBlueprint();
    model->RemoveCurrentBlueprint();
    // The first removal leaves axe at index 0 and the second empties the list, which resets the
    // index to -1.
    EXPECT_EQ(model->SelectedBlueprintIndex(), -1);
    EXPECT_EQ(Record(*model), R"({"AvailableBlueprintIds":[],"SelectedBlueprintIndex":-1})");
    model->RemoveCurrentBlueprint();  // nothing selected: nothing to do
    EXPECT_EQ(model->SelectedBlueprintIndex(), -1);
}

TEST_F(WorkbenchModel, CraftingTakesTheSlotsAndLeavesTheResultWaiting) {
    auto model = Model({"Craft/Axe", "Craft/Saw"});
    model->Clear();
    model->SetItemToSlot(0, "stick");
    EXPECT_TRUE(model->GetSlotModelByIndex(0).IsItemCorrect());
    // One slot of two is filled; every slot has to be correct before crafting is possible.
    EXPECT_FALSE(model->CanCraft());
    model->SetItemToSlot(1, "stone");
    EXPECT_TRUE(model->CanCraft());

    // The same items in the other recipe are in the wrong slots.
    model->SelectNextBlueprint();
    // Saw wants stone, then stick, while the slots hold stick, then stone. Changing the recipe
    // keeps the stored items but checks them again.
    EXPECT_FALSE(model->CanCraft());
    // With two recipes, the next one wraps round to axe and the same items fit again.
    model->SelectNextBlueprint();
    ASSERT_TRUE(model->CanCraft());

    model->Craft();
    EXPECT_TRUE(model->HasCraftedItem());
    // The path comes from the crafted recipe and is kept by the model itself, so it stays readable
    // after that recipe is removed below.
    EXPECT_EQ(model->CraftedItemPath(), "Workbench/Axe");
    EXPECT_FALSE(model->GetSlotModelByIndex(0).HasStoredItem());
    EXPECT_FALSE(model->GetSlotModelByIndex(1).HasStoredItem());
    EXPECT_FALSE(model->CanCraft());               // a result waits
    EXPECT_FALSE(model->CanSelectNexBlueprint());  // and holds the selection

    // The one-off recipe goes; the save no longer lists it.
    model->RemoveCurrentBlueprint();
    // Craft did not remove the recipe by itself: had it done so, this removal would have taken saw
    // and left the list empty.
    EXPECT_EQ(Record(*model), R"({"AvailableBlueprintIds":["saw"],"SelectedBlueprintIndex":0})");
    model->ClearCraftedStorage();
    EXPECT_FALSE(model->HasCraftedItem());
    EXPECT_EQ(model->CraftedItemPath(), "");
    // Sets a waiting result directly, without a recipe or filled slots.
    model->SetCraftedItem(true, "Workbench/Axe");
    EXPECT_TRUE(model->HasCraftedItem());
    EXPECT_EQ(model->CraftedItemPath(), "Workbench/Axe");
}

TEST_F(WorkbenchModel, ARecipeShorterThanTheBenchCannotBeCrafted) {
    auto model = Model({"Workbench/Short"});
    model->Clear();
    model->SetItemToSlot(0, "stone");
    // The slot is given the empty id on purpose: a slot beyond the recipe has no target at all,
    // and that must not count as equal to "".
    model->SetItemToSlot(1, "");
    EXPECT_EQ(model->GetSlotModelByIndex(0).TargetItemId(), std::optional<std::string>("stone"));
    EXPECT_FALSE(model->GetSlotModelByIndex(1).TargetItemId().has_value());
    // Slot 0 is correct, but slot 1 has no target and so cannot be. Every slot of the bench
    // counts, not just those the recipe fills.
    EXPECT_FALSE(model->CanCraft());
}
