#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../player/PlayerRig.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/CoreContent.h"
#include "game/core/ISpawner.h"
#include "game/game_state/data/PlayerData.h"
#include "game/items/Backpack.h"
#include "game/items/BackpackModel.h"
#include "game/items/BlueprintsFactory.h"
#include "game/items/CharacterInventory.h"
#include "game/items/CraftSystem.h"
#include "game/items/Item.h"
#include "game/items/ItemKinds.h"
#include "game/items/ItemsContent.h"
#include "game/items/Workbench.h"
#include "game/items/WorkbenchModel.h"
#include "game/player/CameraShake.h"
#include "game/player/InputSystem.h"
#include "game/player/NullPlayerServices.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"

namespace {

using MainGame::Interaction::CraftedStorage;
using MainGame::Interaction::InteractionIconType;
using MainGame::Interaction::SelectBlueprintInteraction;
using MainGame::Interaction::Workbench;
using MainGame::Interaction::WorkbenchStateKey;
using MainGame::Interaction::WorkbenchStorage;
using MainGame::Items::BlueprintConfig;
using MainGame::Items::CraftSystem;
using MainGame::Items::Item;
using MainGame::Items::WorkbenchModel;

// Makes items from their templates where asked, as the scene's spawner does.
class TemplateSpawner final : public MainGame::ISpawner<Item> {
public:
    explicit TemplateSpawner(engine::Scene& scene) : _scene(scene) {}
    Item* Spawn(const engine::ObjectTemplate* original, const engine::Vector3& position,
                const engine::Quaternion& rotation) override {
        // A null template gives no item and is not counted, so the counter moves only when an
        // object was really instantiated.
        if (!original) return nullptr;
        auto& object = engine::Content::Instantiate(*original, position, rotation);
        (void)_scene;
        auto* item = object.GetComponent<Item>();
        // The item is constructed before the caller sees it. An object without an Item component
        // still raises the counter, though the result is then null.
        if (item) item->Construct();
        ++spawned;
        return item;
    }
    int spawned = 0;

private:
    engine::Scene& _scene;
};

class Tasks final : public MainGame::Items::IWorkbenchTasks {
public:
    void OnItemPlacedToWorkbench(const Item* item) override {
        // Null is a valid argument here: it reports a slot that was emptied and is logged as
        // "placed none".
        log.push_back(item ? "placed " + item->Data()->Id() : "placed none");
    }
    void OnBlueprintAddedToWorkbench(const BlueprintConfig& blueprint) override {
        log.push_back("blueprint " + blueprint.Id());
    }
    std::vector<std::string> log;
};

// Holds the reward until the test pays it: the ad is watched frames later.
class HeldAds final : public MainGame::Items::IWorkbenchAds {
public:
    void PlayRewarded(std::shared_ptr<MainGame::Items::CraftItemReward> reward) override {
        // Keeping the shared pointer lets a test change the bench, or drop the craft system,
        // between the request and the payment. Paid rewards stay in the list, so tests take the
        // newest with back().
        pending.push_back(std::move(reward));
    }
    std::vector<std::shared_ptr<MainGame::Items::CraftItemReward>> pending;
};

// A two-slot workbench on its own; recipes of tests/content/assets/CraftSystem: "lamp" (wick, flint by
// ad) and the one-off "torch" (flint, wick), both making a lamp.
class CraftSystemTest : public ::testing::Test {
protected:
    CraftSystemTest() {
        auto& scene = rig.scenes.ActiveScene();
        shake = &scene.CreateGameObject("Shake").AddComponent<MainGame::Character::CameraShake>();
        auto& itemPoint = scene.CreateGameObject("ItemPoint");
        // Parented before the local position is set, so the offset is measured from the camera:
        // 0.3 below it and 0.5 ahead.
        itemPoint.transform().SetParent(rig.camera, false);
        itemPoint.transform().SetLocalPosition({0, -0.3f, 0.5f});
        rig.bindings->SetItemPoint(&itemPoint.transform());
        backpack->Clear();
        // The item and camera points are read from the bindings here, so SetItemPoint has to come
        // first.
        hands = std::make_unique<MainGame::Items::CharacterInventory>(
            std::make_shared<MainGame::Items::Backpack>(backpack), rig.bindings->ItemPoint(),
            rig.bindings->CameraPoint(), playerData);
        player = std::make_shared<MainGame::Character::Player>(input, *rig.bindings, *hands, nullptr, *shake,
                                                               sound, phrases);
        player->Initialize();
        // Types are registered and the content root is set before Recipe loads the first asset
        // below, since its path is relative to that root.
        MainGame::RegisterCoreContent();
        MainGame::Items::RegisterItemsContent();
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
        auto factory = std::make_shared<MainGame::Items::BlueprintsFactory>(
            std::vector<std::shared_ptr<const BlueprintConfig>>{Recipe("Lamp"), Recipe("Torch")});
        auto config = std::make_shared<MainGame::Items::WorkbenchConfig>();
        // Has to match the number of slots made below and the components of each usable recipe.
        // With 2, the slot indices are 0 and 1, and a recipe of another length is refused.
        config->CrfatElementsNumber = 2;
        model = std::make_shared<WorkbenchModel>(factory, config);
        (void)model->TryDeserialize(R"({"AvailableBlueprintIds":[],"SelectedBlueprintIndex":-1})");
        spawner = std::make_shared<TemplateSpawner>(rig.scenes.ActiveScene());
        craft = std::make_shared<CraftSystem>(nullptr, model, player, ads, tasks, spawner);

        auto& bench = rig.scenes.ActiveScene().CreateGameObject("Workbench");
        workbench = &bench.AddComponent<Workbench>();
        std::vector<WorkbenchStorage*> slots;
        for (int i = 0; i < 2; ++i) {
            auto& slot = rig.scenes.ActiveScene().CreateGameObject("Slot" + std::to_string(i));
            auto& storage = slot.AddComponent<WorkbenchStorage>();
            storage.SetSlotIndex(i);
            storage.SetStorageType(MainGame::Items::StorageType::Workbench);
            // Every recorder writes to the one events list, so a test sees the order across slots
            // and bench. The label tells which hint ran.
            storage.SetHintEvents({std::make_shared<hush_test::RecordEvent>(events, "slot hint")});
            slots.push_back(&storage);
        }
        button =
            &rig.scenes.ActiveScene().CreateGameObject("Button").AddComponent<SelectBlueprintInteraction>();
        result = &rig.scenes.ActiveScene().CreateGameObject("Result").AddComponent<CraftedStorage>();
        result->SetStorageType(MainGame::Items::StorageType::CraftResult);
        // The bench gets its parts before anything is constructed; the slots, result spot and
        // button then receive the craft system ahead of the bench itself. After this the bench is
        // the registered view, and a second RegisterView is refused.
        workbench->SetParts(slots, button, result);
        workbench->SetEvents({std::make_shared<hush_test::RecordEvent>(events, "hint")},
                             {std::make_shared<hush_test::RecordEvent>(events, "added")},
                             {std::make_shared<hush_test::RecordEvent>(events, "correct")},
                             {std::make_shared<hush_test::RecordEvent>(events, "incorrect")});
        for (auto* slot : slots) slot->Construct(playerData, craft);
        result->Construct(playerData, craft);
        button->Construct(craft);
        workbench->Construct(craft, player);
    }
    ~CraftSystemTest() override {
        // The destructor body runs before the members die, so the craft system and the player are
        // disposed while the scene, the hands and the model still exist. Clearing the cache keeps
        // assets loaded here from reaching the next test.
        craft->Dispose();
        player->Dispose();
        engine::Content::ClearCache();
    }

    static std::shared_ptr<const BlueprintConfig> Recipe(const std::string& name) {
        return engine::Content::LoadAsset<BlueprintConfig>("CraftSystem/" + name + "Recipe");
    }

    Item& Make(const std::string& name) {
        // The temporary pointer to the template lives until the end of this full expression, so
        // the raw pointer stays valid throughout Spawn. The result is dereferenced unchecked: the
        // name must belong to a template that carries an Item.
        Item* item = spawner->Spawn(engine::Content::LoadTemplate("CraftSystem/" + name).get(), {}, {});
        return *item;
    }
    // Dereferenced without a check, so only 0 and 1 may be passed.
    WorkbenchStorage& Slot(int index) { return *workbench->GetBasketByIndex(index); }
    // What a slot does when the player lays `item` into it.
    void Lay(int index, Item& item) {
        // The slot must hold the item before the craft system hears of it. A failed assertion
        // leaves only this helper, not the calling test. When the item completes the selected
        // recipe, the craft happens inside the second call and the slots are empty afterwards, so
        // callers should not count on the item still lying there.
        ASSERT_TRUE(Slot(index).TryReceive(item));
        craft->SetItemToSlot(index, &item);
    }
    // Rows: workbench, button, result spot, slot 0, slot 1.
    std::vector<bool> Available() {
        return {workbench->IsAvailable(), button->IsAvailable(), result->IsAvailable(), Slot(0).IsAvailable(),
                Slot(1).IsAvailable()};
    }

    hush_test::PlayerRig rig;
    MainGame::Input::InputSystem input{nullptr, nullptr, nullptr};
    MainGame::Character::SilentPlayer sound;
    MainGame::Character::NoPickupPhrases phrases;
    MainGame::Character::CameraShake* shake = nullptr;
    std::shared_ptr<MainGame::Items::BackpackModel> backpack =
        std::make_shared<MainGame::Items::BackpackModel>();
    std::unique_ptr<MainGame::Items::CharacterInventory> hands;
    std::shared_ptr<MainGame::Character::Player> player;
    // Captures engine log messages from its construction on, including those of the fixture's own
    // setup. Tests that compare whole message lists therefore clear it first.
    engine::LogCapture log;
    std::vector<std::string> events;
    std::shared_ptr<const MainGame::Data::Characters::PlayerData> playerData =
        std::make_shared<MainGame::Data::Characters::PlayerData>();
    std::shared_ptr<WorkbenchModel> model;
    std::shared_ptr<TemplateSpawner> spawner;
    std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
    std::shared_ptr<Tasks> tasks = std::make_shared<Tasks>();
    std::shared_ptr<CraftSystem> craft;
    Workbench* workbench = nullptr;
    SelectBlueprintInteraction* button = nullptr;
    CraftedStorage* result = nullptr;
};

TEST_F(CraftSystemTest, StatesMakeTheirPartsAvailable) {
    craft->AddNewBlueprint(Recipe("Lamp"));
    // The recipe added last becomes the selected one, so torch is current here and lamp is the
    // next in turn.
    craft->AddNewBlueprint(Recipe("Torch"));
    Lay(0, Make("Flint"));  // torch is selected: flint is its first component
    struct Row {
        WorkbenchStateKey key;
        std::vector<bool> available;
    };
    // The columns follow Available(): bench, button, result spot, slot 0, slot 1. Both slots are
    // available in AddComponent and NoComponent even though slot 0 is already full; the button is
    // available only in NoComponent.
    const std::vector<Row> rows = {
        {WorkbenchStateKey::CraftResult, {false, false, true, false, false}},
        {WorkbenchStateKey::AddBlueprint, {true, false, false, false, false}},
        {WorkbenchStateKey::AddComponent, {false, false, false, true, true}},
        {WorkbenchStateKey::NoComponent, {false, true, false, true, true}},
        {WorkbenchStateKey::Inactive, {false, false, false, false, false}},
    };
    for (const auto& row : rows) {
        workbench->MoveToState(row.key);
        EXPECT_EQ(Available(), row.available) << engine::EnumNameOf(row.key);
    }
    // NoComponent: a full slot shows the plain icon, an empty one the ad icon where the recipe allows it
    // (torch's wick does not).
    EXPECT_EQ(Slot(0).CurrentIconType(), InteractionIconType::Default);
    EXPECT_EQ(Slot(1).CurrentIconType(), InteractionIconType::Watch);
    // The selection wraps from the last blueprint to the first. Flint in slot 0 is wrong for lamp
    // and slot 1 is empty, so the change of recipe crafts nothing.
    craft->SelectNextBlueprint();  // lamp: the flint lies in the wick's place
    workbench->MoveToState(WorkbenchStateKey::AddComponent);
    EXPECT_EQ(Slot(1).CurrentIconType(), InteractionIconType::Default);
    workbench->MoveToState(WorkbenchStateKey::NoComponent);
    // The ad icon needs both an empty slot and NoComponent: the same slot with the same recipe
    // showed the plain icon in AddComponent a moment ago.
    EXPECT_EQ(Slot(1).CurrentIconType(), InteractionIconType::Ads);
    EXPECT_THROW(Slot(0).SetIcon(static_cast<InteractionIconType>(3)), std::out_of_range);
}

TEST_F(CraftSystemTest, TransitionsFollowTheHandsAndTheResult) {
    Item& wick = Make("Wick");
    // No blueprint: picking up asks for one, emptied hands change nothing.
    craft->InitializeView();
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::AddBlueprint);
    EXPECT_EQ(workbench->AnimatorState(), "Close");
    // Moved away from AddBlueprint on purpose, so that the drop below can be seen to change
    // nothing and the pick-up to change the state.
    workbench->MoveToState(WorkbenchStateKey::Inactive);
    craft->DropItem(wick);
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::Inactive);
    craft->PickUpItem(wick);
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::AddBlueprint);

    craft->AddNewBlueprint(Recipe("Lamp"));
    EXPECT_EQ(workbench->AnimatorState(), "Open");
    craft->PickUpItem(wick);
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::AddComponent);
    craft->DropItem(wick);
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::NoComponent);

    // A result waits: the hands no longer move the bench off CraftResult.
    Lay(0, wick);
    Lay(1, Make("Flint"));
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::CraftResult);
    EXPECT_EQ(workbench->AnimatorState(), "Craft");
    // The first wick went into the craft, so the hands need a fresh one.
    Item& other = Make("Wick");
    craft->PickUpItem(other);
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::CraftResult);
    // Forced off CraftResult to show that dropping an item brings the bench back to it, and does
    // not merely leave the state alone.
    workbench->MoveToState(WorkbenchStateKey::NoComponent);
    craft->DropItem(other);
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::CraftResult);

    // A scene set up with the result still lying there.
    craft->InitializeView();
    EXPECT_TRUE(model->HasCraftedItem());
    EXPECT_EQ(model->CraftedItemPath(), "CraftSystem/Lamp");
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::CraftResult);

    // Taking it with empty hands: NoComponent, the board returns.
    ASSERT_NE(result->HeldItem(), nullptr);
    // Taking a result is also two steps: the spot loses its item, then the craft system is told.
    // Only the second call moves the bench on.
    result->Destroyitem();
    craft->ClearCraftedStorage();
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::NoComponent);
    EXPECT_EQ(workbench->AnimatorState(), "ExitCraft");
    // "ExitCraft" belongs to the moment of taking; a view set up afterwards, with a blueprint
    // present and no result, starts at "Open".
    craft->InitializeView();
    EXPECT_FALSE(model->HasCraftedItem());
    EXPECT_EQ(workbench->AnimatorState(), "Open");
}

TEST_F(CraftSystemTest, TakingTheResultChoosesByWhatTheHandsHold) {
    craft->AddNewBlueprint(Recipe("Lamp"));
    craft->AddNewBlueprint(Recipe("Torch"));
    struct Row {
        const char* held;  // template in the hands, or none
        WorkbenchStateKey key;
    };
    // Each round crafts the torch, which uses its blueprint up. Lamp stays available, so the last
    // round ends in NoComponent; without lamp, empty hands would lead to AddBlueprint.
    for (const Row& row :
         {Row{"Blueprint", WorkbenchStateKey::AddBlueprint}, Row{"Wick", WorkbenchStateKey::AddComponent},
          Row{nullptr, WorkbenchStateKey::NoComponent}}) {
        Lay(0, Make("Flint"));
        Lay(1, Make("Wick"));
        ASSERT_TRUE(model->HasCraftedItem());
        if (row.held) {
            ASSERT_TRUE(player->TryReceive(Make(row.held)));
            // Gives the pick-up half a second to run before the state is checked, so a late
            // reaction to it would show as well.
            rig.StepSeconds(0.5);
        }
        EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::CraftResult)
            << "picking up while a result waits";
        result->Destroyitem();
        craft->ClearCraftedStorage();
        EXPECT_EQ(workbench->CurrentStateKey(), row.key) << (row.held ? row.held : "empty hands");
        player->DestroyItem();
        if (!model->HasAvailableBlueprints()) break;
        // Torch left the bench with its craft, so it can be added again without being refused as a
        // duplicate, and it becomes selected for the next round.
        craft->AddNewBlueprint(Recipe("Torch"));
    }
}

TEST_F(CraftSystemTest, MoveToStateLogsOnlyAChange) {
    log.Clear();
    // The bench already stands in AddBlueprint after the fixture's setup, so this call is silent.
    // Of the three calls only the second changes the state, hence one message.
    workbench->MoveToState(WorkbenchStateKey::AddBlueprint);
    workbench->MoveToState(WorkbenchStateKey::NoComponent);
    workbench->MoveToState(WorkbenchStateKey::NoComponent);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Workbench MoveToState: NoComponent"}));
}

TEST_F(CraftSystemTest, TheLastCorrectComponentCraftsAndTheResultCarriesItsId) {
    craft->AddNewBlueprint(Recipe("Lamp"));
    std::vector<std::string> crafted;
    // The list is declared before the subscription and so outlives it, as the handler writes to it
    // by reference.
    auto subscription = craft->OnCrafted.Connect([&](Item& item) { crafted.push_back(item.Data()->Id()); });
    Item& flint = Make("Flint");
    Lay(0, flint);  // wrong place
    EXPECT_EQ(events, (std::vector<std::string>{"incorrect"}));
    // Moves the flint between the slots without telling the craft system, which is then told in
    // the same order: slot 0 emptied, slot 1 filled. The emptying reaches the tasks as "placed
    // none" but runs neither the correct nor the incorrect events.
    ASSERT_TRUE(Slot(0).TryHandOverTo(Slot(1)));
    craft->SetItemToSlot(0, nullptr);  // emptied: neither list
    craft->SetItemToSlot(1, &flint);
    Lay(0, Make("Wick"));
    EXPECT_EQ(events, (std::vector<std::string>{"incorrect", "correct", "correct"}));
    EXPECT_EQ(crafted, (std::vector<std::string>{"lamp"}));
    EXPECT_EQ(tasks->log, (std::vector<std::string>{"blueprint lamp", "placed flint", "placed none",
                                                    "placed flint", "placed wick"}));
    // The components gave way to display copies in their slots; the result lies in the result spot.
    EXPECT_EQ(Slot(0).HeldItem(), nullptr);
    EXPECT_EQ(Slot(1).HeldItem(), nullptr);
    ASSERT_NE(result->HeldItem(), nullptr);
    EXPECT_EQ(result->HeldItem()->Data()->Id(), "lamp");
    EXPECT_EQ(workbench->Mockups().size(), 2u);
    // The model's slots are emptied together with the visible ones. The display copies are not
    // held items and stay until DeleteMockups is called.
    EXPECT_FALSE(model->GetSlotModelByIndex(0).HasStoredItem());
    workbench->DeleteMockups();
    EXPECT_TRUE(workbench->Mockups().empty());
}

TEST_F(CraftSystemTest, SelectingABlueprintWhoseComponentsLieInPlaceCraftsAtOnce) {
    craft->AddNewBlueprint(Recipe("Lamp"));
    craft->AddNewBlueprint(Recipe("Torch"));  // selected: wants flint, wick
    // Both components are wrong for torch, which wants flint then wick, and both are right for
    // lamp. A full bench alone does not craft.
    Lay(0, Make("Wick"));
    Lay(1, Make("Flint"));
    EXPECT_FALSE(model->HasCraftedItem());
    craft->SelectNextBlueprint();  // lamp
    EXPECT_TRUE(model->HasCraftedItem());
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::CraftResult);
    log.Clear();
    // While a result waits the selection cannot be stepped on; the request is refused with an
    // error that names the crafted item's path.
    craft->SelectNextBlueprint();
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{
                  "Can't select next blueprint, model already has crafted item CraftSystem/Lamp"}));
}

TEST_F(CraftSystemTest, AOneOffBlueprintGoesAfterItsCraftAndTheBenchCloses) {
    craft->AddNewBlueprint(Recipe("Torch"));
    Lay(0, Make("Flint"));
    Lay(1, Make("Wick"));
    // The blueprint goes at the craft itself, while the result still lies there. The bench
    // nevertheless stays with the result and closes only once that is taken.
    EXPECT_FALSE(model->HasAvailableBlueprints());
    result->Destroyitem();
    craft->ClearCraftedStorage();
    EXPECT_EQ(workbench->CurrentStateKey(), WorkbenchStateKey::AddBlueprint);
    EXPECT_EQ(workbench->AnimatorState(), "Close");
}

TEST_F(CraftSystemTest, ABlueprintAppliedWhileAResultWaitsIsSelectedSilently) {
    craft->AddNewBlueprint(Recipe("Lamp"));
    Lay(0, Make("Wick"));
    Lay(1, Make("Flint"));
    // Adding a blueprint is allowed while a result waits, unlike stepping to the next one. The
    // selection changes, but the animator must stay on "Craft" instead of opening the board.
    craft->AddNewBlueprint(Recipe("Torch"));
    EXPECT_EQ(model->SelectedBlueprint()->Id, "torch");
    EXPECT_EQ(workbench->AnimatorState(), "Craft");
}

TEST_F(CraftSystemTest, TheAdRewardFillsItsSlotOnlyWhileNothingChanged) {
    craft->AddNewBlueprint(Recipe("Lamp"));
    Lay(0, Make("Wick"));
    workbench->MoveToState(WorkbenchStateKey::NoComponent);

    // Filled by hand before the ad ended: nothing is made.
    craft->CreateItemByAds(1);
    // A wick is wrong for lamp's second place, so the slot is filled without completing the
    // recipe, which would clear it again.
    Lay(1, Make("Wick"));
    // Read after Make, which raises the same counter; taken earlier, it would count the wick laid
    // by hand.
    const int before = spawner->spawned;
    log.Clear();
    ads->pending.back()->GetReward();
    EXPECT_EQ(spawner->spawned, before);
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              (std::vector<std::string>{"Ad reward dropped: the slot is no longer empty"}));

    // Another blueprint selected meanwhile.
    Slot(1).Destroyitem();
    craft->SetItemToSlot(1, nullptr);
    craft->AddNewBlueprint(Recipe("Torch"));
    // Requested while torch is selected and paid while lamp is. Slot 1 is empty both times, so the
    // changed blueprint alone causes the refusal.
    craft->CreateItemByAds(1);
    craft->SelectNextBlueprint();  // lamp
    log.Clear();
    ads->pending.back()->GetReward();
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              (std::vector<std::string>{"Ad reward dropped: another blueprint is selected"}));

    // The reward completes the set: the craft follows.
    craft->CreateItemByAds(1);
    ads->pending.back()->GetReward();
    EXPECT_TRUE(model->HasCraftedItem());
    EXPECT_EQ(tasks->log.back(), "placed flint");

    // A reward paid after the craft system went with its scene.
    auto gone = std::make_shared<CraftSystem>(nullptr, model, nullptr, ads, tasks, spawner);
    gone->CreateItemByAds(1);
    // The held reward does not keep its craft system alive: after this reset it finds the system
    // gone and drops itself with a warning.
    gone.reset();
    log.Clear();
    ads->pending.back()->GetReward();
    EXPECT_EQ(log.Messages(engine::LogType::Warning),
              (std::vector<std::string>{"Ad reward dropped: the workbench is gone"}));
}

TEST_F(CraftSystemTest, RefusedRequestsAreLoggedErrors) {
    log.Clear();
    EXPECT_EQ(craft->GetSlotModelByIndex(2), nullptr);
    // One index past the end and one below zero: each is refused with its own error, and the
    // lookup returns null. The valid range is 0 to 1.
    craft->SetItemToSlot(-1, std::string("wick"));
    craft->SelectNextBlueprint();
    craft->RegisterView(*workbench);
    craft->AddNewBlueprint(Recipe("Lamp"));
    workbench->AddNewBlueprint(Recipe("Lamp"));  // refused, yet the bench's add events run
    // Its component count differs from the configured 2, so it is not added and the tasks hear
    // nothing of it.
    craft->AddNewBlueprint(engine::Content::LoadAsset<BlueprintConfig>("Workbench/Short"));
    EXPECT_EQ(log.Messages(engine::LogType::Error),
              (std::vector<std::string>{
                  "Index out of range", "Index out of range",
                  "Can't select next blueprint, no available blueprints", "View already registered",
                  "Something went wrong. Blueprint already added", "Wrong number of blueprint components"}));
    EXPECT_EQ(tasks->log, (std::vector<std::string>{"blueprint lamp"}));
    // The single entry comes from the bench's own AddNewBlueprint; adding through the craft system
    // runs no add events.
    EXPECT_EQ(events, (std::vector<std::string>{"added"}));
}

}  // namespace
