// Crafting at a workbench in whole runs, in-process: the game's content with the bench of
// tests/content/scenes/crafting added to the demo location, its items and recipes from tests/content (charm:
// twig, flint, wick by ad; amulet: wick, twig, flint; the one-off spell breaker: twig, flint, wick by ad) and
// the local ad network of the game's content. The player's hands are filled by the scene's spawner and the
// bench's parts are used as the interactor uses them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Run.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioEvents.h"
#include "engine/content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/input/InputManager.h"
#include "engine/json/JsonValue.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/platform/AdNetwork.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/composition/GameContent.h"
#include "game/composition/GameRun.h"
#include "game/core/ISpawner.h"
#include "game/core/events/IEvent.h"
#include "game/game_state/Plot.h"
#include "game/game_state/SceneTransfer.h"
#include "game/items/CraftSystem.h"
#include "game/items/Item.h"
#include "game/items/Workbench.h"
#include "game/items/WorkbenchModel.h"
#include "game/player/Player.h"
#include "support/RecordEvent.h"
#include "support/TempFolder.h"

namespace {

using MainGame::Interaction::InteractionIconType;
using MainGame::Interaction::Workbench;
using MainGame::Interaction::WorkbenchStateKey;
using MainGame::Items::Item;
using MainGame::States::GameProgress::FarmState;
using ::testing::ElementsAre;

// Whether a part of the scene holds a component of the bench (a bench of the demo's own gives way to ours).
bool HasBenchPart(const engine::JsonValue& object) {
    if (object.contains("components"))
        for (const auto& component : object["components"])
            if (component.value("type", std::string()).starts_with("Workbench")) return true;
    if (object.contains("children"))
        for (const auto& child : object["children"])
            if (HasBenchPart(child)) return true;
    return false;
}

class Crafting : public ::testing::Test {
protected:
    Crafting() {
        CompositeRoot::RegisterGameContent();
        engine::Content::RegisterValue<hush_test::TraceEvent, MainGame::Events::IEvent>("TraceEvent");
        hush_test::TraceEvent::sink = &events;
        engine::Physics::ApplySettings(engine::PhysicsSettings{});
        MakeContent();
        engine::Content::SetRoot(root);
        input.Configure("Input/Default");
    }
    ~Crafting() override {
        run.reset();
        hush_test::TraceEvent::sink = nullptr;
        engine::Content::SetRoot(HUSH_SOURCE_DIR "/tests/content");
    }

    void MakeContent() {
        namespace fs = std::filesystem;
        root = folder.Path() / "content";
        hush_test::CopyGameContent(root);
        const fs::path tests = HUSH_SOURCE_DIR "/tests/content";
        const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
        // Under Items/: only item templates there are spawned back from a save.
        fs::copy(tests / "templates/Items/crafting", root / "templates/Items/crafting", options);
        fs::copy(tests / "assets/crafting", root / "assets/crafting", options);
        fs::create_directories(root / "assets/Craft");
        fs::copy(tests / "assets/crafting/Craft", root / "assets/Craft", options);
        auto demo = engine::json::Parse(hush_test::ReadAll(root / "scenes/demo.json"));
        engine::JsonValue scene = engine::JsonValue::array();
        for (const auto& object : demo)
            if (!HasBenchPart(object)) scene.push_back(object);
        for (const auto& object :
             engine::json::Parse(hush_test::ReadAll(tests / "scenes/crafting/Workbench.json")))
            scene.push_back(object);
        hush_test::WriteAll(root / "scenes/demo.json", scene.dump());
    }

    // A new game, or the saved one; steps on until the start cutscene has let the player go.
    void Start(bool continueSaved = false) {
        run = std::make_unique<CompositeRoot::GameRun>(app, scenes, input);
        run->Boot();
        if (continueSaved) {
            run->ContinueOrStart();
        } else {
            run->StartNewGame();
        }
        Attach();
    }
    // Through the scene transfer, as travel goes.
    void Travel(const std::string& scene) {
        auto transfer = run->ProjectContainer().Resolve<MainGame::Scenes::SceneTransfer>();
        transfer->Load(scene);
        for (int i = 0; i < 600 && (transfer->IsLoading() || transfer->CurrentScene() != scene); ++i)
            app.StepFrames(1);
        Attach();
    }
    void Attach() {
        for (int i = 0; i < 600 && !(run->SceneContainer() && scenes.ActiveScene().name() == "demo"); ++i)
            app.StepFrames(1);
        engine::Container& level = *run->SceneContainer();
        player = level.Resolve<MainGame::Character::Player>();
        for (int i = 0; i < 300 && player->Locked(); ++i) app.StepFrames(1);
        app.StepFrames(5);
        craft = level.Resolve<MainGame::Items::CraftSystem>();
        spawner = level.Resolve<MainGame::ISpawner<Item>>();
        model = run->ProjectContainer().Resolve<MainGame::Items::WorkbenchModel>();
        auto* object = scenes.ActiveScene().Find("CraftingBench");
        ASSERT_NE(object, nullptr);
        bench = object->GetComponent<Workbench>();
        ASSERT_NE(bench, nullptr);
        // The set-up shows the board's face with a turn of its own, and the bench ignores use until it ends.
        for (int i = 0; i < 120 && bench->IsFlippingAnimation(); ++i) app.StepFrames(1);
        ASSERT_FALSE(bench->IsFlippingAnimation());
        crafted.clear();
        onCrafted = craft->OnCrafted.Connect([this](Item& item) { crafted.push_back(item.Data()->Id()); });
    }

    // Puts a new item from `path` into the empty hands.
    Item& Hold(const std::string& path) {
        Item* item = spawner->Spawn(engine::Content::LoadTemplate(path).get(), {6, 1, 5}, {1, 0, 0, 0});
        EXPECT_NE(item, nullptr) << path;
        EXPECT_TRUE(player->TryReceive(*item)) << path;
        app.StepFrames(1);
        return *item;
    }
    void Use(MainGame::Interaction::EnvironmentInteraction& part) {
        part.Interact(*player);
        app.StepFrames(1);
    }
    MainGame::Interaction::WorkbenchStorage& Slot(int index) const { return *bench->GetBasketByIndex(index); }
    // A blueprint item applied to the bench.
    void Apply(const std::string& blueprint) {
        Hold("Items/crafting/" + blueprint + "Blueprint");
        Use(*bench);
        app.StepSeconds(1.1);  // the board's turn
    }
    // Each component laid into its slot from the hands.
    void Lay(const std::vector<std::string>& components) {
        for (int i = 0; i < static_cast<int>(components.size()); ++i) {
            if (components[i].empty()) continue;
            Hold("Items/crafting/" + components[i]);
            Use(Slot(i));
        }
    }

    // The parts of the bench a player can use now, and the slots' icons.
    std::string Usable() const {
        std::string usable;
        const auto add = [&](bool yes, const std::string& part) {
            if (yes) usable += (usable.empty() ? "" : " ") + part;
        };
        add(bench->IsAvailable(), "bench");
        add(bench->SelectBlueprint()->IsAvailable(), "button");
        add(bench->CraftStorage()->IsAvailable(), "result");
        for (int i = 0; i < bench->StoragesCount(); ++i)
            add(Slot(i).IsAvailable(), "slot" + std::to_string(i));
        return usable;
    }
    std::string Icons() const {
        std::string icons;
        for (int i = 0; i < bench->StoragesCount(); ++i)
            icons += (i ? " " : "") + std::string(engine::EnumNameOf(Slot(i).CurrentIconType()));
        return icons;
    }
    std::string Stored(int index) const { return model->GetSlotModelByIndex(index).StoredItemId(); }
    std::string InResult() const {
        Item* item = bench->CraftStorage()->HeldItem();
        return item ? item->Data()->Id() : "";
    }
    std::string InHands() const {
        Item* item = player->HeldItem();
        return item ? item->Data()->Id() : "";
    }
    const engine::AnimatorStateInfo State() const {
        return bench->gameObject().GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
    }
    std::vector<std::string> Flips() const {
        std::vector<std::string> flips;
        for (const auto& played : audio.Of(engine::AudioEvent::Kind::PlayOneShot))
            if (played.clip == "WorkbenchFlip") flips.push_back(played.clip);
        return flips;
    }
    engine::LocalAdNetwork& Network() {
        auto* network = dynamic_cast<engine::LocalAdNetwork*>(
            run->ProjectContainer().Resolve<engine::IAdNetwork>().get());
        if (!network) throw std::runtime_error("not the local ad network");
        return *network;
    }
    // The log's lines, each between line breaks (LinesInOrder).
    std::string Lines() const {
        std::string lines = "\n";
        for (const auto& line : log.Messages()) lines += line + "\n";
        return lines;
    }
    std::string SavedRecord(const std::string& id) const {
        const auto file = engine::JsonValue::parse(hush_test::ReadAll(folder.Path() / "state.nq3"));
        return file.contains(id) ? file[id].get<std::string>() : std::string();
    }

    hush_test::TempDataFolder folder;
    std::filesystem::path root;
    engine::LogCapture log;
    engine::AudioEvents audio;
    engine::Application app;
    engine::SceneManager scenes{app};
    engine::InputManager input{app};
    std::unique_ptr<CompositeRoot::GameRun> run;
    std::vector<std::string> events;
    std::vector<std::string> crafted;
    std::shared_ptr<MainGame::Character::Player> player;
    std::shared_ptr<MainGame::Items::CraftSystem> craft;
    std::shared_ptr<MainGame::ISpawner<Item>> spawner;
    std::shared_ptr<MainGame::Items::WorkbenchModel> model;
    Workbench* bench = nullptr;
    engine::Subscription onCrafted;
};

// What the bench lets the player use follows the blueprints and the hands.
TEST_F(Crafting, TheBenchFollowsTheHandsAndTheBlueprints) {
    ASSERT_NO_FATAL_FAILURE(Start());
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::AddBlueprint) << "no blueprint at the set-up";
    EXPECT_EQ(Usable(), "bench");
    EXPECT_TRUE(State().IsName("Close"));
    EXPECT_GE(State().normalizedTime, 1.0f) << "shown at its end";
    EXPECT_TRUE(Flips().empty());

    Hold("Items/crafting/Twig");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::AddBlueprint) << "no blueprint to lay it for";
    Use(*bench);
    EXPECT_THAT(events, ElementsAre("hint"));
    EXPECT_EQ(InHands(), "crafting-twig");
    player->DropItem();
    app.StepFrames(1);
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::AddBlueprint);

    log.Clear();
    Apply("Charm");
    EXPECT_THAT(events, ElementsAre("hint", "added"));
    EXPECT_EQ(InHands(), "") << "the blueprint item is used up";
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::NoComponent);
    EXPECT_EQ(Usable(), "slot0 slot1 slot2") << "one blueprint: nothing to cycle";
    EXPECT_EQ(Icons(), "Watch Watch Ads");
    EXPECT_TRUE(State().IsName("Open"));
    EXPECT_EQ(Flips().size(), 1u);

    Hold("Items/crafting/Twig");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::AddComponent);
    EXPECT_EQ(Usable(), "slot0 slot1 slot2");
    EXPECT_EQ(Icons(), "Default Default Default");
    player->DropItem();
    app.StepFrames(1);
    EXPECT_EQ(Icons(), "Watch Watch Ads");
    Use(Slot(0));
    EXPECT_EQ(events.back(), "slot hint") << "empty hands, empty slot, no ad for it";

    Hold("Items/crafting/AmuletBlueprint");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::AddBlueprint);
    EXPECT_EQ(Usable(), "bench");
    Use(*bench);
    EXPECT_TRUE(bench->IsFlippingAnimation()) << "a second blueprint turns the board";
    app.StepSeconds(1.1);
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::NoComponent);
    EXPECT_EQ(Usable(), "button slot0 slot1 slot2");
    EXPECT_EQ(model->SelectedBlueprint()->Id, "crafting-amulet");
    EXPECT_TRUE(hush_test::LinesInOrder(
        Lines(), {"Workbench MoveToState: NoComponent", "Workbench MoveToState: AddComponent",
                  "Workbench MoveToState: NoComponent", "Workbench MoveToState: AddBlueprint",
                  "Workbench MoveToState: NoComponent"}));
}

// Each laid item is judged against the recipe; an emptied slot is judged not at all; a swap is judged by the
// item laid in.
TEST_F(Crafting, SlotsTellTheRightComponentFromTheWrongOne) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Apply("Charm");
    events.clear();
    Lay({"Flint"});
    EXPECT_THAT(events, ElementsAre("incorrect"));
    EXPECT_EQ(Stored(0), "crafting-flint");
    EXPECT_EQ(Icons(), "Default Watch Ads");

    Use(Slot(0));
    EXPECT_THAT(events, ElementsAre("incorrect")) << "taken out: neither list";
    EXPECT_EQ(Stored(0), "");
    EXPECT_EQ(InHands(), "crafting-flint");
    Use(Slot(0));
    events.clear();

    Hold("Items/crafting/Twig");
    Use(Slot(0));
    EXPECT_THAT(events, ElementsAre("correct")) << "a swap";
    EXPECT_EQ(Stored(0), "crafting-twig");
    EXPECT_EQ(InHands(), "crafting-flint");
    Use(Slot(1));
    EXPECT_THAT(events, ElementsAre("correct", "correct"));
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::NoComponent) << "the wick is still missing";
    EXPECT_TRUE(crafted.empty());

    // Back in the location, the slots' items come back with the scene's and the recipe opens at its end.
    player->DropItem();
    audio.Clear();
    ASSERT_NO_FATAL_FAILURE(Travel("demo"));
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::NoComponent);
    EXPECT_EQ(Stored(0), "crafting-twig");
    EXPECT_EQ(Stored(1), "crafting-flint");
    EXPECT_EQ(Stored(2), "");
    EXPECT_EQ(Icons(), "Default Default Ads");
    EXPECT_TRUE(State().IsName("Open"));
    EXPECT_GE(State().normalizedTime, 1.0f);
    EXPECT_TRUE(Flips().empty());
}

// The last component crafts at once; display copies stand in the slots until the "Craft" state's end event;
// the result taken returns the bench to its recipe.
TEST_F(Crafting, TheLastComponentCraftsAndTheMockupsStayUntilTheCraftEvent) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Apply("Charm");
    audio.Clear();
    Lay({"Twig", "Flint", "Wick"});
    EXPECT_THAT(crafted, ElementsAre("crafting-charm"));
    EXPECT_EQ(InResult(), "crafting-charm");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::CraftResult);
    EXPECT_EQ(Usable(), "result");
    EXPECT_TRUE(State().IsName("Craft"));
    EXPECT_EQ(Flips().size(), 1u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Slot(i).HeldItem(), nullptr) << i;
        EXPECT_EQ(Stored(i), "") << i;
    }
    EXPECT_EQ(bench->Mockups().size(), 3u);
    for (auto* mockup : bench->Mockups())
        EXPECT_EQ(mockup->GetComponent<Item>()->Data()->Id().rfind("crafting-", 0), 0u);

    app.StepSeconds(0.7);
    EXPECT_EQ(bench->Mockups().size(), 3u) << "before the end of \"Craft\"";
    app.StepSeconds(0.5);
    EXPECT_TRUE(bench->Mockups().empty());

    Hold("Items/crafting/Twig");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::CraftResult) << "picked up while a result waits";
    player->DropItem();
    app.StepFrames(1);
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::CraftResult);

    Use(*bench->CraftStorage());
    EXPECT_EQ(InHands(), "crafting-charm");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::AddComponent) << "the hands hold the result";
    EXPECT_FALSE(bench->CraftStorage()->IsAvailable());
    EXPECT_TRUE(State().IsName("ExitCraft"));
    EXPECT_FALSE(model->HasCraftedItem());
    player->DropItem();
    app.StepFrames(1);
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::NoComponent);
}

// Another blueprint whose components lie in the slots already is crafted the moment it is selected: the
// board makes the craft's half turn only, with one flip sound.
TEST_F(Crafting, ABlueprintWhoseComponentsLieInTheSlotsIsCraftedOnSelectionWithoutAFlip) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Apply("Charm");
    Apply("Amulet");
    ASSERT_EQ(model->SelectedBlueprint()->Id, "crafting-amulet");
    events.clear();
    Lay({"Twig", "Flint", "Wick"});
    EXPECT_THAT(events, ElementsAre("incorrect", "incorrect", "incorrect"));
    EXPECT_TRUE(crafted.empty());
    ASSERT_EQ(Usable(), "button slot0 slot1 slot2");

    auto& board = *bench->gameObject().transform().Find("Board");
    const engine::Quaternion before = board.localRotation();
    audio.Clear();
    Use(*bench->SelectBlueprint());
    EXPECT_THAT(crafted, ElementsAre("crafting-charm"));
    EXPECT_EQ(model->SelectedBlueprint()->Id, "crafting-charm");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::CraftResult);
    EXPECT_TRUE(State().IsName("Craft"));
    EXPECT_EQ(Flips().size(), 1u);
    app.StepSeconds(1.2);
    const engine::Quaternion after = board.localRotation();
    EXPECT_NEAR(std::abs(glm::dot(before, after)), 0.0f, 1e-3f) << "half a turn from where it stood";
}

// A one-off recipe crafted from an ad: an ad closed early leaves the slot empty with its ad icon, a watched
// one fills it and completes the set; the spell breaker moves the farm on, the recipe is gone and taking the
// result closes the board.
TEST_F(Crafting, AnAdCompletesTheSpellBreakerWhichMovesTheFarmOnAndItsOneOffRecipeCloses) {
    ASSERT_NO_FATAL_FAILURE(Start());
    auto plot = run->ProjectContainer().Resolve<MainGame::States::GameProgress::Plot>();
    plot->SetFarmState(FarmState::Default);
    ASSERT_NO_FATAL_FAILURE(Travel("demo"));
    ASSERT_EQ(plot->FarmState(), FarmState::Default);
    Apply("Breaker");
    Lay({"Twig", "Flint"});
    EXPECT_EQ(Icons(), "Default Default Ads");

    log.Clear();
    Network().QueueOutcome(engine::AdKind::Rewarded, engine::AdOutcome::ClosedEarly);
    Use(Slot(2));
    app.StepSeconds(2.5);
    EXPECT_FALSE(log.Contains("OnRewardedSuccess")) << Lines();
    EXPECT_EQ(Slot(2).HeldItem(), nullptr);
    EXPECT_EQ(Stored(2), "");
    EXPECT_EQ(Icons(), "Default Default Ads");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::NoComponent);

    app.StepSeconds(1.5);  // the next ad loads
    Use(Slot(2));
    app.StepSeconds(4);
    EXPECT_TRUE(log.Contains("OnRewardedSuccess")) << Lines();
    EXPECT_THAT(crafted, ElementsAre("spell-breaker"));
    EXPECT_EQ(InResult(), "spell-breaker");
    EXPECT_EQ(plot->FarmState(), FarmState::YsolAbduct);
    EXPECT_TRUE(log.Contains("Start Farm YsolAbduct"));
    EXPECT_FALSE(model->HasAvailableBlueprints()) << "one-off";

    Use(*bench->CraftStorage());
    EXPECT_EQ(InHands(), "spell-breaker");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::AddBlueprint);
    EXPECT_TRUE(State().IsName("Close"));
    EXPECT_EQ(Usable(), "bench");
}

// A result left waiting at a checkpoint is there in the next run: the bench starts in CraftResult with the
// craft's animation at its end and no sound.
TEST_F(Crafting, ACheckpointKeepsAWaitingResultForTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Apply("Charm");
    Lay({"Twig", "Flint", "Wick"});
    ASSERT_EQ(InResult(), "crafting-charm");
    run->Checkpoint();
    app.StepFrames(1);
    EXPECT_EQ(SavedRecord("Workbench"),
              R"({"AvailableBlueprintIds":["crafting-charm"],"SelectedBlueprintIndex":0})");

    run.reset();
    audio.Clear();
    log.Clear();
    ASSERT_NO_FATAL_FAILURE(Start(true));
    EXPECT_EQ(InResult(), "crafting-charm");
    EXPECT_EQ(bench->CurrentStateKey(), WorkbenchStateKey::CraftResult);
    EXPECT_TRUE(log.Contains("Workbench MoveToState: CraftResult"));
    EXPECT_EQ(Usable(), "result");
    EXPECT_TRUE(State().IsName("Craft"));
    EXPECT_GE(State().normalizedTime, 1.0f) << "shown at its end";
    EXPECT_TRUE(Flips().empty());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Slot(i).HeldItem(), nullptr) << i;
    EXPECT_TRUE(crafted.empty());
}

}  // namespace
